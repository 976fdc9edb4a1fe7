#include "platform/CommDlgRecords.h"
#include <QtEndian>
#include <cstring>

namespace platform {

namespace {

// Walks a byte block field by field in the record's order.
class Packer {
public:
    explicit Packer(QByteArray& out) : mOut(out) { }
    template <class T>
    Packer& operator<<(T value)
    {
        char bytes[sizeof(T)];
        qToLittleEndian(value, bytes);
        mOut.append(bytes, sizeof(T));
        return *this;
    }
    template <std::size_t N>
    Packer& operator<<(const std::array<char, N>& text)
    {
        mOut.append(text.data(), qsizetype(N));
        return *this;
    }

private:
    QByteArray& mOut;
};

class Unpacker {
public:
    explicit Unpacker(QByteArrayView in) : mIn(in) { }
    template <class T>
    Unpacker& operator>>(T& value)
    {
        char bytes[sizeof(T)] = {};
        take(bytes, sizeof(T));
        value = qFromLittleEndian<T>(bytes);
        return *this;
    }
    template <std::size_t N>
    Unpacker& operator>>(std::array<char, N>& text)
    {
        take(text.data(), N);
        return *this;
    }

private:
    void take(char* into, std::size_t size)
    {
        const qsizetype available = std::min(qsizetype(size), std::max<qsizetype>(0, mIn.size() - mAt));
        if (available > 0)
            std::memcpy(into, mIn.data() + mAt, std::size_t(available));
        mAt += qsizetype(size);
    }
    QByteArrayView mIn;
    qsizetype mAt = 0;
};

template <class Stream, class DevMode>
void devModeFields(Stream& s, DevMode& d)
{
    s << d.dmDeviceName << d.dmSpecVersion << d.dmDriverVersion << d.dmSize << d.dmDriverExtra << d.dmFields
      << d.dmOrientation << d.dmPaperSize << d.dmPaperLength << d.dmPaperWidth << d.dmScale << d.dmCopies
      << d.dmDefaultSource << d.dmPrintQuality << d.dmColor << d.dmDuplex << d.dmYResolution << d.dmTTOption
      << d.dmCollate << d.dmFormName << d.dmLogPixels << d.dmBitsPerPel << d.dmPelsWidth << d.dmPelsHeight
      << d.dmDisplayFlags << d.dmDisplayFrequency;
}

// The same walk for reading: >> in place of <<.
struct Reader {
    Unpacker& in;
    template <class T>
    Reader& operator<<(T& value)
    {
        in >> value;
        return *this;
    }
};

} // namespace

QByteArray DEVMODE::toBytes() const
{
    QByteArray out;
    Packer p(out);
    devModeFields(p, *this);
    return out;
}

DEVMODE DEVMODE::fromBytes(QByteArrayView bytes)
{
    DEVMODE d;
    Unpacker u(bytes);
    Reader r{u};
    devModeFields(r, d);
    return d;
}

QByteArray DEVNAMES::toBytes() const
{
    constexpr std::uint16_t kHeader = 8;
    const auto driverAt = kHeader;
    const auto deviceAt = std::uint16_t(driverAt + driver.size() + 1);
    const auto outputAt = std::uint16_t(deviceAt + device.size() + 1);
    QByteArray out;
    Packer(out) << driverAt << deviceAt << outputAt << std::uint16_t(isDefault ? 1 : 0);
    out += driver + '\0' + device + '\0' + output + '\0';
    return out;
}

DEVNAMES DEVNAMES::fromBytes(QByteArrayView bytes)
{
    std::uint16_t driverAt = 0, deviceAt = 0, outputAt = 0, isDefault = 0;
    Unpacker(bytes) >> driverAt >> deviceAt >> outputAt >> isDefault;
    const auto textAt = [&](std::uint16_t at) {
        if (at >= bytes.size())
            return QByteArray();
        const QByteArrayView rest = bytes.sliced(at);
        const qsizetype nul = rest.indexOf('\0');
        return (nul < 0 ? rest : rest.first(nul)).toByteArray();
    };
    return {textAt(driverAt), textAt(deviceAt), textAt(outputAt), (isDefault & 1) != 0};
}

QByteArray fixedText(const char* field, int size)
{
    const void* nul = std::memchr(field, 0, std::size_t(size));
    return QByteArray(field, nul ? int(static_cast<const char*>(nul) - field) : size);
}

void setFixedText(char* field, int size, QByteArrayView text)
{
    std::memset(field, 0, std::size_t(size));
    std::memcpy(field, text.data(), std::size_t(std::min<qsizetype>(text.size(), size - 1)));
}

} // namespace platform
