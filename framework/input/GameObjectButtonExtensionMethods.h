#pragma once
#include <type_traits>

#include "framework/input/ActionHandler.h"

namespace engine {
class SceneObject;
}

// Click actions on the button of a scene object.
class GameObjectButtonExtensionMethods {
public:
    // Nothing for a null object or action, or an object without a button.
    static void AddButtonClicked(engine::SceneObject* go, const ActionHandler& onClicked);
    static void RemoveButtonClicked(engine::SceneObject* go, const ActionHandler& onClicked);

    template <class Owner>
    static void AddButtonClicked(engine::SceneObject* go, std::type_identity_t<Owner>* target,
                                 void (Owner::*method)()) {
        AddButtonClicked(go, ActionHandler(target, method));
    }
    template <class Owner>
    static void RemoveButtonClicked(engine::SceneObject* go, std::type_identity_t<Owner>* target,
                                    void (Owner::*method)()) {
        RemoveButtonClicked(go, ActionHandler(target, method));
    }
};
