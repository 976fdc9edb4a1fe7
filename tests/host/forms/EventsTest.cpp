#include "host/forms/Events.h"
#include "host/forms/Form.h"
#include "host/intrinsic/Timer.h"
#include "host/values/VbError.h"
#include <gtest/gtest.h>

namespace {

int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const host::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

// A renamed control or a typo in a definition must show as an error, never
// as a command that silently does nothing.
TEST(Events, NamesThatFindNothingAreErrors)
{
    host::Timer timer;
    host::Form form;
    int ticks = 0;
    EXPECT_EQ(errorOf([&] { host::handleEvent(&timer, "Tick()", [&] { ++ticks; }); }), 0);
    emit timer.Tick();
    EXPECT_EQ(ticks, 1);

    EXPECT_EQ(errorOf([&] { host::handleEvent(&timer, "Click()", [] {}); }), host::vberr::NoSuchMember);
    EXPECT_EQ(errorOf([&] { host::handleEvent(nullptr, "Tick()", [] {}); }), host::vberr::NoSuchMember);
    EXPECT_EQ(errorOf([&] { host::callMethod(&timer, "AutoClick"); }), host::vberr::NoSuchMember);
    EXPECT_EQ(errorOf([&] { host::handleArrayEvent(form, "cmdAction", "Click()", [](int) {}); }),
              host::vberr::NoSuchMember);
}
