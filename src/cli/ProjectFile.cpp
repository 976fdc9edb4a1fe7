#include "cli/ProjectFile.h"

#include "host/files/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace cli {
namespace {

bool isMemberKey(QStringView key)
{
    for (const QStringView member : {u"Form", u"UserControl", u"PropertyPage", u"Designer"}) {
        if (key.compare(member, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// "C:\Kit\a.frm", "\Kit\a.frm" and "\\server\Kit\a.frm" name places on the
// machine the project came from, not beside the project file.
bool isRooted(const QString& windowsPath)
{
    return windowsPath.startsWith(u'\\') || windowsPath.startsWith(u'/')
        || (windowsPath.size() >= 2 && windowsPath[1] == u':');
}

// A line of megabytes would flood the terminal; its start tells which it is.
QString shortened(const QString& text)
{
    constexpr qsizetype kShown = 120;
    if (text.size() <= kShown)
        return text;
    return QStringLiteral("%1... (%2 characters)").arg(text.first(kShown)).arg(text.size());
}

QString joined(const QString& folder, const QString& name)
{
    return folder.isEmpty() || folder == u"." ? name : folder + u'/' + name;
}

// The entry of folder whose name is part, exactly or else in other case.
QString findPart(const QString& folder, const QString& part, QString& error)
{
    if (QFileInfo::exists(joined(folder, part)))
        return joined(folder, part);
    const QStringList entries = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QStringList matches;
    for (const QString& entry : entries) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0)
            matches.append(joined(folder, entry));
    }
    if (matches.size() == 1)
        return matches.first();
    matches.sort();
    error = matches.isEmpty()
        ? QStringLiteral("%1 does not exist").arg(shortened(joined(folder, part)))
        : QStringLiteral("%1 matches %2 alike").arg(shortened(part), shortened(matches.join(QStringLiteral(" and "))));
    return {};
}

} // namespace

QString ProjectFile::findOnDisk(const QString& folder, const QString& windowsPath, QString& error)
{
    if (isRooted(windowsPath)) {
        error = QStringLiteral("%1 is no path relative to the project").arg(shortened(windowsPath));
        return {};
    }
    QString found = folder;
    for (const QString& part : windowsPath.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        found = part == u".." ? joined(found, part) : findPart(found, part, error);
        if (found.isEmpty())
            return {};
    }
    if (!QFileInfo(found).isFile()) {
        error = QStringLiteral("%1 is no file").arg(shortened(found));
        return {};
    }
    return found;
}

ProjectFile::Members ProjectFile::read(const QString& path)
{
    const host::TextFile::Read project = host::TextFile::read(path);
    if (!project.ok())
        return {{}, QStringLiteral("cannot read %1: %2").arg(path, project.error)};
    const QString folder = QFileInfo(path).path();
    Members members;
    QSet<QString> seen;
    const QStringList lines = project.text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(u'['))
            break; // the sections that follow hold settings of add-ins
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || !isMemberKey(QStringView(line).first(equals).trimmed()))
            continue;
        QString error;
        const QString file = findOnDisk(folder, line.mid(equals + 1).trimmed(), error);
        if (file.isEmpty())
            return {{}, QStringLiteral("%1:%2: %3: %4").arg(path).arg(i + 1).arg(shortened(line), error)};
        const QString identity = QFileInfo(file).canonicalFilePath();
        if (!seen.contains(identity)) {
            seen.insert(identity);
            members.files.append(file);
        }
    }
    if (members.files.isEmpty())
        members.error = QStringLiteral("%1 names no form, user control, property page or designer").arg(path);
    return members;
}

} // namespace cli
