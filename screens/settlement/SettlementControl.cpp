/*
 * Drives the result page: InitControl fills the view, picks the win or loss layout and hooks the
 * three buttons. Both loot choices end in TakeLoot, which pays once per opening, shows the
 * balances and starts the timed return to HomeState. The failure button goes there at once.
 * Doubling first needs a watched advert from the current opening.
 */
#include "screens/settlement/SettlementControl.h"

#include "battle/control/GameControlModule.h"
#include "flow/CurrencyModule.h"
#include "flow/GameStateModule.h"
#include "flow/states/HomeState.h"
#include "framework/core/CoroutineScript.h"
#include "framework/input/GameObjectButtonExtensionMethods.h"
#include "framework/sound/SoundModule.h"
#include "screens/RewardedAdvert.h"
#include "screens/settlement/SettlementView.h"

using Buttons = GameObjectButtonExtensionMethods;

void SettlementControl::InitControl(const InitParam&) {
    ++_opening;
    _lootTaken = false;
    _view = GetMvcView<SettlementView>();
    if (!_view)
        return;
    _view->RefreshCoin(CurrencyModule::GetCurrencyValue(CurrencyDefine::Coin));
    _view->RefreshDiamond(CurrencyModule::GetCurrencyValue(CurrencyDefine::Diamond));
    // Must come before ShowFailed, which reads the loot items' visibility set here to tell a loss
    // with loot from an empty one.
    _view->RefreshText();
    const EnumGameResult result = GameControlModule::GetGameResult();
    if (result == EnumGameResult::Lose)
        _view->ShowFailed();
    else if (result == EnumGameResult::Win)
        _view->ShowVictory();
    _btnDouble = _view->BtnDouble();
    _btnNoThanks = _view->BtnNoThanks();
    _btnFailedOK = _view->BtnFailedOk();
    Buttons::AddButtonClicked<SettlementControl>(_btnDouble.Get(), this,
                                                 &SettlementControl::BtnDoubleOnClick);
    Buttons::AddButtonClicked<SettlementControl>(_btnNoThanks.Get(), this,
                                                 &SettlementControl::BtnNoThanksOnClick);
    Buttons::AddButtonClicked<SettlementControl>(_btnFailedOK.Get(), this,
                                                 &SettlementControl::BtnFailedOKOnClick);
    SoundModule::PlayMusic(SETTLEMENT_MUSIC);
}

void SettlementControl::DeinitControl() {
    // May repeat the removal TakeLoot already did; it is needed when the page closes with no
    // choice made.
    RemoveChoiceListeners();
    Buttons::RemoveButtonClicked<SettlementControl>(_btnFailedOK.Get(), this,
                                                    &SettlementControl::BtnFailedOKOnClick);
    _btnDouble.Reset();
    _btnNoThanks.Reset();
    _btnFailedOK.Reset();
    // A later opening starts its own wait; this one must not send the next result home.
    _delayClose.Stop();
    _view = nullptr;
}

void SettlementControl::RemoveChoiceListeners() {
    Buttons::RemoveButtonClicked<SettlementControl>(_btnDouble.Get(), this,
                                                    &SettlementControl::BtnDoubleOnClick);
    Buttons::RemoveButtonClicked<SettlementControl>(_btnNoThanks.Get(), this,
                                                    &SettlementControl::BtnNoThanksOnClick);
}

void SettlementControl::BtnDoubleOnClick() {
    SoundModule::PlayUISound(DOUBLE_SOUND);
    // Copied now to compare later: tapped in opening 2 and answered in opening 3, the advert pays
    // nothing here.
    const int opening = _opening;
    RewardedAdvert::Show(RewardedAdvert::DOUBLE_REWARD, [this, opening](bool watched) {
        if (watched && opening == _opening && _view)
            TakeLoot(true);
    });
}

void SettlementControl::BtnNoThanksOnClick() {
    SoundModule::PlayUISound(NO_THANKS_SOUND);
    TakeLoot(false);
}

void SettlementControl::BtnFailedOKOnClick() {
    GameStateModule::ChangeState<HomeState>();
}

void SettlementControl::TakeLoot(bool isDouble) {
    // Stops a second payout, as when the plain loot is taken while an advert's answer is still
    // pending.
    if (_lootTaken || !_view)
        return;
    _lootTaken = true;
    RemoveChoiceListeners();
    _view->SetChoicesEnabled(false);
    // Stored before ShowBottom, which reads the new balances as the targets of its count.
    CurrencyModule::StoreLoot(GameControlModule::LevelReward(), isDouble);
    if (isDouble)
        _view->DoubleHappy();
    _view->ShowBottom();
    _delayClose = CoroutineScript::Run(DelayTOClose(), "SettlementControl.DelayTOClose");
}

engine::Routine SettlementControl::DelayTOClose() {
    // The view's count has a delay of 1 second and a length of 1, so the final balances stay for
    // about 1 of these 3 seconds.
    co_await engine::WaitSeconds{CLOSE_DELAY_SECONDS};
    GameStateModule::ChangeState<HomeState>();
}
