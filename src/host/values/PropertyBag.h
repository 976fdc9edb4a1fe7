#pragma once
#include "host/values/Variant.h"
#include <QString>
#include <utility>
#include <vector>

namespace host {

// A control's persisted properties as the definition file holds them:
// entries in the order written, read with a default, written with a
// default, and left out when equal to it.
class PropertyBag {
public:
    using Entry = std::pair<QString, Variant>;

    Variant ReadProperty(const QString& name, const Variant& defaultValue = {}) const;
    void WriteProperty(const QString& name, const Variant& value, const Variant& defaultValue = {});

    // Stores the entry unconditionally, as a definition file states it.
    void put(const QString& name, const Variant& value);
    bool contains(const QString& name) const;
    void remove(const QString& name);
    const std::vector<Entry>& entries() const { return mEntries; }
    bool isEmpty() const { return mEntries.empty(); }

private:
    const Entry* find(const QString& name) const;
    std::vector<Entry> mEntries;
};

} // namespace host
