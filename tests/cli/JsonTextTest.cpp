#include "cli/JsonText.h"
#include "host/files/CodePage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

// Every byte, alone and among others, is written as QJsonDocument writes
// its decoded character, so that listings read the same as before.
TEST(JsonText, EscapesEveryByteAsQJsonDocumentDoes)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    QByteArrayList cases = {all, "", "plain OldKit.Knob k1", "\"quoted\" \\ back"};
    for (int b = 0; b < 256; ++b)
        cases << QByteArray(1, char(b)) + "x";
    for (const QByteArray& bytes : cases) {
        QByteArray ours;
        cli::JsonText::appendString(ours, bytes);
        const QByteArray theirs
            = QJsonDocument(QJsonArray{host::CodePage().decode(bytes)}).toJson(QJsonDocument::Compact);
        EXPECT_EQ('[' + ours + ']', theirs) << bytes.toHex().toStdString();
    }
}
