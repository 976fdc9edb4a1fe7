#include "host/values/PropertyBag.h"
#include <algorithm>

namespace host {

const PropertyBag::Entry* PropertyBag::find(const QString& name) const
{
    for (const auto& e : mEntries)
        if (e.first.compare(name, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

Variant PropertyBag::ReadProperty(const QString& name, const Variant& defaultValue) const
{
    const Entry* e = find(name);
    return e ? e->second : defaultValue;
}

void PropertyBag::WriteProperty(const QString& name, const Variant& value, const Variant& defaultValue)
{
    remove(name);
    if (!value.equals(defaultValue))
        mEntries.emplace_back(name, value);
}

void PropertyBag::put(const QString& name, const Variant& value)
{
    for (auto& e : mEntries)
        if (e.first.compare(name, Qt::CaseInsensitive) == 0) {
            e.second = value;
            return;
        }
    mEntries.emplace_back(name, value);
}

bool PropertyBag::contains(const QString& name) const
{
    return find(name) != nullptr;
}

void PropertyBag::remove(const QString& name)
{
    std::erase_if(mEntries, [&](const Entry& e) { return e.first.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace host
