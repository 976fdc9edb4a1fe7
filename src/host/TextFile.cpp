#include "host/TextFile.h"

#include "host/CodePage.h"
#include "host/StagedFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace host {
namespace {

QString systemMessage(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString describeFailure(const QFileDevice& file)
{
    const QString message = file.errorString();
    return message.isEmpty() ? QStringLiteral("Unknown error") : message;
}

// A directory, a pipe or a device opens fine on this system but is no form;
// reading a device could go on for ever.
QString refuseNonFile(const QFileInfo& info)
{
    if (!info.exists())
        return systemMessage(ENOENT);
    if (info.isDir())
        return systemMessage(EISDIR);
    if (!info.isFile())
        return QStringLiteral("Not a regular file");
    return {};
}

QString tooLarge(qint64 size)
{
    return QStringLiteral("File too large: %1 MB, more than the %2 MB a form file can plausibly hold")
        .arg(double(size) / (1024 * 1024), 0, 'f', 1)
        .arg(TextFile::MaxBytes / (1024 * 1024));
}

} // namespace

TextFile::Read TextFile::read(const QString& path)
{
    const QFileInfo info(path);
    if (QString refusal = refuseNonFile(info); !refusal.isEmpty())
        return {{}, refusal};
    if (info.size() > MaxBytes)
        return {{}, tooLarge(info.size())};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, describeFailure(file)};
    // Decoded a piece at a time straight into the text, so that a big form
    // is never held twice (as bytes and as text) nor copied while growing.
    QString text(info.size(), Qt::Uninitialized);
    QByteArray piece(1 << 20, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        const qint64 got = file.read(piece.data(), piece.size());
        if (got < 0)
            return {{}, describeFailure(file)};
        if (got == 0)
            break;
        if (size + got > MaxBytes)
            return {{}, tooLarge(size + got)};
        if (size + got > text.size())
            text.resize(std::max(size + got, 2 * text.size()));
        CodePage::decodeInto(QByteArrayView(piece.constData(), got), reinterpret_cast<char16_t*>(text.data()) + size);
        size += got;
    }
    text.truncate(size);
    return {std::move(text), {}};
}

TextFile::Status TextFile::encode(const QString& text, QByteArray& bytes)
{
    CodePage::Encoded encoded = CodePage::encode(text);
    if (!encoded.ok())
        return {QStringLiteral("The text holds %1, which the Windows-1252 code page cannot store")
                    .arg(CodePage::describe(text, encoded.firstBad))};
    bytes = std::move(encoded.bytes);
    return {};
}

TextFile::Status TextFile::write(const QString& path, const QString& text)
{
    QByteArray bytes;
    if (Status encoded = encode(text, bytes); !encoded.ok())
        return encoded;
    return {StagedFile::write(path, bytes).commit()};
}

TextFile::Status TextFile::copy(const QString& from, const QString& to)
{
    return {StagedFile::copy(from, to).commit()};
}

bool TextFile::exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

} // namespace host
