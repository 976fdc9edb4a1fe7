// Any words as the control `set` and `get` are to work on: either refused
// with a message, or a name and an index of a control array that say the
// same when written back, the index always one an Integer holds.
#include "cli/ControlName.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The index the words give by plain decimal arithmetic on ASCII digits;
// -2 when there are other digits or the value leaves the Integer's range.
int asciiIndex(QStringView digits)
{
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -2;
        value = std::min<qint64>(value * 10 + (c.unicode() - u'0'), 1 << 20);
    }
    return value <= 32767 ? int(value) : -2;
}

void check(const QString& words)
{
    const cli::ControlName parsed = cli::ControlName::parse(words);
    if (!parsed.ok()) {
        if (!parsed.name.isEmpty() || parsed.error.isEmpty())
            std::abort();
        return;
    }
    if (parsed.name.isEmpty() || parsed.index < -1 || parsed.index > 32767)
        std::abort();
    const qsizetype open = words.indexOf(u'(');
    if ((open < 0) != (parsed.index == -1) || words.left(open < 0 ? words.size() : open) != parsed.name)
        std::abort();
    if (open >= 0 && asciiIndex(QStringView(words).mid(open + 1, words.size() - open - 2)) != parsed.index)
        std::abort();
    const QString again = parsed.index < 0 ? parsed.name : QStringLiteral("%1(%2)").arg(parsed.name).arg(parsed.index);
    const cli::ControlName reparsed = cli::ControlName::parse(again);
    if (!reparsed.ok() || reparsed.name != parsed.name || reparsed.index != parsed.index)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The words as the system gives an argument: bytes in UTF-8, and the
    // same bytes read as 8-bit text.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check(QString::fromUtf8(bytes));
    check(QString::fromLatin1(bytes));
    return 0;
}
