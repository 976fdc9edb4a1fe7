#include "host/files/FileName.h"

namespace host {

namespace {

constexpr char16_t StrayBase = 0xDC00;

// Length of the valid UTF-8 sequence at `i`, or 0.
int validSequence(const QByteArray& b, qsizetype i)
{
    const auto at = [&](qsizetype k) { return k < b.size() ? uchar(b[k]) : 0u; };
    const uint lead = at(i);
    int length = 0;
    uint low = 0x80, high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    const uint second = at(i + 1);
    if (second < low || second > high)
        return 0;
    for (int k = 2; k < length; ++k)
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
    return length;
}

} // namespace

int FileName::strayByte(QChar c)
{
    return c.unicode() >= StrayBase + 0x80 && c.unicode() <= StrayBase + 0xFF ? c.unicode() - StrayBase : -1;
}

QString FileName::decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int length = validSequence(bytes, i);
        if (length == 0) {
            out += QChar(char16_t(StrayBase + uchar(bytes[i])));
            ++i;
        } else {
            out += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        }
    }
    return out;
}

QByteArray FileName::encode(const QString& name)
{
    QByteArray out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const int stray = strayByte(name[i]);
        if (stray < 0 || (i > 0 && name[i - 1].isHighSurrogate()))
            continue;
        out += QStringView(name).sliced(start, i - start).toUtf8();
        out += char(stray);
        start = i + 1;
    }
    out += QStringView(name).sliced(start).toUtf8();
    return out;
}

} // namespace host
