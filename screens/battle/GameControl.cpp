/*
 * Connects the battle screen's buttons, keys and game messages to GameView and the player's
 * movement. InitControl fills the view and hooks everything up; DeinitControl takes the same hooks
 * off again. Touches and keys meet in SetMoveHold, which records who holds each side and passes
 * the result to MoveController through ApplyMove. Messages from the player, battle, game state and
 * UI buses go the other way, refreshing health, progress, the boss bar and building tags. The
 * handlers do nothing without a view.
 */
#include "screens/battle/GameControl.h"

#include <SDL_keycode.h>

#include "battle/control/BattleMessages.h"
#include "battle/control/EnumBattleType.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerMessages.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/EndWaveStartMessage.h"
#include "battle/world/MoveController.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyEvent.h"
#include "flow/GameStateModule.h"
#include "flow/states/GameStateEnterMessage.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LevelTemplate.h"
#include "framework/input/GameObjectButtonExtensionMethods.h"
#include "framework/input/GameObjectTouchExtensionMethods.h"
#include "framework/sound/Audio.h"
#include "framework/sound/SoundModule.h"
#include "framework/ui/HideGameUIMessage.h"
#include "framework/ui/UIModule.h"
#include "screens/battle/GameView.h"
#include "screens/dialogs/CriticUI.h"
#include "screens/setting/SettingUI.h"

void GameControl::InitControl(const InitParam&) {
    // Each opening starts from zero: a leftover count would mark the wrong building tag, and a
    // leftover hold would keep a side pressed.
    _destroyedBuilding = 0;
    _holds[0] = _holds[1] = 0;
    _gameView = GetMvcView<GameView>();
    if (!_gameView)
        return;
    _btnPause = _gameView->BtnPause();
    _btnLeft = _gameView->BtnLeft();
    _btnRight = _gameView->BtnRight();
    _btnFeedBack = _gameView->BtnFeedBack();

    _gameView->RefreshLevel();
    _gameView->RefreshWarningText();
    // Shows full health until the first PlayerGetHitMessage brings the current value.
    _gameView->RefreshHealth(PlayerModule::PlayerHealthLimit());
    _gameView->RefreshProgress(0);
    _gameView->InitializeProgress();
    _gameView->InitializeSkill();

    GameObjectTouchExtensionMethods::AddTouchDown(_btnLeft, TouchHandle(this, &GameControl::BtnLeftOnPress));
    GameObjectTouchExtensionMethods::AddTouchUp(_btnLeft, TouchHandle(this, &GameControl::BtnLeftOnUp));
    GameObjectTouchExtensionMethods::AddTouchDown(_btnRight,
                                                  TouchHandle(this, &GameControl::BtnRightOnPress));
    GameObjectTouchExtensionMethods::AddTouchUp(_btnRight, TouchHandle(this, &GameControl::BtnRightOnUp));
    // A finger that slides off a move button lets go of it, as lifting would.
    GameObjectTouchExtensionMethods::AddTouchLeave(_btnLeft, TouchHandle(this, &GameControl::BtnLeftOnUp));
    GameObjectTouchExtensionMethods::AddTouchLeave(_btnRight, TouchHandle(this, &GameControl::BtnRightOnUp));
    GameObjectButtonExtensionMethods::AddButtonClicked<GameControl>(_btnPause, this,
                                                                    &GameControl::BtnPauseOnClick);
    GameObjectButtonExtensionMethods::AddButtonClicked<GameControl>(_btnFeedBack, this,
                                                                    &GameControl::BtnFeedBackOnClick);
    // The lambda captures this, so it has to be removed before the control goes away. It cannot be
    // rebuilt for removal as the touch handles can, hence the stored id; 0 means no listener.
    if (engine::Input* input = engine::Input::Instance())
        _keyListener = input->AddKeyListener([this](const engine::KeyEvent& key) { OnKey(key); });

    // Every listener added here needs its counterpart in DeinitControl, on the same bus with the
    // same method.
    PlayerModule::AddMsgListener<PlayerGetHitMessage>(this, &GameControl::OnPlayerGetHit);
    GameControlModule::AddMsgListener<LevelProgressUpdateMessage>(this, &GameControl::OnProgressChanged);
    GameControlModule::AddMsgListener<BossHPChangedMessage>(this, &GameControl::OnBossHPChanged);
    GameControlModule::AddMsgListener<BuildingDestroyMessage>(this, &GameControl::OnBuildingDestroyed);
    GameStateModule::AddMsgListener<GameStateEnterMessage>(this, &GameControl::OnEnterGameState);
    UIModule::AddMsgListener<EndWaveStartMessage>(this, &GameControl::OnEndWaveStart);
    UIModule::AddMsgListener<HideGameUIMessage>(this, &GameControl::HideUI);
}

// A null _gameView means InitControl stopped before hooking anything, or this has already run, so
// there is nothing to take off.
void GameControl::DeinitControl() {
    UIControl::DeinitControl();
    if (!_gameView)
        return;
    // Done while the hold bits are still set; otherwise the move controller would keep a side
    // pressed after the buttons have gone.
    ReleaseMoves();
    GameObjectTouchExtensionMethods::RemoveTouchDown(_btnLeft,
                                                     TouchHandle(this, &GameControl::BtnLeftOnPress));
    GameObjectTouchExtensionMethods::RemoveTouchUp(_btnLeft, TouchHandle(this, &GameControl::BtnLeftOnUp));
    GameObjectTouchExtensionMethods::RemoveTouchDown(_btnRight,
                                                     TouchHandle(this, &GameControl::BtnRightOnPress));
    GameObjectTouchExtensionMethods::RemoveTouchUp(_btnRight, TouchHandle(this, &GameControl::BtnRightOnUp));
    GameObjectTouchExtensionMethods::RemoveTouchLeave(_btnLeft, TouchHandle(this, &GameControl::BtnLeftOnUp));
    GameObjectTouchExtensionMethods::RemoveTouchLeave(_btnRight,
                                                      TouchHandle(this, &GameControl::BtnRightOnUp));
    GameObjectButtonExtensionMethods::RemoveButtonClicked<GameControl>(_btnPause, this,
                                                                       &GameControl::BtnPauseOnClick);
    GameObjectButtonExtensionMethods::RemoveButtonClicked<GameControl>(_btnFeedBack, this,
                                                                       &GameControl::BtnFeedBackOnClick);
    if (engine::Input* input = engine::Input::Instance(); input && _keyListener)
        input->RemoveListener(_keyListener);
    _keyListener = 0;

    PlayerModule::RemoveMsgListener<PlayerGetHitMessage>(this, &GameControl::OnPlayerGetHit);
    GameControlModule::RemoveMsgListener<LevelProgressUpdateMessage>(this, &GameControl::OnProgressChanged);
    GameControlModule::RemoveMsgListener<BossHPChangedMessage>(this, &GameControl::OnBossHPChanged);
    GameControlModule::RemoveMsgListener<BuildingDestroyMessage>(this, &GameControl::OnBuildingDestroyed);
    GameStateModule::RemoveMsgListener<GameStateEnterMessage>(this, &GameControl::OnEnterGameState);
    UIModule::RemoveMsgListener<EndWaveStartMessage>(this, &GameControl::OnEndWaveStart);
    UIModule::RemoveMsgListener<HideGameUIMessage>(this, &GameControl::HideUI);
    _gameView = nullptr;
    _btnPause = _btnLeft = _btnRight = _btnFeedBack = nullptr;
}

engine::SceneObject* GameControl::MoveButton(EnumMoveSide side) const {
    return side == EnumMoveSide::Left ? _btnLeft : _btnRight;
}

// Each side has a set of bits, one per kind of holder, and stays pressed while any is set. With a
// finger and the arrow key both on Left, lifting the finger clears HOLD_POINTER, but
// HOLD_ARROW_KEY remains and the player keeps moving. Clearing a bit that is not set changes
// nothing, so a touch leave followed by a touch up is harmless.
void GameControl::SetMoveHold(EnumMoveSide side, unsigned holder, bool held) {
    unsigned& holds = _holds[static_cast<int>(side)];
    holds = held ? holds | holder : holds & ~holder;
    ApplyMove(side);
}

// Without a move controller the bits are kept but not passed on; they reach it at the next change
// on that side.
void GameControl::ApplyMove(EnumMoveSide side) {
    MoveController* rig = MoveController::Instance();
    if (!rig)
        return;
    const bool pressed = _holds[static_cast<int>(side)] != 0;
    if (side == EnumMoveSide::Left)
        rig->SetPressLeft(pressed);
    else
        rig->SetPressRight(pressed);
}

// Drops all holders of a side at once and tells the move controller only about sides that were
// held. A key still down afterwards does not count again until it is released and pressed anew,
// since OnKey ignores repeats.
void GameControl::ReleaseMoves() {
    for (EnumMoveSide side : {EnumMoveSide::Left, EnumMoveSide::Right})
        if (_holds[static_cast<int>(side)] != 0) {
            _holds[static_cast<int>(side)] = 0;
            ApplyMove(side);
        }
}

void GameControl::BtnLeftOnPress(TouchData*) {
    SetMoveHold(EnumMoveSide::Left, HOLD_POINTER, true);
}

void GameControl::BtnLeftOnUp(TouchData*) {
    SetMoveHold(EnumMoveSide::Left, HOLD_POINTER, false);
}

void GameControl::BtnRightOnPress(TouchData*) {
    SetMoveHold(EnumMoveSide::Right, HOLD_POINTER, true);
}

void GameControl::BtnRightOnUp(TouchData*) {
    SetMoveHold(EnumMoveSide::Right, HOLD_POINTER, false);
}

void GameControl::OnKey(const engine::KeyEvent& key) {
    // Repeats add nothing to a hold, and after ReleaseMoves they would press the side again.
    if (key.repeat || key.type == engine::EnumKeyEventType::Undefined)
        return;
    const bool left = key.key == SDLK_LEFT || key.key == SDLK_a;
    const bool right = key.key == SDLK_RIGHT || key.key == SDLK_d;
    if (!left && !right)
        return;
    const EnumMoveSide side = left ? EnumMoveSide::Left : EnumMoveSide::Right;
    // Arrow and letter have separate bits, so with Left and A both down, releasing A leaves the
    // side held.
    const unsigned holder = key.key == SDLK_LEFT || key.key == SDLK_RIGHT ? HOLD_ARROW_KEY : HOLD_LETTER_KEY;
    const bool down = key.type == engine::EnumKeyEventType::Down;
    // A key presses only a button the player could press: not while a cut-scene hides them.
    engine::SceneObject* button = MoveButton(side);
    // Only presses are checked. A release must get through even when the button is hidden, or its
    // bit would stay set.
    if (down && (!button || !button->ActiveInHierarchy()))
        return;
    SetMoveHold(side, holder, down);
}

// Pauses the music as well as the game, which the feedback button does not.
void GameControl::BtnPauseOnClick() {
    SoundModule::PlayUISound(BUTTON_SOUND);
    SoundModule::PauseByCatagory(Audio::AudioType::Music);
    GameControlModule::PauseGame();
    UIModule::Open<SettingUI>();
}

void GameControl::BtnFeedBackOnClick() {
    SoundModule::PlayUISound(BUTTON_SOUND);
    GameControlModule::PauseGame();
    UIModule::Open<CriticUI>();
}

void GameControl::OnPlayerGetHit(PlayerGetHitMessage* msg) {
    if (!_gameView || !msg)
        return;
    // Health is refreshed even when no damage was done; the red flash needs a DamagePoint above 0.
    _gameView->RefreshHealth(msg->CurrentHP);
    if (msg->DamagePoint > 0)
        _gameView->HurtRed();
}

void GameControl::OnProgressChanged(LevelProgressUpdateMessage* msg) {
    if (!_gameView || !msg)
        return;
    // A total of 0 shows as no progress instead of dividing by zero.
    _gameView->RefreshProgress(msg->TotalTarget > 0 ? msg->FinishTarget / msg->TotalTarget : 0);
}

void GameControl::OnBossHPChanged(BossHPChangedMessage* msg) {
    if (!_gameView || !msg)
        return;
    // 300 of 1200 gives 0.25 and shows the bar; 0 of 1200 gives 0 and hides it. A total of 0
    // counts as no boss. The ratio is set first, so a bar that appears already has its fill.
    const float ratio =
        msg->TotalHP > 0 ? static_cast<float>(msg->CurrentHP) / static_cast<float>(msg->TotalHP) : 0;
    _gameView->RefreshBossHP(ratio);
    // The bar stands while a boss lives: one that appears unannounced brings it, a fallen one takes it away.
    if (msg->CurrentHP > 0 && msg->TotalHP > 0)
        _gameView->ShowBossHP();
    else
        _gameView->HideBossHP();
}

void GameControl::OnBuildingDestroyed(BuildingDestroyMessage*) {
    if (!_gameView)
        return;
    // Tags are marked in the order of destruction, whichever building fell: the first marks tag 0,
    // the second tag 1.
    _gameView->SetBuildingTagToDestroyed(_destroyedBuilding);
    ++_destroyedBuilding;
}

void GameControl::OnEnterGameState(GameStateEnterMessage* msg) {
    // Other states send this message too; only entering the battle state sets up the display.
    if (!_gameView || !msg || msg->EnterStateName != BATTLE_STATE)
        return;
    const EnumBattleType type = GameControlModule::CurrentBattleType();
    // Air shows the flag and Ground the building tags. Any other type shows neither and still
    // refreshes the end wave below.
    _gameView->SetActiveFlag(type == EnumBattleType::Air);
    _gameView->SetActiveBuildingTag(type == EnumBattleType::Ground);
    if (type == EnumBattleType::Ground)
        _gameView->RefreshBuildingTag();
    else
        _gameView->RefreshEndWave();
}

void GameControl::OnEndWaveStart(EndWaveStartMessage*) {
    if (!_gameView)
        return;
    // Shown before the level lookup, so a level without a row still gets its warning.
    _gameView->DisplayWarning();
    const LevelTemplate* row = LevelConfig::GetDataByKey(GameControlModule::GetCurrenLevel());
    if (!row)
        return;
    // The row's tip text selects the display: the boss text brings up the boss bar, anything else
    // scales the progress display.
    if (row->EndWaveTips == GameView::BOSS_TIPS)
        _gameView->ShowBossHP();
    else
        _gameView->DoProgressScaling();
}

void GameControl::HideUI(HideGameUIMessage* msg) {
    if (!_gameView || !msg)
        return;
    // The message comes for both ends of the cut-scene: IsStart true hides the middle part, false
    // brings it back. Holds dropped at the start are not restored at the end.
    _gameView->DisplayMiddle(!msg->IsStart);
    // Hidden buttons cannot be let go of; nothing may stay held through the cut-scene.
    if (msg->IsStart)
        ReleaseMoves();
}
