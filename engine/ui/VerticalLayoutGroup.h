#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children one below the other, from the top down.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr const char* TYPE = "VerticalLayoutGroup";
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace engine
