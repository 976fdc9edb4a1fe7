#include "platform/CommDlgAnsi.h"
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

QByteArray toAnsi(QStringView text)
{
    return text.toLocal8Bit();
}

QString fromAnsi(QByteArrayView bytes)
{
    return QString::fromLocal8Bit(bytes);
}

bool fitsAnsi(QStringView text)
{
    QStringEncoder encoder(QStringEncoder::System);
    const QByteArray bytes = encoder(text);
    return !encoder.hasError();
}

} // namespace platform
