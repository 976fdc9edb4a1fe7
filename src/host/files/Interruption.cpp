#include "host/files/Interruption.h"

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace host {
namespace {

std::atomic<int> noted{0};
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void note(int signal)
{
    int none = 0;
    if (!noted.compare_exchange_strong(none, signal)) {
        std::signal(signal, SIG_DFL);
        ::raise(signal);
    }
}

} // namespace

void Interruption::catchSignals()
{
    struct sigaction action { };
    action.sa_handler = note;
    // Restarted calls: a write half done by a signal would otherwise fail.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

int Interruption::pending()
{
    return noted.load();
}

void Interruption::endIfPending()
{
    const int signal = noted.load();
    if (signal == 0)
        return;
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace host
