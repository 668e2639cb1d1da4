#include "support/Background.h"

#include <sys/eventfd.h>

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace Support {
namespace {

struct Worker {
    std::atomic<bool> finished = false;
    std::jthread thread;
};

struct Workers {
    std::mutex mutex;
    std::list<Worker> list;
    std::atomic<bool> stopped = false;
    int stopDescriptor = eventfd(0, EFD_CLOEXEC);
};

Workers& AllWorkers() {
    static auto& workers = *new Workers;
    return workers;
}

}  // namespace

void RunInBackground(std::function<void()> work) {
    auto& workers = AllWorkers();
    const std::scoped_lock lock(workers.mutex);
    if (workers.stopped) {
        return;
    }
    workers.list.remove_if([](const Worker& worker) { return worker.finished.load(); });

    auto& worker = workers.list.emplace_back();
    worker.thread = std::jthread([&worker, work = std::move(work)]() mutable {
        try {
            work();
        } catch (...) {
            // Work that cares about its failures handles them itself.
        }
        work = nullptr;
        worker.finished = true;
    });
}

void StopBackgroundWork() {
    auto& workers = AllWorkers();
    std::list<Worker> joinedOnReturn;
    const std::scoped_lock lock(workers.mutex);
    workers.stopped = true;
    eventfd_write(workers.stopDescriptor, 1);
    joinedOnReturn.swap(workers.list);
}

int BackgroundStopDescriptor() {
    return AllWorkers().stopDescriptor;
}

void ThrowIfBackgroundStopped() {
    if (AllWorkers().stopped) {
        throw BackgroundStopped{};
    }
}

}  // namespace Support
