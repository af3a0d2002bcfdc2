#pragma once

namespace engine {
class Transform;
}

// Screen-shape adjustments for views.
class UIUtil {
public:
    static constexpr float NOTCH_HEIGHT = 90.0f;

    // On screens twice as tall as wide or more, moves the view down to clear a notch. Each
    // call moves it again.
    static void AdaptScreenSize(engine::Transform* adaptTransform);
};
