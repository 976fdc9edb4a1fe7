#include "host/forms/ControlRegistry.h"
#include "host/values/VbError.h"

namespace host {

ControlRegistry& ControlRegistry::instance()
{
    static ControlRegistry registry;
    return registry;
}

ControlRegistry::ControlRegistry()
{
    registerIntrinsicControls(*this);
}

void ControlRegistry::add(const QString& className, Factory factory)
{
    mFactories[className.toLower()] = std::move(factory);
}

bool ControlRegistry::contains(const QString& className) const
{
    return mFactories.count(className.toLower()) != 0;
}

Control* ControlRegistry::create(const QString& className) const
{
    auto it = mFactories.find(className.toLower());
    if (it == mFactories.end())
        throw VbError(429, QStringLiteral("Class not registered: %1").arg(className));
    return it->second();
}

} // namespace host
