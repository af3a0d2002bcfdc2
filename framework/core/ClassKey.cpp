/*
 * Hands out class indices 0, 1, 2 and so on; the atomic increment keeps concurrent first calls
 * distinct.
 */
#include "framework/core/ClassKey.h"

#include <atomic>

int ClassKey::NextIndex() {
    static std::atomic<int> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}
