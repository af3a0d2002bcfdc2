/*
 * Looks up the standard parts of a screen page and creates or destroys scene objects on the view's
 * behalf. Each creation and destruction is announced on the screen's bus, so other parts of the
 * screen can follow objects that come and go.
 */
#include "framework/ui/UIView.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "framework/core/GameMessagePool.h"
#include "framework/ui/UIAddGameObjectMessage.h"
#include "framework/ui/UIRemoveGameObjectMessage.h"

namespace {
// Passes null through, so a missing parent or child ends as a null part.
engine::Transform* ChildTransform(engine::SceneObject* parent, const char* path) {
    engine::SceneObject* child = parent ? parent->Find(path) : nullptr;
    return child ? &child->GetTransform() : nullptr;
}
} // namespace

void UIView::InitView(const InitParam& param) {
    // The page may be a fresh instance since the last opening.
    _content = _top = _middle = _bottom = nullptr;
    engine::SceneObject* root = param.Root() ? param.Root()->GetSceneObject() : nullptr;
    _content = ChildTransform(root, "Content");
    // Without Content the other three parts stay null, so derived views must allow for that.
    if (!_content)
        return;
    engine::SceneObject* content = _content->GetSceneObject();
    _top = ChildTransform(content, "Top");
    _bottom = ChildTransform(content, "Bottom");
    _middle = ChildTransform(content, "Middle");
}

engine::SceneObject* UIView::CreateGameObject(const std::string& url) {
    auto asset = engine::ResourceStore::Load<engine::TemplateAsset>(url);
    if (!asset || !asset->objectTemplate)
        return nullptr;
    engine::SceneObject* instance = asset->objectTemplate->Instantiate(nullptr);
    if (!instance)
        return nullptr;
    // The message goes out once the instance exists; if the pool gives none, the instance is still
    // returned.
    if (auto* msg = GameMessagePool::Get<UIAddGameObjectMessage>()) {
        msg->Assemble(instance);
        DispatchMsg(msg);
    }
    return instance;
}

void UIView::DoDestroyGameObject(engine::SceneObject*& gameObject) {
    if (!gameObject)
        return;
    // Announced before Destroy, so listeners still receive an object they can work with.
    if (auto* msg = GameMessagePool::Get<UIRemoveGameObjectMessage>()) {
        msg->Assemble(gameObject);
        DispatchMsg(msg);
    }
    engine::SceneObject::Destroy(gameObject);
}
