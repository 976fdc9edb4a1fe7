#include "host/files/SettingsStore.h"
#include "host/files/IniFile.h"
#include "host/files/StagedFile.h"
#include "host/files/TextFile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace host {

namespace {

constexpr qint64 MaxStoreBytes = 1024 * 1024;

bool named(const QString& appName, const QString& section, const QString& key)
{
    return !appName.isEmpty() && !section.isEmpty() && !key.isEmpty();
}

// The store's content; a missing file is an empty store. Only a regular
// file of modest size is read: a pipe in its place would block every
// window's start, and a device would be replaced by the next save.
QString load(const QString& file, IniFile& ini)
{
    QByteArray bytes;
    const TextFile::Status read = TextFile::readBytes(file, MaxStoreBytes, bytes);
    const QFileInfo info(file);
    if (!read.ok() && (info.exists() || info.isSymLink()))
        return read.error;
    ini = IniFile::parse(bytes);
    return {};
}

} // namespace

SettingsStore::SettingsStore(QString folder) : mFolder(std::move(folder)) { }

SettingsStore& SettingsStore::standard()
{
    static SettingsStore store(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               + QStringLiteral("/Quorvel"));
    return store;
}

QString SettingsStore::fileFor(const QString& appName) const
{
    // The application name becomes a file name; anything that could lead
    // out of the folder is escaped.
    return mFolder + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(appName, " ")) + QStringLiteral(".ini");
}

QString SettingsStore::GetSetting(const QString& appName, const QString& section, const QString& key,
                                  const QString& defaultValue) const
{
    if (!named(appName, section, key))
        return defaultValue;
    IniFile ini;
    if (!load(fileFor(appName), ini).isEmpty())
        return defaultValue;
    return ini.value(section, key).value_or(defaultValue);
}

bool SettingsStore::SaveSetting(const QString& appName, const QString& section, const QString& key,
                                const QString& value)
{
    mError.clear();
    if (!named(appName, section, key))
        return false;
    const QString file = fileFor(appName);
    IniFile ini;
    QString failure = load(file, ini);
    if (failure.isEmpty()) {
        ini.setValue(section, key, value);
        QDir().mkpath(mFolder); // a failure here is the write's to report
        failure = StagedFile::write(file, ini.bytes()).commit();
    }
    if (!failure.isEmpty())
        mError = QStringLiteral("%1: %2").arg(file, failure);
    return failure.isEmpty();
}

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    return platform::Seam<SettingsStore>::current().GetSetting(appName, section, key, defaultValue);
}

// A window's place that cannot be kept is no reason to stop anyone; it is
// said on stderr, where whoever set up the machine looks.
bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    SettingsStore& store = platform::Seam<SettingsStore>::current();
    const bool saved = store.SaveSetting(appName, section, key, value);
    if (!saved && !store.error().isEmpty())
        qWarning().noquote() << QStringLiteral("cannot keep a setting: %1").arg(store.error());
    return saved;
}

} // namespace host
