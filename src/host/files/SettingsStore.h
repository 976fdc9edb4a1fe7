#pragma once
#include "platform/Seam.h"
#include <QString>

namespace host {

// The per-user settings store: text values by application name, section and
// key. Each application name has one INI file in the store's folder
// (<folder>/<application>.ini, a section per [group]), which a person can
// read and edit. `standard()` keeps its folder in the user's configuration
// folder: $XDG_CONFIG_HOME/Quorvel, by default ~/.config/Quorvel. Tests
// install a store on a folder of their own with ScopedSeam<SettingsStore>.
class SettingsStore {
public:
    explicit SettingsStore(QString folder);
    static SettingsStore& standard();

    QString folder() const { return mFolder; }
    QString fileFor(const QString& appName) const;

    // The stored text, or `defaultValue` when the key (or its section or file) is missing.
    QString GetSetting(const QString& appName, const QString& section, const QString& key,
                       const QString& defaultValue = {}) const;
    // False when the value could not be written (or a name is empty); the
    // file is then as it was, and error() says why in the system's words.
    bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);
    const QString& error() const { return mError; }

private:
    QString mFolder;
    QString mError;
};

// The program's calls, on the current store.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = {});
bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);

} // namespace host
