#pragma once
#include "engine/core/Vector.h"

namespace engine {

class Graphic;
class SceneObject;

// A graphic under a pointer. Results come topmost first; depth counts from the top (0).
struct RaycastResult {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    int depth = 0;
    int sortingOrder = 0;
    Vector2 screenPosition;
    bool IsValid() const { return object != nullptr; }
};

} // namespace engine
