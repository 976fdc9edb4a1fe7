#include "platform/RegistryFile.h"
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>

namespace platform {

namespace {

constexpr std::uint32_t kText = 1;
constexpr std::uint32_t kBinary = 3;
constexpr std::uint32_t kDoubleWord = 4;

QString keyPath(QString path)
{
    path.replace(u'/', u'\\');
    QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
    return parts.join(u'\\').toLower();
}

// A quoted text from `pos` (at the opening quote); moves `pos` past the
// closing quote. Empty optional when the quote is never closed.
std::optional<QString> quoted(const QString& line, qsizetype& pos)
{
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return out;
        }
        if (c == u'\\' && pos + 1 < line.size())
            ++pos;
        out += line[pos];
    }
    return std::nullopt;
}

std::optional<QByteArray> hexBytes(const QString& list)
{
    QByteArray out;
    for (const QString& part : list.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint b = part.trimmed().toUInt(&ok, 16);
        if (!ok || b > 0xFF)
            return std::nullopt;
        out.append(char(b));
    }
    return out;
}

std::optional<RegistryValue> value(const QString& text)
{
    if (text.startsWith(u'"')) {
        qsizetype pos = 0;
        const auto s = quoted(text, pos);
        if (!s || !text.mid(pos).trimmed().isEmpty())
            return std::nullopt;
        // The 8-bit interface hands out text in the system's code page, ended by a zero.
        return RegistryValue{kText, s->toLocal8Bit() + '\0'};
    }
    const QString lower = text.toLower();
    if (lower.startsWith(QLatin1String("dword:"))) {
        bool ok = false;
        const QString digits = text.mid(6).trimmed();
        const std::uint32_t v = digits.toUInt(&ok, 16);
        if (!ok || digits.size() > 8)
            return std::nullopt;
        QByteArray data(4, '\0');
        for (int i = 0; i < 4; ++i)
            data[i] = char((v >> (8 * i)) & 0xFF);
        return RegistryValue{kDoubleWord, data};
    }
    std::uint32_t type = kBinary;
    QString list;
    if (lower.startsWith(QLatin1String("hex:"))) {
        list = text.mid(4);
    } else if (lower.startsWith(QLatin1String("hex("))) {
        const qsizetype close = text.indexOf(QLatin1String("):"));
        bool ok = false;
        type = text.mid(4, close - 4).toUInt(&ok, 16);
        if (close < 0 || !ok)
            return std::nullopt;
        list = text.mid(close + 2);
    } else {
        return std::nullopt;
    }
    const auto bytes = hexBytes(list);
    if (!bytes)
        return std::nullopt;
    return RegistryValue{type, *bytes};
}

// One `"name"=value` or `@=value` line into `values`; anything else is skipped.
void valueLine(const QString& line, std::map<QString, RegistryValue>& values)
{
    QString name;
    qsizetype pos = 0;
    if (line.startsWith(u'@')) {
        pos = 1;
    } else {
        const auto n = quoted(line, pos);
        if (!n)
            return;
        name = *n;
    }
    const QString rest = line.mid(pos).trimmed();
    if (!rest.startsWith(u'='))
        return;
    if (const auto v = value(rest.mid(1).trimmed()))
        values[name.toLower()] = *v;
}

} // namespace

RegistryFile::RegistryFile(QString path) : mPath(std::move(path)) { }

QString RegistryFile::defaultPath()
{
    const QString chosen = qEnvironmentVariable("QUORVEL_REGISTRY");
    return chosen.isEmpty() ? QStringLiteral("/etc/quorvel/registry.reg") : chosen;
}

RegistryFile& RegistryFile::standard()
{
    static RegistryFile file(defaultPath());
    return file;
}

RegistryKeys RegistryFile::load() const
{
    // A pipe would block the About box for good and a device never ends;
    // a registry file of this size is something else named by mistake.
    const QFileInfo info(mPath);
    if (!info.isFile() || info.size() > MaxBytes)
        return {};
    QFile file(mPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray bytes = file.read(MaxBytes + 1);
    if (bytes.size() > MaxBytes)
        return {};
    return parse(QString::fromUtf8(bytes));
}

RegistryKeys RegistryFile::parse(const QString& text)
{
    RegistryKeys keys;
    std::map<QString, RegistryValue>* current = nullptr;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const bool wellFormed = line.endsWith(u']') && !line.startsWith(QLatin1String("[-"));
            const QString path = keyPath(line.mid(1, line.size() - 2));
            current = wellFormed && !path.isEmpty() ? &keys[path] : nullptr;
            continue;
        }
        if (current)
            valueLine(line, *current);
    }
    return keys;
}

} // namespace platform
