/*
 * Collects work under a mutex and runs it in posting order when drained, logging a std::exception
 * so that the rest of the batch still runs.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        if (_pending.empty()) return;
        // The batch runs outside the lock, so work may post more; that waits for the next drain.
        batch.swap(_pending);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("exception in main-thread work: ") + e.what());
        }
    }
}

} // namespace engine
