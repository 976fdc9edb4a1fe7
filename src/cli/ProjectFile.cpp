#include "cli/ProjectFile.h"
#include "cli/Texts.h"

#include "host/files/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMultiHash>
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

} // namespace

// Each folder is listed once, however many members it holds, and a path
// named on many lines is looked up once: a project file of hundreds of
// thousands of lines costs time in proportion to its length.
class ProjectFile::Lookup {
public:
    QString find(const QString& folder, const QString& windowsPath, QString& error);
    QString findPart(const QString& folder, const QString& part, QString& error);

private:
    QHash<QString, QMultiHash<QString, QString>> mListings; // folder -> folded name -> entry
    QHash<QString, std::pair<QString, QString>> mFound;     // path as written -> file, error
};

// The entry of folder whose name is part, exactly or else in other case.
QString ProjectFile::Lookup::findPart(const QString& folder, const QString& part, QString& error)
{
    if (QFileInfo::exists(joined(folder, part)))
        return joined(folder, part);
    auto listing = mListings.find(folder);
    if (listing == mListings.end()) {
        listing = mListings.insert(folder, {});
        const QStringList entries
            = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString& entry : entries)
            listing->insert(entry.toCaseFolded(), entry);
    }
    QStringList matches;
    for (const QString& entry : listing->values(part.toCaseFolded())) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0)
            matches.append(joined(folder, entry));
    }
    if (matches.size() == 1)
        return matches.first();
    matches.sort();
    error = matches.isEmpty()
        ? Texts::tr("%1 does not exist").arg(shortened(joined(folder, part)))
        : Texts::tr("%1 matches %2 alike").arg(shortened(part), shortened(matches.join(Texts::tr(" and "))));
    return {};
}

QString ProjectFile::Lookup::find(const QString& folder, const QString& windowsPath, QString& error)
{
    if (const auto known = mFound.constFind(windowsPath); known != mFound.cend()) {
        error = known->second;
        return known->first;
    }
    const QString found = findOnDisk(folder, windowsPath, error, this);
    mFound.insert(windowsPath, {found, error});
    return found;
}

QString ProjectFile::findOnDisk(const QString& folder, const QString& windowsPath, QString& error)
{
    Lookup lookup;
    return findOnDisk(folder, windowsPath, error, &lookup);
}

QString ProjectFile::findOnDisk(const QString& folder, const QString& windowsPath, QString& error, Lookup* lookup)
{
    if (isRooted(windowsPath)) {
        error = Texts::tr("%1 is no path relative to the project").arg(shortened(windowsPath));
        return {};
    }
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    QString found = folder;
    for (const QString& part : windowsPath.split(separators, Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        found = part == u".." ? joined(found, part) : lookup->findPart(found, part, error);
        if (found.isEmpty())
            return {};
    }
    if (!QFileInfo(found).isFile()) {
        error = Texts::tr("%1 is no file").arg(shortened(found));
        return {};
    }
    return found;
}

ProjectFile::Members ProjectFile::read(const QString& path)
{
    const host::TextFile::Read project = host::TextFile::read(path);
    if (!project.ok())
        return {{}, Texts::tr("cannot read %1: %2").arg(path, project.error)};
    const QString folder = QFileInfo(path).path();
    Members members;
    QSet<QString> seen;
    QSet<QString> named; // the paths as found, each looked at once
    Lookup lookup;
    const QStringList lines = project.text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(u'['))
            break; // the sections that follow hold settings of add-ins
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || !isMemberKey(QStringView(line).first(equals).trimmed()))
            continue;
        QString error;
        const QString file = lookup.find(folder, line.mid(equals + 1).trimmed(), error);
        if (file.isEmpty())
            return {{}, QStringLiteral("%1:%2: %3: %4").arg(path).arg(i + 1).arg(shortened(line), error)};
        if (named.contains(file))
            continue;
        named.insert(file);
        const QString identity = QFileInfo(file).canonicalFilePath();
        if (!seen.contains(identity)) {
            seen.insert(identity);
            members.files.append(file);
        }
    }
    if (members.files.isEmpty())
        members.error = Texts::tr("%1 names no form, user control, property page or designer").arg(path);
    return members;
}

} // namespace cli
