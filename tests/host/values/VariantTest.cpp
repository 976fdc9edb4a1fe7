#include "host/values/Variant.h"
#include "host/values/StdFont.h"
#include "host/values/VbError.h"
#include <gtest/gtest.h>

using host::Variant;
using host::VbError;

namespace {

int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(Variant, TextToIntegerFollowsVbConversions)
{
    struct Case {
        const char* text;
        int expected; // value, or -error number
    };
    const Case cases[] = {
        {"12", 12},        {" -7 ", -7},   {"2.5", 2},   {"3.5", 4},   {"-2.5", -2},
        {"&H7FFF", 32767}, {"&HFFFF", -1}, {"True", -1}, {"false", 0}, {"32767", 32767},
        {"32768", -6},     {"-32769", -6}, {"abc", -13}, {"", -13},    {"1e3", 1000},
    };
    for (const auto& c : cases) {
        int got = 0;
        const int err = errorOf([&] { got = Variant(c.text).toInt16(); });
        if (c.expected < 0 && (c.expected == -6 || c.expected == -13))
            EXPECT_EQ(err, -c.expected) << c.text;
        else
            EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST(Variant, LongAndColourLiterals)
{
    EXPECT_EQ(Variant("&H8000000F&").toInt32(), std::int32_t(0x8000000F));
    EXPECT_EQ(Variant("-2147483640").toInt32(), std::int32_t(0x80000008));
    EXPECT_EQ(errorOf([] { Variant(3e9).toInt32(); }), 6);
}

TEST(Variant, ToStringAndBooleans)
{
    EXPECT_EQ(Variant(true).toString(), "True");
    EXPECT_EQ(Variant(8.25).toString(), "8.25");
    EXPECT_EQ(Variant(std::int16_t(-3)).toString(), "-3");
    EXPECT_EQ(Variant().toString(), "");
    EXPECT_TRUE(Variant("-1").toBool());
    EXPECT_EQ(Variant(true).toInt16(), -1);
    EXPECT_EQ(errorOf([] { Variant("maybe").toBool(); }), 13);
}

TEST(Variant, ObjectsAreNoNumbersAndFontsCompareByValue)
{
    auto a = host::StdFont::create("Arial", 9.75);
    auto b = host::StdFont::create("arial", 9.75);
    EXPECT_EQ(errorOf([&] { Variant(a).toInt16(); }), 13);
    EXPECT_TRUE(Variant(a).equals(Variant(b)));
    b->setBold(true);
    EXPECT_FALSE(Variant(a).equals(Variant(b)));
    EXPECT_FALSE(Variant(a).equals(Variant()));
    EXPECT_TRUE(Variant(7).equals(Variant(std::int16_t(7))));
    EXPECT_TRUE(Variant("7").equals(Variant(7.0)));
}
