#include "app/TickChoice.h"

namespace app {

std::optional<QString> QualifierOf(const QString& entry)
{
    const qsizetype dot = entry.indexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    return entry.first(dot);
}

QString TickChoice::apply(ControlList& controls, const QString& file) const
{
    const qsizetype count = qsizetype(controls.size());
    for (const QString& value : numbers) {
        for (const QString& part : value.split(u',')) {
            bool number = false;
            const qlonglong n = part.trimmed().toLongLong(&number);
            if (!number || n < 1)
                return QStringLiteral("--tick %1: '%2' is no entry number (entries count from 1)").arg(value, part);
            if (n > count)
                return QStringLiteral("--tick %1: %2 lists %3 entries, there is no entry %4")
                    .arg(value, file).arg(count).arg(n);
            controls[n - 1].ticked = true;
        }
    }
    for (ControlEntry& entry : controls) {
        if (all || (qualifier && QualifierOf(entry.text) == qualifier))
            entry.ticked = true;
    }
    return {};
}

} // namespace app
