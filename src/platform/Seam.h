#pragma once
#include <utility>

namespace platform {

// Everything that reaches the person or the machine goes through one
// interface each. The program uses the interface's standard() (the Qt one);
// a test installs a scripted one for the length of a scope.
template <class Interface>
struct Seam {
    static Interface& current() { return slot() ? *slot() : Interface::standard(); }
    static Interface* replace(Interface* next) { return std::exchange(slot(), next); }

private:
    static Interface*& slot()
    {
        static Interface* installed = nullptr;
        return installed;
    }
};

template <class Interface>
class ScopedSeam {
public:
    explicit ScopedSeam(Interface& replacement) : mPrevious(Seam<Interface>::replace(&replacement)) { }
    ~ScopedSeam() { Seam<Interface>::replace(mPrevious); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

private:
    Interface* mPrevious;
};

} // namespace platform
