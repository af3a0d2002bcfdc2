#pragma once
#include <string>

#include "framework/ui/InitParam.h"
#include "framework/ui/MvcView.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

// Base of every screen view: finds the page's Content and its Top, Middle and Bottom parts.
// A view that overrides InitView calls this one first.
class UIView : public MvcView<InitParam> {
public:
    void InitView(const InitParam& param) override;
    void DeinitView() override {}

    // A new, unparented instance of the built-in template at url; null (no message) when the
    // template is missing or cannot be built.
    engine::SceneObject* CreateGameObject(const std::string& url);
    // Announces and destroys the object; the caller's pointer is left as it was.
    void DoDestroyGameObject(engine::SceneObject*& gameObject);

protected:
    engine::Transform* _content = nullptr;
    engine::Transform* _top = nullptr;
    engine::Transform* _middle = nullptr;
    engine::Transform* _bottom = nullptr;
};
