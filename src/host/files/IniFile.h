#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace host {

// The text of the settings store's file: "[section]" lines with "key=value"
// lines below them, in UTF-8, readable and editable by a person, in the
// layout earlier versions of the program wrote: names may carry "%XX" and
// "%UXXXX" escapes; a value may hold backslash escapes, be quoted, or be a
// list of comma-parted items (read as the one text "a, b"); a leading "@" is
// doubled. Comments and blank lines are not kept; a key given twice keeps
// its last value.
class IniFile {
public:
    static IniFile parse(QByteArrayView bytes);
    QByteArray bytes() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    bool operator==(const IniFile&) const = default;

private:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> entries;
        void set(const QString& key, const QString& value);
        bool operator==(const Section&) const = default;
    };
    Section& section(const QString& name);

    std::vector<Section> mSections;
};

} // namespace host
