#pragma once
#include "host/files/CodePage.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace cli {

// JSON strings written straight from a form's bytes, escaped exactly as
// QJsonDocument escapes the decoded text, so that listing a large form never
// builds a document of it.
class JsonText {
public:
    // Appends bytes, decoded from the code page, as one quoted JSON string
    // in UTF-8.
    static void appendString(QByteArray& out, QByteArrayView bytes, const host::CodePage& page = {});
    // Appends a file name (or a message naming one) as one quoted JSON
    // string. JSON holds text, not bytes: a stray byte of a name that is not
    // UTF-8 is given as \xNN, as the plain listing shows it.
    static void appendName(QByteArray& out, const QString& name);
};

} // namespace cli
