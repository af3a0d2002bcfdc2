#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UIControl.h"

class SettlementView;

// The result page's buttons: take the loot once or doubled by an advert, then count the balances
// up and go home 3 seconds later; a loss without loot only has its OK button home.
class SettlementControl : public UIControl {
public:
    GAME_TYPE_KEY(SettlementControl);
    static constexpr int SETTLEMENT_MUSIC = 5157;
    static constexpr int DOUBLE_SOUND = 5055;
    static constexpr int NO_THANKS_SOUND = 5056;
    static constexpr double CLOSE_DELAY_SECONDS = 3.0;

    void InitControl(const InitParam& param) override;
    void DeinitControl() override;

    void BtnDoubleOnClick();
    void BtnNoThanksOnClick();
    void BtnFailedOKOnClick();
    engine::Routine DelayTOClose();

    // The loot went into the balances in this opening.
    bool LootTaken() const { return _lootTaken; }

private:
    void TakeLoot(bool isDouble);
    void RemoveChoiceListeners();

    SettlementView* _view = nullptr;
    engine::Ref<engine::SceneObject> _btnDouble;
    engine::Ref<engine::SceneObject> _btnNoThanks;
    engine::Ref<engine::SceneObject> _btnFailedOK;
    // An advert's reward may come after the loot was already taken the other way.
    bool _lootTaken = false;
    // Counts the openings, so an advert answer meant for an earlier one is ignored.
    int _opening = 0;
    engine::RoutineHandle _delayClose;
};
