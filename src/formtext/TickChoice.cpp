#include "formtext/TickChoice.h"

#include "host/files/CodePage.h"
#include <QCoreApplication>

namespace formtext {

std::optional<QString> QualifierOf(const QString& entry)
{
    const qsizetype dot = entry.indexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    return entry.first(dot);
}

// The qualifier is compared in the form's code page, one byte a character:
// one the code page cannot write names no entry.
QString TickChoice::apply(const FormEntries& entries, std::vector<bool>& ticked, const QString& file) const
{
    const qsizetype count = entries.size();
    ticked.assign(size_t(count), all);
    for (const QString& value : numbers) {
        for (const QString& part : value.split(u',')) {
            bool number = false;
            const qlonglong n = part.trimmed().toLongLong(&number);
            if (!number || n < 1)
                return QCoreApplication::translate("TickChoice",
                                                   "--tick %1: '%2' is no entry number (entries count from 1)")
                    .arg(value, part);
            if (n > count)
                return QCoreApplication::translate("TickChoice", "--tick %1: %2 lists %3 entries, there is no entry %4")
                    .arg(value, file)
                    .arg(count)
                    .arg(n);
            ticked[n - 1] = true;
        }
    }
    if (!qualifier || all)
        return {};
    const host::CodePage::Encoded old = host::CodePage().encode(*qualifier);
    if (old.firstBad >= 0)
        return {};
    for (qsizetype n = 0; n < count; ++n) {
        const QByteArrayView entry = entries.text(n);
        const qsizetype dot = entry.indexOf('.');
        if (dot >= 0 && entry.first(dot) == old.bytes)
            ticked[n] = true;
    }
    return {};
}

} // namespace formtext
