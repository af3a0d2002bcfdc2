#pragma once
#include <atomic>

// Every heap allocation of a benchmark program is counted here (the global operator new is
// replaced in AllocationCounter.cpp), so a frame can show it allocates nothing.
namespace benchsupport {
extern std::atomic<long long> g_allocations;
}
