/*
 * Finds the battle HUD's widgets and draws the battle's state on them. InitView looks the widgets
 * up and stores them as Refs, and the other methods check their Ref before use, so a page lacking
 * a widget skips that part. Progress and boss health arrive as fill fractions, which also move a
 * follower along each bar. The two bar groups share one place on screen: ShowBossHP and HideBossHP
 * swap them with tweens, _bossShown records which one is up, and KillBarTweens clears the motion
 * before positions are set directly. Level-dependent texts and markers are read from the current
 * level's config row.
 */
#include "screens/battle/GameView.h"

#include <string>
#include <vector>

#include "battle/control/BattleSounds.h"
#include "battle/control/EnumBattleType.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LevelTemplate.h"
#include "framework/config/RoleTemplate.h"
#include "framework/core/CoroutineScript.h"
#include "framework/sound/SoundModule.h"
#include "framework/ui/Localization.h"
#include "framework/ui/LocalizationFormat.h"
#include "framework/ui/UIAtlasCache.h"
#include "screens/battle/GameSkillItem.h"

namespace {

constexpr const char* MISSION_TEXT_KEY = "Equip_Mission";
constexpr const char* HUGE_WAVE_TEXT_KEY = "HugeWave";
constexpr const char* BOSS_COMING_TEXT_KEY = "BossComing";
constexpr const char* SPRITE_DOT = "Home_icon_dian";
constexpr const char* SPRITE_BOSS = "Game_icon_boss3";
constexpr const char* SPRITE_CITY = "Game_icon_city1";
constexpr const char* SPRITE_CITY_DOWN = "Game_icon_city2";

engine::SceneObject* Child(engine::SceneObject* parent, const char* path) {
    return parent ? parent->Find(path) : nullptr;
}
engine::SceneObject* Child(engine::Transform* parent, const char* path) {
    return parent ? Child(parent->GetSceneObject(), path) : nullptr;
}
// Works from a SceneObject or a Transform through the two Child overloads; a null parent, an
// absent child or an absent component all end as nullptr.
template <class T, class Parent> T* ComponentAt(Parent* parent, const char* path) {
    engine::SceneObject* object = Child(parent, path);
    return object ? object->GetComponent<T>() : nullptr;
}
engine::SceneObject* ObjectOf(const engine::Ref<engine::RectTransform>& rect) {
    engine::RectTransform* r = rect.Get();
    return r ? r->GetSceneObject() : nullptr;
}
void SetActive(engine::SceneObject* object, bool active) {
    if (object)
        object->SetActive(active);
}
// Keeps the current y, so a follower moves along its bar without changing height.
void SetAnchoredX(engine::RectTransform* rect, float x) {
    if (rect)
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}
void PlaceOnTrack(engine::SceneObject* marker, float x) {
    if (auto* rect = marker ? marker->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition({x, 0});
}
// The sprite of the Game atlas at its own size, once the atlas is there.
void ShowSprite(engine::SceneObject* object, const char* sprite) {
    engine::Image* image = object ? object->GetComponent<engine::Image>() : nullptr;
    if (!image)
        return;
    // The callback may run after the image is gone, so it holds a Ref; it also checks for a
    // sprite, since the native size is taken from it.
    engine::Ref<engine::Image> target(image);
    UIAtlasCache::SetSprite(image, UIAtlasCache::AtlasType::Game, sprite, [target] {
        if (engine::Image* img = target.Get(); img && img->GetSprite())
            img->SetNativeSize();
    });
}
// Hides the object after a while unless it is gone by then.
engine::Routine HideAfter(engine::Ref<engine::SceneObject> object, double seconds) {
    co_await engine::WaitSeconds{seconds};
    if (engine::SceneObject* o = object.Get())
        o->SetActive(false);
}
// The skill button's own component, added on its first opening.
GameSkillItem* SkillItemAt(engine::Transform* parent, const char* path) {
    engine::SceneObject* button = Child(parent, path);
    if (!button)
        return nullptr;
    GameSkillItem* item = button->GetComponent<GameSkillItem>();
    // Opening the page again finds the component added before; adding a second one would bind the
    // button's click twice.
    return item ? item : button->AddComponent<GameSkillItem>();
}
const LevelTemplate* CurrentLevelRow() {
    return LevelConfig::GetDataByKey(GameControlModule::GetCurrenLevel());
}

} // namespace

// The base call comes first, then the groups, then what lies inside them: progress and boss are
// taken from the group Refs just stored, and their children are looked up from those.
void GameView::InitView(const InitParam& param) {
    UIView::InitView(param);
    // A cut-scene may have hidden the buttons when the page was last closed.
    DisplayMiddle(true);
    _btnPause = Child(_middle, "BtnPause");
    _btnLeft = Child(_middle, "BtnLeft");
    _btnRight = Child(_middle, "BtnRight");
    _btnFeedBack = Child(_middle, "BtnFeedBack");
    _imgProgressBG = ComponentAt<engine::RectTransform>(_middle, "ImgProgressBG");
    _imgBossHPBG = ComponentAt<engine::RectTransform>(_middle, "ImgHPBG");
    _textHealth = ComponentAt<engine::UIText>(_middle, "TextHealth");
    _textLevel = ComponentAt<engine::UIText>(_middle, "TextLevel");
    engine::SceneObject* progress = ObjectOf(_imgProgressBG);
    engine::SceneObject* boss = ObjectOf(_imgBossHPBG);
    _imgProgress = ComponentAt<engine::Image>(progress, "ImgProgress");
    _imgBossHP = ComponentAt<engine::Image>(boss, "ImgHP");
    _warning = Child(_content, "Warning");
    _warningText = ComponentAt<engine::UIText>(_warning.Get(), "Image/Text2");
    _skill1 = SkillItemAt(_middle, "SkillContent/Skill1");
    _skill2 = SkillItemAt(_middle, "SkillContent/Skill2");
    _imgFlag = Child(progress, "ImgFlag");
    _imgEndWave = Child(progress, "ImgEndWave");
    _buildingTags = Child(progress, "BuildingTags");
    _followerImage = ComponentAt<engine::RectTransform>(progress, "Follower");
    // This follower is a child of the boss fill image itself, unlike the progress follower, which
    // hangs directly under its group.
    _bossfollower = ComponentAt<engine::RectTransform>(
        _imgBossHP.Get() ? _imgBossHP->GetSceneObject() : nullptr, "Image");
    _hurt = Child(_middle, "Hurt");
    // The full width of a bar is measured once here and later multiplied by the fill to place its
    // follower. A missing image gives 0, which leaves no distance to travel.
    auto widthOf = [](const engine::Image* image) {
        const auto* rect = image ? image->GetSceneObject()->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->Rect().w : 0.0f;
    };
    _originalWidth = widthOf(_imgProgress.Get());
    _bossWidth = widthOf(_imgBossHP.Get());
    // Destroyed-building sprites, a hurt flash or a warning left from an earlier battle are
    // cleared before the page is used again.
    ResetBuildingTag();
    HideHurt();
    HideWarning();
}

void GameView::DeinitView() {
    UIView::DeinitView();
    // A cool-down still running would go on updating a button of the closed page.
    for (GameSkillItem* item : {_skill1.Get(), _skill2.Get()})
        if (item)
            item->DeInitialize();
    KillBarTweens();
}

// Slides are tweens on the RectTransform while the pulse is a tween on the group's Transform, so
// the progress group needs a kill for each target.
void GameView::KillBarTweens() {
    for (engine::RectTransform* group : {_imgProgressBG.Get(), _imgBossHPBG.Get()})
        if (group)
            engine::Tweens::KillTarget(group);
    if (engine::RectTransform* group = _imgProgressBG.Get())
        engine::Tweens::KillTarget(group->GetSceneObject()->GetTransform());
}

void GameView::RefreshLevel() {
    if (engine::UIText* text = _textLevel.Get())
        text->SetText(LocalizationFormat::Format(Localization::GetLocalizedContent(MISSION_TEXT_KEY),
                                                 GameControlModule::GetCurrentChapter(),
                                                 GameControlModule::GetCurrenLevel() % 10));
}

void GameView::RefreshWarningText() {
    // A level whose EndWaveTips is neither of the two known values keeps the text already on the
    // page.
    const LevelTemplate* row = CurrentLevelRow();
    engine::UIText* text = _warningText.Get();
    if (!row || !text)
        return;
    if (row->EndWaveTips == HUGE_WAVE_TIPS)
        text->SetText(Localization::GetLocalizedContent(HUGE_WAVE_TEXT_KEY));
    else if (row->EndWaveTips == BOSS_TIPS)
        text->SetText(Localization::GetLocalizedContent(BOSS_COMING_TEXT_KEY));
}

void GameView::RefreshHealth(int value) {
    if (engine::UIText* text = _textHealth.Get())
        text->SetText("X" + std::to_string(value));
}

void GameView::RefreshProgress(float value) {
    engine::Image* fill = _imgProgress.Get();
    if (!fill)
        return;
    fill->SetFillAmount(value);
    // The fill is read back from the image, so bar and follower agree on the value the image
    // holds. With a width of 500 and a fill of 0.5 the follower stands at 500 * 0.5 + 5 = 255.
    SetAnchoredX(_followerImage.Get(), _originalWidth * fill->FillAmount() + FOLLOWER_OFFSET);
}

void GameView::RefreshBossHP(float value) {
    engine::Image* fill = _imgBossHP.Get();
    if (!fill)
        return;
    fill->SetFillAmount(value);
    SetAnchoredX(_bossfollower.Get(), _bossWidth * fill->FillAmount());
}

void GameView::InitializeProgress() {
    // Tweens must die before the reset, or a slide or pulse still running would overwrite the
    // position and scale set below.
    KillBarTweens();
    if (engine::RectTransform* group = _imgProgressBG.Get()) {
        group->SetAnchoredPosition({PROGRESS_X, PROGRESS_Y});
        group->GetSceneObject()->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (engine::RectTransform* group = _imgBossHPBG.Get()) {
        group->SetAnchoredPosition({PROGRESS_X, BOSS_Y});
        // No boss lives at the start of a battle.
        group->GetSceneObject()->SetActive(false);
    }
    // Clearing the flag lets ShowBossHP work again in the new battle.
    _bossShown = false;
    RefreshProgress(0);
    RefreshBossHP(1);
}

void GameView::InitializeSkill() {
    // Without a role row both buttons get skill 0, which hides them.
    const RoleTemplate* role = RoleConfig::GetDataByKey(PlayerModule::PlayerRoleID());
    if (GameSkillItem* item = _skill1.Get())
        item->Initialize(0, role ? role->Skill1 : 0);
    if (GameSkillItem* item = _skill2.Get())
        item->Initialize(1, role ? role->Skill2 : 0);
}

GameSkillItem* GameView::SkillItem(int index) const {
    return index == 0 ? _skill1.Get() : index == 1 ? _skill2.Get() : nullptr;
}

float GameView::ProgressFill() const {
    const engine::Image* fill = _imgProgress.Get();
    return fill ? fill->FillAmount() : 0;
}

float GameView::BossHPFill() const {
    const engine::Image* fill = _imgBossHP.Get();
    return fill ? fill->FillAmount() : 0;
}

void GameView::SetActiveFlag(bool active) {
    SetActive(_imgFlag.Get(), active);
    SetActive(_imgEndWave.Get(), active);
}

void GameView::SetActiveBuildingTag(bool active) {
    SetActive(_buildingTags.Get(), active);
}

engine::SceneObject* GameView::BuildingTag(int index) const {
    engine::SceneObject* tags = _buildingTags.Get();
    // The check for a negative index comes before the cast, which would turn -1 into a huge
    // unsigned number.
    return tags && index >= 0 ? tags->Child(static_cast<size_t>(index)) : nullptr;
}

// Spreads the building tags along the track in proportion to the finish distance, and uses the tag
// after the last building as the finish marker. With no buildings or no level row the tags stay as
// they were.
void GameView::RefreshBuildingTag() {
    const std::vector<float> buildings = SpawnEnemyModule::GetBuildingWavePositionX();
    const LevelTemplate* row = CurrentLevelRow();
    if (buildings.empty() || !row)
        return;
    const int count = static_cast<int>(buildings.size());
    const float finish = row->FinishPointPosition;
    for (int i = 0; i < BUILDING_TAG_COUNT; ++i) {
        engine::SceneObject* tag = BuildingTag(i);
        // One tag more than there are buildings is shown, for the finish: two buildings light tags
        // 0, 1 and 2 and hide 3 and 4.
        SetActive(tag, i < count + 1);
        // A level without a finish distance cannot place its buildings; they stay at the start.
        if (i < count)
            PlaceOnTrack(tag, finish > 0 ? buildings[static_cast<size_t>(i)] / finish * TRACK_LENGTH +
                                               BUILDING_TRACK_START
                                         : BUILDING_TRACK_START);
    }
    // With five or more buildings every tag is taken and there is no finish marker. Otherwise it
    // goes to -300 + 600 = 300, the right end, and turns into the boss picture when the level ends
    // with a boss.
    if (count < BUILDING_TAG_COUNT) {
        engine::SceneObject* finishTag = BuildingTag(count);
        PlaceOnTrack(finishTag, TRACK_START + TRACK_LENGTH);
        if (row->EndWaveTips == BOSS_TIPS)
            ShowSprite(finishTag, SPRITE_BOSS);
    }
}

void GameView::RefreshEndWave() {
    const LevelTemplate* row = CurrentLevelRow();
    engine::SceneObject* marker = _imgEndWave.Get();
    if (!row || !marker)
        return;
    // The end-wave progress is a fraction of the track: 0.75 puts the marker at 0.75 * 600 - 300 =
    // 150.
    PlaceOnTrack(marker, SpawnEnemyModule::GetEndWaveProgress() * TRACK_LENGTH + TRACK_START);
    ShowSprite(marker, row->EndWaveTips == HUGE_WAVE_TIPS ? SPRITE_DOT : SPRITE_BOSS);
}

void GameView::SetBuildingTagToDestroyed(int index) {
    // More buildings than tags: the extra ones have no tag to turn.
    if (index < 0 || index >= BUILDING_TAG_COUNT)
        return;
    ShowSprite(BuildingTag(index), SPRITE_CITY_DOWN);
}

void GameView::ResetBuildingTag() {
    for (int i = 0; i < BUILDING_TAG_COUNT; ++i)
        ShowSprite(BuildingTag(i), SPRITE_CITY);
}

void GameView::HurtRed() {
    engine::SceneObject* hurt = _hurt.Get();
    if (!hurt)
        return;
    hurt->SetActive(true);
    // The routine gets a Ref because the page can be torn down before the delay has passed.
    CoroutineScript::Run(HideAfter(engine::Ref<engine::SceneObject>(hurt), HURT_SECONDS),
                         "GameView.HideHurt");
}

void GameView::HideHurt() {
    SetActive(_hurt.Get(), false);
}

void GameView::DisplayWarning() {
    if (engine::SceneObject* warning = _warning.Get()) {
        warning->SetActive(true);
        CoroutineScript::Run(HideAfter(engine::Ref<engine::SceneObject>(warning), WARNING_SECONDS),
                             "GameView.HideWarning");
    }
    // Sound and music start whether or not the page has a warning object to show.
    SoundModule::PlaySound(BattleSounds::WARNING);
    SoundModule::PlayMusic(BattleSounds::BOSS_MUSIC);
}

void GameView::HideWarning() {
    SetActive(_warning.Get(), false);
}

void GameView::ShowBossHP() {
    // The slides are relative to the current position, so a repeated call must do nothing: a
    // second one would send the progress bar from 50 on to 181, out of its place.
    if (_bossShown)
        return;
    _bossShown = true;
    // The progress bar leaves upwards, from -81 to 50, where the boss bar rests.
    if (engine::RectTransform* group = _imgProgressBG.Get())
        engine::UITweens::AnchorPosY(*group, group->AnchoredPosition().y + BAR_SWAP_DISTANCE,
                                     BAR_SWAP_SECONDS);
    // The boss bar comes down from 50 to -81, the place just vacated. Its delay equals the first
    // slide's length, so the bars move one after the other and the swap takes two seconds.
    if (engine::RectTransform* group = _imgBossHPBG.Get()) {
        group->GetSceneObject()->SetActive(true);
        engine::UITweens::AnchorPosY(*group, group->AnchoredPosition().y - BAR_SWAP_DISTANCE,
                                     BAR_SWAP_SECONDS)
            .SetDelay(BAR_SWAP_SECONDS);
    }
}

void GameView::HideBossHP() {
    // Without a boss bar on show there is nothing to swap back, and the progress bar must not be
    // disturbed.
    if (!_bossShown)
        return;
    _bossShown = false;
    // The boss may fall while the bars are still swapping; a slide left alive would fight the new
    // positions.
    KillBarTweens();
    if (engine::RectTransform* group = _imgBossHPBG.Get()) {
        group->SetAnchoredPosition({PROGRESS_X, BOSS_Y});
        group->GetSceneObject()->SetActive(false);
    }
    // The target is the absolute rest height rather than a distance, so the bar returns to -81
    // from wherever the killed slide left it.
    if (engine::RectTransform* group = _imgProgressBG.Get())
        engine::UITweens::AnchorPosY(*group, PROGRESS_Y, BAR_SWAP_SECONDS);
}

void GameView::DoProgressScaling() {
    engine::RectTransform* group = _imgProgressBG.Get();
    if (!group)
        return;
    // The pulse scales the Transform, leaving the anchored position free for a slide to run at the
    // same time. InitializeProgress puts the scale back to 1 if a new battle interrupts it.
    engine::Tweens::Scale(group->GetSceneObject()->GetTransform(), PULSE_SCALE, PULSE_SECONDS)
        .SetEase(engine::EnumEase::InCubic)
        .SetLoops(PULSE_LOOPS, engine::EnumLoopType::Yoyo);
}

void GameView::DisplayMiddle(bool show) {
    if (_middle)
        _middle->GetSceneObject()->SetActive(show);
}

bool GameView::IsMiddleShown() const {
    // This reports the group's own active flag, the one DisplayMiddle sets, not whether its
    // parents are active too.
    return _middle && _middle->GetSceneObject()->ActiveSelf();
}
