/*
 * Runs the revive offer from opening to answer. InitControl pauses the music, fills the view and
 * hooks both buttons. Giving up changes to SettlementState, while a watched advert leads to
 * Revive, which resumes the music and revives the player. DeinitControl unhooks the buttons and
 * clears _view, which also stops a late advert answer.
 */
#include "screens/settlement/ReviveControl.h"

#include <string>

#include "battle/control/GameControlModule.h"
#include "battle/world/GreyedOutEffect.h"
#include "flow/GameStateModule.h"
#include "flow/states/SettlementState.h"
#include "framework/core/GameTrack.h"
#include "framework/input/GameObjectButtonExtensionMethods.h"
#include "framework/sound/Audio.h"
#include "framework/sound/SoundModule.h"
#include "framework/ui/UIModule.h"
#include "screens/RewardedAdvert.h"
#include "screens/settlement/ReviveUI.h"
#include "screens/settlement/ReviveView.h"

using Buttons = GameObjectButtonExtensionMethods;

void ReviveControl::InitControl(const InitParam&) {
    // Counted before the view check, so even an opening without a view outdates earlier advert
    // answers.
    ++_opening;
    _view = GetMvcView<ReviveView>();
    SoundModule::PauseByCatagory(Audio::AudioType::Music);
    SoundModule::PlayUISound(OPEN_SOUND);
    if (!_view)
        return;
    _view->RefreshView();
    _btnCancel = _view->BtnCancel();
    _btnAD = _view->BtnAD();
    Buttons::AddButtonClicked<ReviveControl>(_btnCancel.Get(), this, &ReviveControl::BtnCancelOnClick);
    Buttons::AddButtonClicked<ReviveControl>(_btnAD.Get(), this, &ReviveControl::BtnADOnClick);
}

void ReviveControl::DeinitControl() {
    // Mirrors the pairs added in InitControl, and must run before the Refs are reset, since the
    // buttons are reached through them.
    Buttons::RemoveButtonClicked<ReviveControl>(_btnCancel.Get(), this, &ReviveControl::BtnCancelOnClick);
    Buttons::RemoveButtonClicked<ReviveControl>(_btnAD.Get(), this, &ReviveControl::BtnADOnClick);
    _btnCancel.Reset();
    _btnAD.Reset();
    _view = nullptr;
}

void ReviveControl::BtnCancelOnClick() {
    SoundModule::PlayUISound(CANCEL_SOUND);
    GameStateModule::ChangeState<SettlementState>();
    UIModule::Close<ReviveUI>();
    GameTrack::Track(RETRY_EVENT, {{RETRY_STATUS, std::string("NO")}});
}

void ReviveControl::BtnADOnClick() {
    SoundModule::PlayUISound(WATCH_SOUND);
    // Copied by value for the callback: asked in opening 1 and answered in opening 2, the numbers
    // differ and the answer is dropped.
    const int opening = _opening;
    RewardedAdvert::Show(RewardedAdvert::REVIVE_PLAYER, [this, opening](bool watched) {
        // An answer after the offer closed (given up, or the battle left) must not revive.
        if (watched && opening == _opening && _view)
            Revive();
    });
}

void ReviveControl::Revive() {
    SoundModule::ResumeByCatagory(Audio::AudioType::Music);
    GameControlModule::RevivePlayer();
    GreyedOutEffect::SetLuminosityAmount(0);
    UIModule::Close<ReviveUI>();
    GameTrack::Track(RETRY_EVENT, {{RETRY_STATUS, std::string("YES")}});
}
