/*
 * Runs one skill button, from the click through the cool-down to the ready animation. Initialize
 * gives the button its skill and index, and a click asks PlayerModule to use the skill at that
 * index. If it agrees, the button takes its cooling look and the CoolDown routine copies the
 * module's progress into the fill at the end of each frame until it reaches 0. The recharge time
 * itself is kept by the module, so this class holds just the routine handle and the widgets.
 */
#include "screens/battle/GameSkillItem.h"

#include <algorithm>

#include "battle/roles/PlayerModule.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/SkillTemplate.h"
#include "framework/core/CoroutineScript.h"
#include "framework/input/GameObjectButtonExtensionMethods.h"
#include "framework/ui/UIAtlasCache.h"

namespace {
engine::SceneObject* ChildOf(engine::SceneObject* self, const char* name) {
    return self ? self->Find(name) : nullptr;
}
template <class T> T* ComponentOf(engine::SceneObject* self, const char* name) {
    engine::SceneObject* child = ChildOf(self, name);
    return child ? child->GetComponent<T>() : nullptr;
}
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get())
        o->SetActive(active);
}
} // namespace

void GameSkillItem::Awake() {
    Find();
    // The flag keeps the click from being registered twice, which would use the skill twice per
    // press, and tells OnDestroy whether there is a handler to remove.
    if (!_bound) {
        GameObjectButtonExtensionMethods::AddButtonClicked<GameSkillItem>(GetSceneObject(), this,
                                                                          &GameSkillItem::BtnSkillOnClick);
        _bound = true;
    }
}

void GameSkillItem::OnDestroy() {
    _coolDownCoroutine.Stop();
    if (_bound)
        GameObjectButtonExtensionMethods::RemoveButtonClicked<GameSkillItem>(GetSceneObject(), this,
                                                                             &GameSkillItem::BtnSkillOnClick);
    _bound = false;
}

void GameSkillItem::Find() {
    engine::SceneObject* self = GetSceneObject();
    _btnSkill = self;
    _imgSkillIcon = ComponentOf<engine::Image>(self, "ImgSkillIcon");
    _imgCoolDown = ComponentOf<engine::Image>(self, "ImgCoolDown");
    _cooled = self ? self->GetComponent<engine::ClipAnimator>() : nullptr;
    _black = ChildOf(self, "Black");
    _line1 = ChildOf(self, "Line");
    _line2 = ChildOf(self, "Line2");
}

void GameSkillItem::Initialize(int index, int skillID) {
    // A button that has not been active yet has not woken up.
    if (!_btnSkill)
        Find();
    // An earlier cool-down must end first, or its next frame would write the fill and look that
    // are reset below.
    _coolDownCoroutine.Stop();
    SetActive(_btnSkill, skillID != 0);
    if (skillID == 0)
        return;
    const SkillTemplate* row = SkillConfig::GetDataByKey(skillID);
    if (!row)
        return;
    // A row without an icon of its own keeps the page's picture.
    if (engine::Image* icon = _imgSkillIcon.Get(); icon && !row->Icon.empty())
        UIAtlasCache::SetSprite(icon, UIAtlasCache::AtlasType::Game, row->Icon);
    _skillID = skillID;
    _skillIndex = index;
    if (engine::Image* fill = _imgCoolDown.Get())
        fill->SetFillAmount(0);
    ShowCooling(false);
}

void GameSkillItem::DeInitialize() {
    _coolDownCoroutine.Stop();
}

float GameSkillItem::CoolDownFill() const {
    const engine::Image* fill = _imgCoolDown.Get();
    return fill ? fill->FillAmount() : 0;
}

void GameSkillItem::ShowCooling(bool cooling) {
    SetActive(_black, cooling);
    SetActive(_line1, !cooling);
    SetActive(_line2, cooling);
}

void GameSkillItem::BtnSkillOnClick() {
    // A refused use leaves the button as it is, with no cooling look and no routine.
    if (!PlayerModule::UsePlayerSkill(_skillIndex))
        return;
    if (engine::Image* fill = _imgCoolDown.Get())
        fill->SetFillAmount(1);
    ShowCooling(true);
    // Stopping the old routine first leaves one loop at most driving the fill.
    _coolDownCoroutine.Stop();
    _coolDownCoroutine = CoroutineScript::Run(CoolDown(), "GameSkillItem.CoolDown");
}

engine::Routine GameSkillItem::CoolDown() {
    // The routine can outlast the component, so it holds a Ref and fetches the item anew after
    // each wait instead of touching members through this.
    engine::Ref<GameSkillItem> self(this);
    while (true) {
        co_await engine::EndOfFrame{};
        GameSkillItem* item = self.Get();
        if (!item)
            co_return;
        // The module's progress may undershoot 0 on its last tick; the button is ready all the same.
        const float progress =
            std::clamp(PlayerModule::GetPlayerSkillCoolDownProgress(item->_skillIndex), 0.0f, 1.0f);
        if (engine::Image* fill = item->_imgCoolDown.Get())
            fill->SetFillAmount(progress);
        // Progress runs from 1 down to 0: at 0.4 the loop waits for another frame, while -0.02 was
        // clamped to 0 and falls through to the ready look.
        if (progress > 0)
            continue;
        item->ShowCooling(false);
        if (engine::ClipAnimator* animator = item->_cooled.Get())
            animator->Play(READY_STATE);
        co_return;
    }
}
