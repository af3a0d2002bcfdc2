#pragma once
#include "framework/core/ClassKey.h"
#include "framework/core/ReusableObject.h"

namespace engine {
class SceneObject;
struct PointerEventData;
} // namespace engine

// One pointer event as the handlers of a listener see it: the object that carries the listener
// and the toolkit's event record. Pooled; valid only during the handler call.
class TouchData : public ReusableObject {
public:
    GAME_TYPE_KEY(TouchData);
    TouchData() : ReusableObject(TYPE) {}

    engine::SceneObject* Root = nullptr;
    engine::PointerEventData* EventData = nullptr;

    void Assemble(engine::SceneObject* root, engine::PointerEventData* eventData) {
        Root = root;
        EventData = eventData;
    }
    void Reset() override {
        Root = nullptr;
        EventData = nullptr;
    }
};
