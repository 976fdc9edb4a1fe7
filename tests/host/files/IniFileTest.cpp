/*
 * Checks IniFile's parsing of hand-written and older INI text, and that stored values come back
 * unchanged both through its own parse of bytes() and through QSettings reading the written file.
 */
#include "host/files/IniFile.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using host::IniFile;

// Files that people and earlier versions wrote read as they meant them.
TEST(IniFile, ReadsWhatPeopleAndEarlierVersionsWrote)
{
    // Keys before any header land in General; blanks around keys and values are dropped; a
    // repeated key keeps its last value; an unclosed header still opens its section; a line
    // without '=' is skipped; a header seen again adds to the same section.
    const IniFile ini = IniFile::parse("; kept by hand\r\n"
                                       "top=1\r\n"
                                       "[frmTuner]\r\n"
                                       "  Left = 120  \r\n"
                                       "Top=5\n"
                                       "Top=6\n"
                                       "Quoted=\"a \\\"b\\\"\\nc\"\n"
                                       "At=@@home\n"
                                       "List=1, 2\n"
                                       "%U00E9t%E9=x\n"
                                       "no equals sign\n"
                                       "[frmMsg\n"
                                       "Width=9\n"
                                       "[frmTuner]\n"
                                       "Height=7\n");
    // nullopt means the key must not be found at all.
    const struct {
        const char* section;
        const char* key;
        std::optional<QString> value;
    } cases[] = {
        {"General", "top", "1"},
        {"frmTuner", "Left", "120"},
        {"frmTuner", "Top", "6"},
        {"frmTuner", "Quoted", "a \"b\"\nc"},
        {"frmTuner", "At", "@home"},
        {"frmTuner", "List", "1, 2"},
        {"frmTuner", "\u00e9t\u00e9", "x"},
        {"frmMsg", "Width", "9"},
        {"frmTuner", "Height", "7"},
        {"frmTuner", "Width", std::nullopt},
        {"frmTuner", "no equals sign", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.value(c.section, c.key), c.value) << c.section << "/" << c.key;
}

// Whatever is stored reads back the same, here and in any reader of INI
// files that a person might use on the file.
TEST(IniFile, StoredValuesReadBackTheSame)
{
    // Each value holds something INI readers treat specially: blanks at the edges, commas,
    // semicolons, quotes, backslashes, line breaks, a leading @ or =, and non-Latin text.
    const QStringList values = {"120",          "",    " padded ", "a,b", "semi;colon",      "quote\"d", "back\\slash",
                                "two\nlines\r", "@at", "@@",       "=x",  "caf\u00e9 \u4e2d"};
    IniFile ini;
    for (int i = 0; i < values.size(); ++i) {
        ini.setValue("frmTuner", QStringLiteral("key%1").arg(i), values[i]);
        // The second section and its keys carry blanks, brackets, '=', '/' and ';', so names must
        // be escaped too.
        ini.setValue(" odd [section]=", QStringLiteral(" key %1/;x ").arg(i), values[i]);
    }
    const IniFile again = IniFile::parse(ini.bytes());
    EXPECT_EQ(again, ini);
    // Comparing the bytes as well shows that writing is stable, not only the parsed content.
    EXPECT_EQ(again.bytes().toStdString(), ini.bytes().toStdString());

    QTemporaryDir dir;
    QFile file(dir.filePath("store.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini.bytes());
    file.close();
    QSettings settings(file.fileName(), QSettings::IniFormat);
    settings.beginGroup("frmTuner");
    for (int i = 0; i < values.size(); ++i) {
        const QVariant read = settings.value(QStringLiteral("key%1").arg(i));
        // QSettings may hand back a value that holds commas as a string list; joining with ','
        // restores the text either way.
        const QString text = read.typeId() == QMetaType::QStringList ? read.toStringList().join(',') : read.toString();
        EXPECT_EQ(text, values[i]) << i;
    }
}
