/*
 * Finds the page's widgets and shows what it is handed: the labels, the bar and the figures on the
 * chapter map. InitView must run before the setters have an effect, since the widgets are held as
 * Refs and a setter skips an empty one. RefreshLevelItem empties and refills the three figure
 * slots, but LoadBossAsset fills a slot only when its template has loaded. A figure getter can
 * therefore return null for a while after a refresh.
 */
#include "screens/loading/LevelLoadingView.h"

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "framework/core/LogModule.h"

namespace {
// A null parent gives null, so a missing part of the page leaves its Ref empty instead of failing
// here.
engine::SceneObject* Child(engine::Transform* parent, const char* path) {
    return parent ? parent->GetSceneObject()->Find(path) : nullptr;
}
template <class T> T* ComponentAt(engine::Transform* parent, const char* path) {
    engine::SceneObject* object = Child(parent, path);
    return object ? object->GetComponent<T>() : nullptr;
}
} // namespace

void LevelLoadingView::InitView(const InitParam& param) {
    UIView::InitView(param);
    _textLevel = ComponentAt<engine::UIText>(_middle, "TextLevel");
    _textTips = ComponentAt<engine::UIText>(_middle, "TextTips");
    _textProgress = ComponentAt<engine::UIText>(_middle, "TextProgress");
    _imgProgress = ComponentAt<engine::Image>(_middle, "ImgProgress");
    _levelContent = Child(_middle, "LevelContent");
    // The number in the object name counts from 0: LevelItem (2) is stop 3 and LevelItem (5) is
    // stop 6.
    _fightSmoke3 = Child(_middle, "LevelContent/LevelItem (2)/FightSmoke");
    _fightSmoke6 = Child(_middle, "LevelContent/LevelItem (5)/FightSmoke");
    // Smoke stays hidden until RefreshLevelItem finds the level on a boss stop.
    for (engine::SceneObject* smoke : {_fightSmoke3.Get(), _fightSmoke6.Get()})
        if (smoke)
            smoke->SetActive(false);
}

void LevelLoadingView::DeinitView() {
    _textLevel.Reset();
    _textTips.Reset();
    _textProgress.Reset();
    _imgProgress.Reset();
    _levelContent.Reset();
}

void LevelLoadingView::RefreshProgress(int progress) {
    if (engine::UIText* text = _textProgress.Get())
        text->SetText(std::to_string(progress) + "%");
    // The fill is a fraction, so 80 gives 0.8.
    if (engine::Image* image = _imgProgress.Get())
        image->SetFillAmount(static_cast<float>(progress) / 100.0f);
}

void LevelLoadingView::SetLevelText(const std::string& text) {
    if (engine::UIText* label = _textLevel.Get())
        label->SetText(text);
}

void LevelLoadingView::SetTipText(const std::string& text) {
    if (engine::UIText* tip = _textTips.Get())
        tip->SetText(text);
}

engine::Transform* LevelLoadingView::RolePos(int stopIndex) const {
    engine::SceneObject* content = _levelContent.Get();
    // Stops are taken by their order among the children, so that order in the page matters.
    // Position 0 arrives here as index -1 and gets null, and then no figure is loaded.
    if (!content || stopIndex < 0 || static_cast<size_t>(stopIndex) >= content->Children().size())
        return nullptr;
    engine::SceneObject* stop = content->Children()[static_cast<size_t>(stopIndex)];
    engine::SceneObject* pos = stop ? stop->Find("RolePos") : nullptr;
    return pos ? &pos->GetTransform() : nullptr;
}

// Takes a stop counted from 1, unlike RolePos; stops other than 3 and 6 have no smoke.
engine::SceneObject* LevelLoadingView::FightSmoke(int stop) const {
    if (stop == MIDWAY_BOSS_STOP)
        return _fightSmoke3.Get();
    return stop == END_BOSS_STOP ? _fightSmoke6.Get() : nullptr;
}

void LevelLoadingView::DestroyFigure(engine::Ref<engine::SceneObject>& figure) {
    if (engine::SceneObject* object = figure.Get())
        engine::SceneObject::Destroy(object);
    figure.Reset();
}

// On a boss stop the smoke stands in for both the player and that boss. Position 3 shows smoke
// there and the end boss on stop 6; position 2 shows the player at index 1, both bosses and no
// smoke. Each slot is emptied even when nothing is loaded into it, or the figure of an earlier
// position would stay.
void LevelLoadingView::RefreshLevelItem(int position, std::string_view playerFigure,
                                        std::string_view midwayBoss, std::string_view endBoss) {
    DestroyFigure(_playerRole);
    if (position != MIDWAY_BOSS_STOP && position != END_BOSS_STOP)
        LoadPlayerRole(RolePos(position - 1), playerFigure);
    DestroyFigure(_midwayBoss);
    if (position != MIDWAY_BOSS_STOP)
        LoadBossAsset(_midwayBoss, midwayBoss, RolePos(MIDWAY_BOSS_STOP - 1));
    DestroyFigure(_endBoss);
    if (position != END_BOSS_STOP)
        LoadBossAsset(_endBoss, endBoss, RolePos(END_BOSS_STOP - 1));
    if (engine::SceneObject* smoke = _fightSmoke3.Get())
        smoke->SetActive(position == MIDWAY_BOSS_STOP);
    if (engine::SceneObject* smoke = _fightSmoke6.Get())
        smoke->SetActive(position == END_BOSS_STOP);
}

// The player's figure loads the same way as a boss and differs only in its slot.
void LevelLoadingView::LoadPlayerRole(engine::Transform* pos, std::string_view assetName) {
    LoadBossAsset(_playerRole, assetName, pos);
}

void LevelLoadingView::LoadBossAsset(engine::Ref<engine::SceneObject>& bindObj, std::string_view assetName,
                                     engine::Transform* pos) {
    engine::AssetStore* store = engine::AssetStore::Instance();
    if (!store || !pos || assetName.empty())
        return;
    auto handle = store->LoadAsync<engine::TemplateAsset>(std::string(assetName));
    // The page may be gone (released on close) by the time the load completes.
    engine::Ref<engine::SceneObject> where(pos->GetSceneObject());
    engine::Ref<engine::SceneObject>* slot = &bindObj;
    handle.OnCompleted([where, slot](const engine::AssetHandle<engine::TemplateAsset>& done) {
        if (auto asset = done.Result(); asset && asset->objectTemplate && where) {
            // The slot may have been filled since this load began. Overwriting it without
            // destroying that figure would leave two on the map.
            DestroyFigure(*slot);
            *slot = asset->objectTemplate->Instantiate(where.Get());
        } else if (!done.Succeeded()) {
            // A stop that went away during a good load is no error, so it passes without a
            // warning.
            LogModule::Warning("Level map figure \"" + done.Address() + "\" did not load: " + done.Error());
        }
        // The handle is given back after success and failure alike, as long as the store still
        // exists.
        if (engine::AssetStore* owner = engine::AssetStore::Instance())
            owner->Release(done);
    });
}
