#pragma once
#include <QThread>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace cli {

// Calls work(i) for every i in [0, count) on as many threads as the machine
// has cores, each thread taking the next index when it is free. work must
// keep to its own index's data.
template <typename Work>
void ParallelFor(qsizetype count, Work work)
{
    const qsizetype threads = std::min<qsizetype>(count, std::max(1, QThread::idealThreadCount()));
    std::atomic<qsizetype> next{0};
    auto worker = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            work(i);
    };
    if (threads <= 1) {
        worker();
        return;
    }
    std::vector<std::jthread> pool;
    for (qsizetype t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
}

} // namespace cli
