#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UIView.h"

namespace engine {
class Image;
class Transform;
class UIText;
} // namespace engine

// The level-loading page: six level stops with the player's figure on the current one and the
// chapter's two bosses on stops 3 and 6, the chapter and level label, a tip and the bar.
class LevelLoadingView : public UIView {
public:
    GAME_TYPE_KEY(LevelLoadingView);
    static constexpr int STOP_COUNT = 6;
    static constexpr int MIDWAY_BOSS_STOP = 3;
    static constexpr int END_BOSS_STOP = 6;

    void InitView(const InitParam& param) override;
    void DeinitView() override;

    void RefreshProgress(int progress);
    void SetLevelText(const std::string& text);
    void SetTipText(const std::string& text);
    // Places the figures for the level's position 1..6 in the chapter. Boss addresses may be
    // empty (no chapter row): then no boss stands on the map.
    void RefreshLevelItem(int position, std::string_view playerFigure, std::string_view midwayBoss,
                          std::string_view endBoss);

    // Asynchronous placement of a figure under pos; a failed load places nothing.
    void LoadPlayerRole(engine::Transform* pos, std::string_view assetName);
    void LoadBossAsset(engine::Ref<engine::SceneObject>& bindObj, std::string_view assetName,
                       engine::Transform* pos);

    engine::SceneObject* PlayerRole() const { return _playerRole.Get(); }
    engine::SceneObject* MidwayBoss() const { return _midwayBoss.Get(); }
    engine::SceneObject* EndBoss() const { return _endBoss.Get(); }
    engine::SceneObject* FightSmoke(int stop) const;
    // "RolePos" of stop index 0..5, null when the page lacks it.
    engine::Transform* RolePos(int stopIndex) const;

private:
    static void DestroyFigure(engine::Ref<engine::SceneObject>& figure);

    engine::Ref<engine::UIText> _textLevel;
    engine::Ref<engine::UIText> _textTips;
    engine::Ref<engine::UIText> _textProgress;
    engine::Ref<engine::Image> _imgProgress;
    engine::Ref<engine::SceneObject> _levelContent;
    engine::Ref<engine::SceneObject> _playerRole;
    engine::Ref<engine::SceneObject> _midwayBoss;
    engine::Ref<engine::SceneObject> _endBoss;
    engine::Ref<engine::SceneObject> _fightSmoke3;
    engine::Ref<engine::SceneObject> _fightSmoke6;
};
