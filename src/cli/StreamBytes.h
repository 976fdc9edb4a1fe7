#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QTextStream>

namespace cli {

// Writes bytes as they are behind what the stream holds: a diff in the
// files' own code page, JSON already in UTF-8. A stream without a device
// (one over a string) gets them read as text by asText.
inline void WriteBytes(QTextStream& out, const QByteArray& bytes, QString (*asText)(const QByteArray&))
{
    out.flush();
    if (QIODevice* device = out.device())
        device->write(bytes);
    else
        out << asText(bytes);
}

} // namespace cli
