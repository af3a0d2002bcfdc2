#pragma once

namespace engine {
class Transform;
}

// What every screen part gets when its screen opens: the screen's root. Made anew each opening.
class InitParam {
public:
    explicit InitParam(engine::Transform* root) : _root(root) {}
    engine::Transform* Root() const { return _root; }

private:
    engine::Transform* _root;
};
