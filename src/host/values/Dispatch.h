#pragma once
#include "host/values/Variant.h"
#include <QString>
#include <QStringList>

namespace host {

class PropertyTableBase;

// An object whose properties can be reached by name at run time: the
// property pages, the panel's walk over its form's controls and the
// definition loader all go through this.
class Dispatch {
public:
    virtual ~Dispatch() = default;

    // The class's published properties; null for an object without any.
    virtual const PropertyTableBase* propertyTable() const { return nullptr; }

    bool lateHas(const QString& name) const;
    Variant lateGet(const QString& name) const; // error 438 when missing
    void lateSet(const QString& name, const Variant& value);
    QStringList propertyNames() const;

    // Equality of value, for leaving out a bag entry equal to its default.
    virtual bool sameValueAs(const Dispatch& other) const { return this == &other; }

protected:
    // A property was set by name, under the name its table gives it: an
    // object whose edits are saved remembers it.
    virtual void setByName(const QString& name) { (void)name; }
};

} // namespace host
