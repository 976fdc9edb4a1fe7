#pragma once
#include "host/Dispatch.h"
#include "host/PropertyBag.h"
#include "host/VbError.h"
#include <functional>
#include <initializer_list>
#include <vector>

namespace host {

// One row per published or persisted property of a class. The same rows
// serve late-bound access by name, reading and writing the property bag in
// row order, and the definition loader.
template <class T>
struct PropertyRow {
    using Getter = std::function<Variant(const T&)>;
    using Setter = std::function<void(T&, const Variant&)>;

    QString name;          // published name; empty for a bag-only entry
    QString entry;         // bag entry; empty when not persisted
    Getter get;            // also what saving writes
    Setter set;            // the public setter; empty when read-only
    Setter store = {};     // what loading does instead of the setter; empty: load through `set`
    Getter defaultValue = {}; // the bag default; empty: Empty
};

class PropertyTableBase {
public:
    virtual ~PropertyTableBase() = default;
    virtual bool has(const QString& name) const = 0;
    virtual bool hasEntry(const QString& entry) const = 0;
    virtual Variant get(const Dispatch& object, const QString& name) const = 0;
    virtual void set(Dispatch& object, const QString& name, const Variant& value) const = 0;
    virtual QStringList names() const = 0;
    virtual void read(Dispatch& object, const PropertyBag& bag) const = 0;
    virtual void write(const Dispatch& object, PropertyBag& bag) const = 0;
};

template <class T>
class PropertyTable : public PropertyTableBase {
public:
    // `base` is the table of a base class whose published properties T also
    // offers (by name only: reading and writing the bag stays with T's rows).
    PropertyTable(std::initializer_list<PropertyRow<T>> rows, const PropertyTableBase* base = nullptr)
        : mRows(rows), mBase(base)
    {
    }

    const std::vector<PropertyRow<T>>& rows() const { return mRows; }

    const PropertyRow<T>* find(const QString& name) const
    {
        for (const auto& row : mRows)
            if (!row.name.isEmpty() && row.name.compare(name, Qt::CaseInsensitive) == 0)
                return &row;
        return nullptr;
    }

    const PropertyRow<T>* findEntry(const QString& entry) const
    {
        for (const auto& row : mRows)
            if (!row.entry.isEmpty() && row.entry.compare(entry, Qt::CaseInsensitive) == 0)
                return &row;
        return nullptr;
    }

    bool has(const QString& name) const override { return find(name) || (mBase && mBase->has(name)); }
    bool hasEntry(const QString& entry) const override { return findEntry(entry) != nullptr; }

    Variant get(const Dispatch& object, const QString& name) const override
    {
        if (const auto* row = find(name); row && row->get)
            return row->get(static_cast<const T&>(object));
        if (mBase && mBase->has(name))
            return mBase->get(object, name);
        throw VbError::noSuchMember(name);
    }

    void set(Dispatch& object, const QString& name, const Variant& value) const override
    {
        if (const auto* row = find(name); row && row->set)
            return row->set(static_cast<T&>(object), value);
        if (mBase && mBase->has(name))
            return mBase->set(object, name, value);
        throw VbError::noSuchMember(name);
    }

    QStringList names() const override
    {
        QStringList out;
        for (const auto& row : mRows)
            if (!row.name.isEmpty())
                out << row.name;
        if (mBase)
            out << mBase->names();
        return out;
    }

    Variant defaultOf(const T& object, const PropertyRow<T>& row) const
    {
        return row.defaultValue ? row.defaultValue(object) : Variant();
    }

    void read(Dispatch& object, const PropertyBag& bag) const override
    {
        T& self = static_cast<T&>(object);
        for (const auto& row : mRows) {
            if (row.entry.isEmpty())
                continue;
            const Variant value = bag.ReadProperty(row.entry, defaultOf(self, row));
            if (row.store)
                row.store(self, value);
            else if (row.set)
                row.set(self, value);
        }
    }

    void write(const Dispatch& object, PropertyBag& bag) const override
    {
        const T& self = static_cast<const T&>(object);
        for (const auto& row : mRows)
            if (!row.entry.isEmpty() && row.get)
                bag.WriteProperty(row.entry, row.get(self), defaultOf(self, row));
    }

private:
    std::vector<PropertyRow<T>> mRows;
    const PropertyTableBase* mBase;
};

} // namespace host
