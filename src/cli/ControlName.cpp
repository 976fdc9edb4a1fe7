#include "cli/ControlName.h"
#include "cli/Texts.h"

#include <QRegularExpression>

namespace cli {

ControlName ControlName::parse(const QString& words)
{
    ControlName r;
    // \z, not $: a name followed by a line end is no name.
    static const QRegularExpression pattern(QStringLiteral("^([\\p{L}_][\\p{L}\\p{N}_]*)(?:\\((\\d+)\\))?\\z"));
    const QRegularExpressionMatch m = pattern.match(words);
    if (!m.hasMatch())
        return r.error = Texts::tr("%1 is no control name").arg(words), r;
    r.name = m.captured(1);
    if (const QString digits = m.captured(2); !digits.isEmpty()) {
        // Anything beyond an Integer's range would otherwise wrap round to
        // another control's index.
        bool ok = false;
        const qlonglong index = digits.toLongLong(&ok);
        if (!ok || index > 32767)
            return r.name.clear(), r.error = Texts::tr("%1: an index runs from 0 to 32767").arg(words), r;
        r.index = int(index);
    }
    return r;
}

} // namespace cli
