#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/ui/UIView.h"
#include "screens/battle/GameSkillItem.h"

// The battle HUD's widgets: level title, health count, the level progress bar with its markers,
// the boss health bar, two skill buttons, the move, pause and feedback buttons, the hurt flash
// and the end-wave warning.
class GameView : public UIView {
public:
    GAME_TYPE_KEY(GameView);
    static constexpr int BUILDING_TAG_COUNT = 5;
    // Where the two bar groups rest: the progress bar in view, the boss bar just above the screen.
    static constexpr float PROGRESS_X = 139;
    static constexpr float PROGRESS_Y = -81;
    static constexpr float BOSS_Y = 50;
    // How far the bars slide when they swap, and how long.
    static constexpr float BAR_SWAP_DISTANCE = 131;
    static constexpr float BAR_SWAP_SECONDS = 1;
    // The marker track: the progress group's local x from -300 (start) to 300 (finish).
    static constexpr float TRACK_LENGTH = 600;
    static constexpr float TRACK_START = -300;
    static constexpr float BUILDING_TRACK_START = -298.8f;
    static constexpr float FOLLOWER_OFFSET = 5;
    static constexpr float WARNING_SECONDS = 3;
    static constexpr float HURT_SECONDS = 0.8f;
    static constexpr float PULSE_SCALE = 0.7f;
    static constexpr float PULSE_SECONDS = 0.5f;
    static constexpr int PULSE_LOOPS = 6;
    static constexpr int HUGE_WAVE_TIPS = 1;
    static constexpr int BOSS_TIPS = 2;

    void InitView(const InitParam& param) override;
    void DeinitView() override;

    void RefreshLevel();
    void RefreshWarningText();
    void RefreshHealth(int value);
    void RefreshProgress(float value);
    void InitializeProgress();
    void InitializeSkill();
    void SetActiveFlag(bool active);
    void SetActiveBuildingTag(bool active);
    void RefreshBuildingTag();
    void RefreshEndWave();
    void SetBuildingTagToDestroyed(int index);
    void HurtRed();
    void RefreshBossHP(float value);
    void DisplayWarning();
    void ShowBossHP();
    // The boss fell: its bar goes and the progress bar comes back.
    void HideBossHP();
    void DoProgressScaling();
    void DisplayMiddle(bool show);
    void HideHurt();
    void ResetBuildingTag();
    void HideWarning();

    engine::SceneObject* BtnPause() const { return _btnPause.Get(); }
    engine::SceneObject* BtnLeft() const { return _btnLeft.Get(); }
    engine::SceneObject* BtnRight() const { return _btnRight.Get(); }
    engine::SceneObject* BtnFeedBack() const { return _btnFeedBack.Get(); }

    // What the HUD shows, for its tests and tools.
    GameSkillItem* SkillItem(int index) const;
    float ProgressFill() const;
    float BossHPFill() const;
    bool IsBossHPShown() const { return _bossShown; }
    engine::RectTransform* ProgressGroup() const { return _imgProgressBG.Get(); }
    engine::RectTransform* BossGroup() const { return _imgBossHPBG.Get(); }
    engine::RectTransform* Follower() const { return _followerImage.Get(); }
    engine::RectTransform* BossFollower() const { return _bossfollower.Get(); }
    engine::SceneObject* BuildingTag(int index) const;
    engine::SceneObject* EndWaveMarker() const { return _imgEndWave.Get(); }
    engine::SceneObject* Warning() const { return _warning.Get(); }
    engine::SceneObject* Hurt() const { return _hurt.Get(); }
    engine::UIText* HealthText() const { return _textHealth.Get(); }
    engine::UIText* LevelText() const { return _textLevel.Get(); }
    engine::UIText* WarningText() const { return _warningText.Get(); }
    bool IsMiddleShown() const;
    float OriginalWidth() const { return _originalWidth; }
    float BossWidth() const { return _bossWidth; }

private:
    void KillBarTweens();

    engine::Ref<engine::SceneObject> _btnPause;
    engine::Ref<engine::SceneObject> _btnLeft;
    engine::Ref<engine::SceneObject> _btnRight;
    engine::Ref<engine::SceneObject> _btnFeedBack;
    engine::Ref<engine::RectTransform> _imgProgressBG;
    engine::Ref<engine::RectTransform> _imgBossHPBG;
    engine::Ref<engine::UIText> _textHealth;
    engine::Ref<engine::UIText> _textLevel;
    engine::Ref<engine::Image> _imgProgress;
    engine::Ref<engine::Image> _imgBossHP;
    engine::Ref<engine::SceneObject> _warning;
    engine::Ref<engine::UIText> _warningText;
    engine::Ref<GameSkillItem> _skill1;
    engine::Ref<GameSkillItem> _skill2;
    engine::Ref<engine::SceneObject> _imgFlag;
    engine::Ref<engine::SceneObject> _imgEndWave;
    engine::Ref<engine::SceneObject> _buildingTags;
    engine::Ref<engine::RectTransform> _followerImage;
    engine::Ref<engine::RectTransform> _bossfollower;
    engine::Ref<engine::SceneObject> _hurt;
    float _originalWidth = 0;
    float _bossWidth = 0;
    bool _bossShown = false;
};
