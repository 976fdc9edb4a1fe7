#include "host/files/CodePage.h"
#include "support/Files.h"

#include <gtest/gtest.h>

using host::CodePage;

using namespace testfiles;

TEST(CodePage, EveryByteRoundTrips)
{
    const QString text = CodePage::decode(allBytes());
    ASSERT_EQ(text.size(), 256);
    const CodePage::Encoded back = CodePage::encode(text);
    EXPECT_TRUE(back.ok());
    EXPECT_EQ(back.bytes, allBytes());
}

TEST(CodePage, DecodesTheWindowsCharacters)
{
    const std::pair<unsigned char, char16_t> cases[] = {
        {0x00, 0x0000}, {0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x92, 0x2019}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const auto& [byte, code] : cases)
        EXPECT_EQ(CodePage::decode(QByteArray(1, char(byte))), QString(QChar(code))) << int(byte);
}

TEST(CodePage, ReportsCharactersWithoutAByte)
{
    const struct {
        QString text;
        qsizetype firstBad;
    } cases[] = {
        {QStringLiteral("Caf\u00e9 \u20ac"), -1},
        {QStringLiteral("Kit\u0416"), 3},
        {QString(QChar(0x0080)), 0}, // 0x80 holds the euro sign, so U+0080 has no byte
        {QStringLiteral("a\U0001F600"), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodePage::firstUnencodable(c.text), c.firstBad) << c.text.toStdString();
        const CodePage::Encoded encoded = CodePage::encode(c.text);
        EXPECT_EQ(encoded.firstBad, c.firstBad);
        EXPECT_EQ(encoded.bytes.size(), c.text.size());
    }
    EXPECT_EQ(CodePage::describe(QStringLiteral("Kit\u0416"), 3), QStringLiteral("'\u0416' (U+0416)"));
    EXPECT_EQ(CodePage::describe(QStringLiteral("a\U0001F600"), 1), QStringLiteral("'\U0001F600' (U+1F600)"));
}
