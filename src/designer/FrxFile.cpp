#include "designer/FrxFile.h"
#include "host/files/CodePage.h"
#include <QRegularExpression>
#include <QtEndian>

namespace designer {

namespace {

quint32 u32At(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

QByteArray u32(quint32 value)
{
    QByteArray out(4, '\0');
    qToLittleEndian(value, out.data());
    return out;
}

} // namespace

std::optional<QString> FrxFile::text(qsizetype at) const
{
    if (at < 0 || at >= mBytes.size())
        return std::nullopt;
    const auto slice = [&](qsizetype from, qint64 size) -> std::optional<QString> {
        if (size < 0 || from + size > mBytes.size())
            return std::nullopt;
        return mCodePage.decode(QByteArrayView(mBytes).sliced(from, size));
    };
    if (quint8(mBytes[at]) == 0xFF && at + 3 <= mBytes.size())
        return slice(at + 3, qFromLittleEndian<quint16>(mBytes.constData() + at + 1));
    if (at + 4 <= mBytes.size() && mBytes.mid(at, 4).contains('\0'))
        return slice(at + 4, u32At(mBytes, at));
    return slice(at + 1, quint8(mBytes[at]));
}

QImage FrxFile::picture(qsizetype at) const
{
    if (at < 0 || at + 12 > mBytes.size() || mBytes.mid(at + 4, 4) != QByteArray("lt\0\0", 4))
        return {};
    const quint32 size = u32At(mBytes, at + 8);
    if (at + 12 + qsizetype(size) > mBytes.size())
        return {};
    return QImage::fromData(QByteArrayView(mBytes).sliced(at + 12, size));
}

qsizetype FrxFile::appendText(const QString& text)
{
    const qsizetype at = mBytes.size();
    const host::CodePage::Encoded encoded = mCodePage.encode(text);
    if (!encoded.ok() && mRefused.isEmpty())
        mRefused = QStringLiteral("The text holds %1, which the %2 code page cannot store")
                       .arg(host::CodePage::describe(text, encoded.firstBad), mCodePage.name());
    mBytes += u32(quint32(encoded.bytes.size())) + encoded.bytes;
    return at;
}

qsizetype FrxFile::appendPicture(const QByteArray& imageFile)
{
    const qsizetype at = mBytes.size();
    mBytes += u32(quint32(imageFile.size() + 8)) + QByteArray("lt\0\0", 4) + u32(quint32(imageFile.size())) + imageFile;
    return at;
}

QString FrxFile::reference(const QString& frxName, qsizetype offset)
{
    return QStringLiteral("\"%1\":%2").arg(frxName, QString::number(offset, 16).toUpper().rightJustified(4, u'0'));
}

qsizetype FrxFile::offsetOf(const QString& reference)
{
    bool ok = false;
    const qsizetype offset = reference.section(u':', -1).trimmed().toLongLong(&ok, 16);
    return ok ? offset : -1;
}

const QRegularExpression& FrxFile::referencePattern()
{
    static const QRegularExpression reference(QStringLiteral("\"([^\"\\\\/]+\\.frx)\":"),
                                              QRegularExpression::CaseInsensitiveOption);
    return reference;
}

QString FrxFile::nameIn(const QString& formText)
{
    return referencePattern().match(formText).captured(1);
}

} // namespace designer
