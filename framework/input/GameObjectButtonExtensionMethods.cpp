/*
 * Attaches and detaches click handlers on a scene object's button. The handlers are held by a
 * ButtonClickBindings component on that object, which the add path creates when needed and the
 * remove path looks up again.
 */
#include "framework/input/GameObjectButtonExtensionMethods.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/input/ButtonClickBindings.h"

void GameObjectButtonExtensionMethods::AddButtonClicked(engine::SceneObject* go,
                                                        const ActionHandler& onClicked) {
    if (!go || !onClicked)
        return;
    auto* button = go->GetComponent<engine::Button>();
    if (!button)
        return;
    // One bindings component is reused for later handlers, so removal finds it with the same
    // lookup.
    auto* bindings = go->GetComponent<ButtonClickBindings>();
    if (!bindings)
        bindings = go->AddComponent<ButtonClickBindings>();
    bindings->Bind(*button, onClicked);
}

void GameObjectButtonExtensionMethods::RemoveButtonClicked(engine::SceneObject* go,
                                                           const ActionHandler& onClicked) {
    if (!go || !onClicked)
        return;
    auto* button = go->GetComponent<engine::Button>();
    // Removal does not create the component: without one, nothing was bound through this class.
    auto* bindings = go->GetComponent<ButtonClickBindings>();
    if (button && bindings)
        bindings->Unbind(*button, onClicked);
}
