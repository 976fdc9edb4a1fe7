#include "cli/ControlName.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* words;
    const char* name; // nullptr: refused
    int index;
};

TEST(ControlNameTest, NamesAndIndexesAreReadOrRefused)
{
    const Case cases[] = {
        {"cmdAction", "cmdAction", -1},
        {"cmdAction(0)", "cmdAction", 0},
        {"lbl_1(0007)", "lbl_1", 7},
        {"cmd(32767)", "cmd", 32767},
        {"\xcf\x80\xce\xbb\xce\xae\xce\xba\xcf\x84\xcf\x81\xce\xbf(3)",
         "\xcf\x80\xce\xbb\xce\xae\xce\xba\xcf\x84\xcf\x81\xce\xbf", 3},
        {"cmd(32768)", nullptr, 0},
        {"cmd(4294967296)", nullptr, 0},
        {"cmd(-1)", nullptr, 0},
        {"cmd()", nullptr, 0},
        {"1cmd", nullptr, 0},
        {"", nullptr, 0},
        // A line end after the name or the index is part of the words, not
        // something to drop.
        {"m25\xc3\x8f\n", nullptr, 0},
        {"cmd(2)\n", nullptr, 0},
    };
    for (const Case& c : cases) {
        const cli::ControlName parsed = cli::ControlName::parse(QString::fromUtf8(c.words));
        if (!c.name) {
            EXPECT_FALSE(parsed.ok()) << c.words;
            EXPECT_TRUE(parsed.name.isEmpty()) << c.words;
            continue;
        }
        EXPECT_TRUE(parsed.ok()) << c.words << ": " << parsed.error.toStdString();
        EXPECT_EQ(parsed.name, QString::fromUtf8(c.name)) << c.words;
        EXPECT_EQ(parsed.index, c.index) << c.words;
    }
}

} // namespace
