#include "controls/commdlg/FileFilter.h"
#include "host/values/VbError.h"
#include <limits>

namespace controls {

QString ConvertFilter(const QString& Filter)
{
    if (Filter.size() > std::numeric_limits<std::int16_t>::max())
        throw host::VbError::overflow();
    QString list = Filter;
    for (QChar& c : list)
        if (c == u'|' || c == u':')
            c = QChar(0);
    return list + QChar(0) + QChar(0);
}

QString TrimNulls(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

QString GetFilterEntry(const QString& list, int n)
{
    // Entries lie before the list's closing pair of NULs.
    qsizetype end = list.size();
    if (list.endsWith(QStringView(u"\0\0", 2)))
        end -= 2;
    if (n < 1)
        return {};
    qsizetype start = 0;
    while (start < end) {
        const qsizetype first = list.indexOf(QChar(0), start);
        if (first < 0)
            return {};
        const qsizetype second = list.indexOf(QChar(0), first + 1);
        if (n == 1)
            return list.mid(start, (second < 0 ? list.size() : second) - start);
        if (second < 0)
            return {};
        start = second + 1;
        --n;
    }
    return {};
}

QString PadBuffer(const QString& text, int size)
{
    if (text.size() > size)
        throw host::VbError::invalidCall();
    return text + QString(size - text.size(), QChar(0));
}

} // namespace controls
