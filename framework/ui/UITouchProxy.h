#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/ClassKey.h"
#include "framework/core/ReusableObject.h"
#include "framework/input/TouchHandle.h"
#include "framework/ui/EnumTouchType.h"

class UIEnableData;

// Stands between a scene object's pointer events and a screen control's handler, passing
// touches on only while the screen is enabled. Pooled in UIObjectPool.
class UITouchProxy : public ReusableObject {
public:
    GAME_TYPE_KEY(UITouchProxy);
    UITouchProxy() : ReusableObject(TYPE) {}
    ~UITouchProxy() override;

    void Assemble(UIEnableData* enableData, EnumTouchType touchType, engine::SceneObject* go,
                  const TouchHandle& touchHandle);
    bool Equal(EnumTouchType touchType, const engine::SceneObject* go, const TouchHandle& touchHandle) const;
    void OnTouch(TouchData* touchData);
    // Unhooks from the object and forgets everything.
    void Reset() override;

    EnumTouchType TouchType() const { return _touchType; }

private:
    void Unhook();

    UIEnableData* _enableData = nullptr;
    EnumTouchType _touchType = EnumTouchType::Unknown;
    engine::Ref<engine::SceneObject> _go;
    TouchHandle _touchHandle;
};
