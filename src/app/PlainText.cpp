#include "app/PlainText.h"

#include "host/FileName.h"

#include <QTextStream>

#include <algorithm>

namespace app {

namespace {

int escapedCode(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
        return u;
    return host::FileName::strayByte(c);
}

} // namespace

QString PlainText(const QString& text)
{
    // Almost every text is shown as it is, and then shared, not copied.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return escapedCode(c) >= 0; }))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const int code = escapedCode(c);
        if (code < 0)
            out += c;
        else
            out += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
    }
    return out;
}

void WriteError(QTextStream& err, const QString& message)
{
    err << "quorvel: " << PlainText(message) << '\n';
}

} // namespace app
