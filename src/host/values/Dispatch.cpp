#include "host/values/Dispatch.h"
#include "host/values/PropertyTable.h"

namespace host {

bool Dispatch::lateHas(const QString& name) const
{
    const auto* table = propertyTable();
    return table && table->has(name);
}

Variant Dispatch::lateGet(const QString& name) const
{
    const auto* table = propertyTable();
    if (!table)
        throw VbError::noSuchMember(name);
    return table->get(*this, name);
}

void Dispatch::lateSet(const QString& name, const Variant& value)
{
    const auto* table = propertyTable();
    if (!table)
        throw VbError::noSuchMember(name);
    table->set(*this, name, value);
    for (const QString& known : table->names())
        if (known.compare(name, Qt::CaseInsensitive) == 0)
            return setByName(known);
}

QStringList Dispatch::propertyNames() const
{
    const auto* table = propertyTable();
    return table ? table->names() : QStringList();
}

} // namespace host
