#pragma once
#include "engine/ui/VirtualizedView.h"

namespace engine {

// A virtualised list: one cell per line (see VirtualizedView).
class ListView : public VirtualizedView {
public:
    static constexpr const char* TYPE = "ListView";
    ListView() : VirtualizedView(1) {}
};

} // namespace engine
