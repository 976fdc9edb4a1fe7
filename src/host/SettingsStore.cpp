#include "host/SettingsStore.h"
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace host {

namespace {

constexpr qint64 MaxStoreBytes = 1024 * 1024;

bool named(const QString& appName, const QString& section, const QString& key)
{
    return !appName.isEmpty() && !section.isEmpty() && !key.isEmpty();
}

// Sections and keys are names, not paths: a slash in one must not open a
// nested group of the INI file.
QString entryPath(const QString& section, const QString& key)
{
    auto plain = [](QString s) { return s.replace(u'/', u'_').replace(u'\\', u'_'); };
    return plain(section) + u'/' + plain(key);
}

// The store's file is only ever a regular file of modest size: a pipe in its
// place would block every window's start, and a device would be replaced.
bool usable(const QString& file)
{
    const QFileInfo info(file);
    if (!info.exists())
        return !info.isSymLink(); // a link loop or a link to nothing is no store
    return info.isFile() && info.size() <= MaxStoreBytes;
}

} // namespace

SettingsStore::SettingsStore(QString folder) : mFolder(std::move(folder)) {}

SettingsStore& SettingsStore::standard()
{
    static SettingsStore store(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                               QStringLiteral("/Quorvel"));
    return store;
}

QString SettingsStore::fileFor(const QString& appName) const
{
    // The application name becomes a file name; anything that could lead
    // out of the folder is escaped.
    return mFolder + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(appName, " ")) +
           QStringLiteral(".ini");
}

QString SettingsStore::GetSetting(const QString& appName, const QString& section, const QString& key,
                                  const QString& defaultValue) const
{
    if (!named(appName, section, key) || !usable(fileFor(appName)))
        return defaultValue;
    const QSettings settings(fileFor(appName), QSettings::IniFormat);
    const QVariant value = settings.value(entryPath(section, key));
    if (!value.isValid())
        return defaultValue;
    // A hand-edited value with a comma reads back as a list; keep the text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool SettingsStore::SaveSetting(const QString& appName, const QString& section, const QString& key,
                                const QString& value)
{
    if (!named(appName, section, key) || !usable(fileFor(appName)))
        return false;
    QSettings settings(fileFor(appName), QSettings::IniFormat);
    settings.setValue(entryPath(section, key), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    return Seam<SettingsStore>::current().GetSetting(appName, section, key, defaultValue);
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    return Seam<SettingsStore>::current().SaveSetting(appName, section, key, value);
}

} // namespace host
