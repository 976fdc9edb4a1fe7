#include "cli/Companion.h"
#include "cli/Texts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace cli {

QString FileIdentity(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

std::optional<QString> CompanionOf(const QString& path)
{
    static const std::pair<QStringView, QStringView> kOthers[] = {{u"ctl", u"ctx"}, {u"pag", u"pgx"}, {u"dsr", u"dsx"}};
    if (path.size() < 3)
        return std::nullopt;
    const QStringView extension = QStringView(path).last(3);
    for (const auto& [kind, companion] : kOthers) {
        if (path.size() > 4 && path[path.size() - 4] == u'.' && extension.compare(kind, Qt::CaseInsensitive) == 0)
            return path.chopped(3) + companion.toString();
    }
    return path.chopped(3) + QStringLiteral("frx");
}

QString CompanionClash(const QString& source, const QString& target, const QStringList& companions)
{
    const QString written = FileIdentity(target);
    if (FileIdentity(source) == written)
        return {};
    const auto isWritten = [&](const std::optional<QString>& path) { return path && FileIdentity(*path) == written; };
    QString owner;
    if (isWritten(CompanionOf(source))
        || std::any_of(companions.begin(), companions.end(), [&](const QString& c) { return isWritten(c); }))
        owner = source;
    else if (isWritten(CompanionOf(target)))
        owner = target;
    if (owner.isEmpty())
        return {};
    return Texts::tr("cannot write %1: it is the companion of %2 (nothing written)").arg(target, owner);
}

} // namespace cli
