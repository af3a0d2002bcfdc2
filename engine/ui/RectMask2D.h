#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

// Clips everything below this object to its rect (the rect's bounding box on screen when
// rotated), for drawing and for ray-casts. Masks inside masks clip to both.
//
// Template fields: none.
class RectMask2D : public Component {
public:
    static constexpr const char* TYPE = "RectMask2D";

    void Awake() override;
    void OnDestroy() override;

private:
    Ref<RectTransform> _rect;
};

} // namespace engine
