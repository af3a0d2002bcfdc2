/*
 * Finds the revive page's buttons and picture by path and fills its texts in the current language.
 * InitView must run before ReviveControl asks for the buttons, and RefreshView then sets the
 * picture from the player's current role.
 */
#include "screens/settlement/ReviveView.h"

#include "battle/roles/PlayerModule.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/RoleTemplate.h"
#include "framework/ui/Localization.h"
#include "framework/ui/UIAtlasCache.h"

namespace {
// A null parent gives null, so a page without a middle area leaves the Refs empty.
engine::SceneObject* Child(engine::Transform* parent, const char* path) {
    return parent ? parent->GetSceneObject()->Find(path) : nullptr;
}
// Without the object or its UIText, the page keeps whatever text it has.
void Label(engine::Transform* parent, const char* path, const char* key) {
    engine::SceneObject* object = Child(parent, path);
    if (auto* text = object ? object->GetComponent<engine::UIText>() : nullptr)
        text->SetText(Localization::GetLocalizedContent(key));
}
} // namespace

void ReviveView::InitView(const InitParam& param) {
    UIView::InitView(param);
    _btnCancel = Child(_middle, "BtnCancel");
    _btnAD = Child(_middle, "BtnAD");
    engine::SceneObject* image = Child(_middle, "ImgFailed");
    _imgFailed = image ? image->GetComponent<engine::Image>() : nullptr;
    Label(_middle, "TextTitle", TITLE_KEY);
    Label(_middle, "TextDesc", DESC_KEY);
    Label(_middle, "BtnAD/Text", WATCH_KEY);
    Label(_middle, "BtnCancel/Text", GIVE_UP_KEY);
}

void ReviveView::DeinitView() {
    _btnCancel.Reset();
    _btnAD.Reset();
    _imgFailed.Reset();
}

void ReviveView::RefreshView() {
    // Looked up on each refresh, so a role changed since the last opening gets its own picture.
    const RoleTemplate* role = RoleConfig::GetDataByKey(PlayerModule::PlayerRoleID());
    if (role && _imgFailed)
        UIAtlasCache::SetSprite(_imgFailed.Get(), UIAtlasCache::AtlasType::Role, role->FailedImage);
}
