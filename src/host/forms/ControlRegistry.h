#pragma once
#include <QString>
#include <functional>
#include <map>

namespace host {

class Control;

// The classes a definition may name: VB.* intrinsic controls (registered by
// the host) and the program's own user controls (registered at start-up).
class ControlRegistry {
public:
    using Factory = std::function<Control*()>;

    static ControlRegistry& instance();
    void add(const QString& className, Factory factory);
    bool contains(const QString& className) const;
    Control* create(const QString& className) const; // VbError for an unknown class

private:
    ControlRegistry();
    std::map<QString, Factory> mFactories; // keys in lower case
};

// Registers a user control class under "Quorvel.<Class>".
template <class T>
void registerUserControl(const QString& className)
{
    ControlRegistry::instance().add(className, [] { return new T(); });
}

void registerIntrinsicControls(ControlRegistry& registry);

} // namespace host
