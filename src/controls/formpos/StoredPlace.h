#pragma once
#include <QString>

namespace controls {

// A window's place in the settings store: the application's title as the
// application name, the window's name as the section. Values that are not
// numbers, or not a window state, read as the fallback.
class StoredPlace {
public:
    explicit StoredPlace(QString section);

    int WindowState() const; // 0 when missing
    // A single-precision number, as the stored text gives it.
    double Number(const QString& key, double fallback) const;

    void Store(const QString& key, double value);

private:
    QString mSection;
};

} // namespace controls
