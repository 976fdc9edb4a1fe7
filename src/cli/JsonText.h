#pragma once
#include <QByteArray>
#include <QByteArrayView>

namespace cli {

// JSON strings written straight from a form's Windows-1252 bytes, escaped
// exactly as QJsonDocument escapes the decoded text, so that listing a large
// form never builds a document of it.
class JsonText {
public:
    // Appends bytes as one quoted JSON string in UTF-8.
    static void appendString(QByteArray& out, QByteArrayView bytes);
};

} // namespace cli
