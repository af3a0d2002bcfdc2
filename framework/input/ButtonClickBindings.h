#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "framework/core/ClassKey.h"
#include "framework/input/ActionHandler.h"

namespace engine {
class Button;
}

// The click actions bound to the button of its object through the button extensions, with the
// listener ids that remove them again.
class ButtonClickBindings : public engine::Component {
public:
    GAME_TYPE_KEY(ButtonClickBindings);

    void Bind(engine::Button& button, const ActionHandler& action);
    // The last equal action goes.
    void Unbind(engine::Button& button, const ActionHandler& action);
    std::size_t Count() const { return _bindings.size(); }

private:
    struct Binding {
        ActionHandler action;
        int id;
    };
    std::vector<Binding> _bindings;
};
