#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Answers that arrive on worker threads are posted here and run on the main thread at the
// start of the next frame.
class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    static void Drain();

private:
    static inline std::mutex _mutex;
    static inline std::vector<std::function<void()>> _pending;
};

} // namespace engine
