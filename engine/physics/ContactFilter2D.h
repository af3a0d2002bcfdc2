#pragma once
#include <cstdint>
#include <limits>

namespace engine {

// Which colliders a query reports: by layer mask, trigger flag and depth (world z).
// By default every layer and every trigger is reported, at any depth.
struct ContactFilter2D {
    static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;

    bool UseLayerMask = false;
    uint32_t LayerMask = ALL_LAYERS;
    bool UseTriggers = true;
    bool UseDepth = false;
    float MinDepth = -std::numeric_limits<float>::infinity();
    float MaxDepth = std::numeric_limits<float>::infinity();

    static ContactFilter2D NoFilter() { return {}; }
    static ContactFilter2D ForMask(uint32_t mask, bool useTriggers = true) {
        ContactFilter2D f;
        f.SetLayerMask(mask);
        f.UseTriggers = useTriggers;
        return f;
    }
    void SetLayerMask(uint32_t mask) {
        UseLayerMask = true;
        LayerMask = mask;
    }
    void ClearLayerMask() {
        UseLayerMask = false;
        LayerMask = ALL_LAYERS;
    }
    void SetDepth(float minDepth, float maxDepth) {
        UseDepth = true;
        MinDepth = minDepth;
        MaxDepth = maxDepth;
    }
    void ClearDepth() {
        UseDepth = false;
        MinDepth = -std::numeric_limits<float>::infinity();
        MaxDepth = std::numeric_limits<float>::infinity();
    }
    bool AcceptsDepth(float z) const { return !UseDepth || (z >= MinDepth && z <= MaxDepth); }
};

} // namespace engine
