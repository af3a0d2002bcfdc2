#pragma once
#include "framework/ui/UIControl.h"

namespace engine {
class SceneObject;
struct KeyEvent;
} // namespace engine
class BossHPChangedMessage;
class BuildingDestroyMessage;
class EndWaveStartMessage;
class GameStateEnterMessage;
class GameView;
class HideGameUIMessage;
class LevelProgressUpdateMessage;
class PlayerGetHitMessage;
class TouchData;

// The battle HUD's behaviour: it shows what the battle reports and relays the buttons — the move
// buttons to the camera rig's press flags, pause and feedback to battle control.
//
// A move button is held while anything holds it: the pointer that pressed it (until it lifts or
// slides off) or, on a desktop, one of its keys (left arrow or A, right arrow or D).
class GameControl : public UIControl {
public:
    GAME_TYPE_KEY(GameControl);
    static constexpr int BUTTON_SOUND = 5061;
    static constexpr const char* BATTLE_STATE = "GameState";

    enum class EnumMoveSide { Left = 0, Right = 1 };
    // Who holds a move button, as bits.
    static constexpr unsigned HOLD_POINTER = 1u;
    static constexpr unsigned HOLD_ARROW_KEY = 2u;
    static constexpr unsigned HOLD_LETTER_KEY = 4u;

    void InitControl(const InitParam& param) override;
    void DeinitControl() override;

    void BtnLeftOnPress(TouchData* data);
    void BtnLeftOnUp(TouchData* data);
    void BtnRightOnPress(TouchData* data);
    void BtnRightOnUp(TouchData* data);
    void BtnPauseOnClick();
    void BtnFeedBackOnClick();

    void OnPlayerGetHit(PlayerGetHitMessage* msg);
    void OnProgressChanged(LevelProgressUpdateMessage* msg);
    void OnBossHPChanged(BossHPChangedMessage* msg);
    void OnBuildingDestroyed(BuildingDestroyMessage* msg);
    void OnEnterGameState(GameStateEnterMessage* msg);
    void OnEndWaveStart(EndWaveStartMessage* msg);
    void HideUI(HideGameUIMessage* msg);

    // The one way into the rig's flags, for the pointer and the keys alike.
    void SetMoveHold(EnumMoveSide side, unsigned holder, bool held);
    // Lets go of both move buttons, whoever held them.
    void ReleaseMoves();
    int DestroyedBuilding() const { return _destroyedBuilding; }

private:
    void OnKey(const engine::KeyEvent& key);
    void ApplyMove(EnumMoveSide side);
    engine::SceneObject* MoveButton(EnumMoveSide side) const;

    GameView* _gameView = nullptr;
    engine::SceneObject* _btnPause = nullptr;
    engine::SceneObject* _btnLeft = nullptr;
    engine::SceneObject* _btnRight = nullptr;
    engine::SceneObject* _btnFeedBack = nullptr;
    int _destroyedBuilding = 0;
    unsigned _holds[2] = {0, 0};
    int _keyListener = 0;
};
