/*
 * Links each bound action to its listener id, so an equal action can later find and remove it.
 */
#include "framework/input/ButtonClickBindings.h"

#include "engine/ui/Button.h"

void ButtonClickBindings::Bind(engine::Button& button, const ActionHandler& action) {
    const int id = button.OnClick().AddListener([action] { action(); });
    _bindings.push_back({action, id});
}

void ButtonClickBindings::Unbind(engine::Button& button, const ActionHandler& action) {
    // Walks backwards: with A, B, A bound, unbinding A takes index 2. The test precedes the
    // decrement, so an empty list ends at once.
    for (std::size_t i = _bindings.size(); i-- > 0;) {
        if (!(_bindings[i].action == action))
            continue;
        button.OnClick().RemoveListener(_bindings[i].id);
        _bindings.erase(_bindings.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}
