#pragma once
#include "host/files/CodePage.h"
#include <QByteArray>
#include <QByteArrayView>

namespace cli {

// JSON strings written straight from a form's bytes, escaped exactly as
// QJsonDocument escapes the decoded text, so that listing a large form never
// builds a document of it.
class JsonText {
public:
    // Appends bytes, decoded from the code page, as one quoted JSON string
    // in UTF-8.
    static void appendString(QByteArray& out, QByteArrayView bytes, const host::CodePage& page = {});
};

} // namespace cli
