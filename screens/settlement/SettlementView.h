#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UIView.h"

namespace engine {
class Image;
class UIText;
} // namespace engine

// The result page: the title, the level's loot with its two choices (take it, or double it by an
// advert), the victory figure, the balances that count up at the bottom, and the failure panel
// with the role's sad picture for a loss that earned nothing.
class SettlementView : public UIView {
public:
    GAME_TYPE_KEY(SettlementView);
    static constexpr const char* VICTORY_TITLE_KEY = "Victory_Title";
    static constexpr const char* FAILED_TITLE_KEY = "Failed_Title";
    static constexpr const char* GET_TEXT_KEY = "Settlement_Get";
    static constexpr const char* DOUBLE_TEXT_KEY = "Settlement_Double";
    static constexpr const char* NO_THANKS_TEXT_KEY = "Settlement_NoThanks";
    static constexpr const char* OK_TEXT_KEY = "Common_OK";
    static constexpr int BALANCE_COUNT_SOUND = 5161;
    static constexpr float BALANCE_COUNT_SECONDS = 1.0f;
    static constexpr float BALANCE_COUNT_DELAY = 1.0f;

    void InitView(const InitParam& param) override;
    void DeinitView() override;

    void RefreshCoin(int value);
    void RefreshDiamond(int value);
    // The title for the result, and the loot items: each shown exactly when the loot holds it.
    void RefreshText();
    void ShowVictory();
    void ShowFailed();
    void RefreshImg();
    void ShowBottom();
    // The doubled loot, as plain numbers.
    void DoubleHappy();
    // Once the loot is taken the two choices stay in view but look spent.
    void SetChoicesEnabled(bool enabled);

    engine::SceneObject* BtnDouble() const { return _btnDouble.Get(); }
    engine::SceneObject* BtnNoThanks() const { return _btnNoThanks.Get(); }
    engine::SceneObject* BtnFailedOk() const { return _btnFailedOk.Get(); }
    int Coin() const { return coin; }
    int Diamond() const { return diamond; }

private:
    static void SetText(const engine::Ref<engine::UIText>& text, const std::string& value);
    static void Show(const engine::Ref<engine::SceneObject>& object, bool state);
    bool Shown(const engine::Ref<engine::SceneObject>& object) const;

    engine::Ref<engine::UIText> _textTitle;
    engine::Ref<engine::UIText> _getText;
    engine::Ref<engine::SceneObject> _coinItem;
    engine::Ref<engine::UIText> _textCoin;
    engine::Ref<engine::SceneObject> _diamondItem;
    engine::Ref<engine::UIText> _textDiamond;
    engine::Ref<engine::SceneObject> _btnDouble;
    engine::Ref<engine::SceneObject> _btnNoThanks;
    engine::Ref<engine::SceneObject> _failedAll;
    engine::Ref<engine::SceneObject> _btnFailedOk;
    engine::Ref<engine::Image> _imgFailed;
    engine::Ref<engine::SceneObject> _failedBG;
    engine::Ref<engine::SceneObject> _victoryModel;
    engine::Ref<engine::SceneObject> _bottomArea;
    engine::Ref<engine::UIText> _coinText;
    engine::Ref<engine::UIText> _gemText;
    engine::Ref<engine::SceneObject> _coinIcon;
    engine::Ref<engine::SceneObject> _gemIcon;

    int coin = 0;
    int diamond = 0;
    int _oldcoin = 0;
    int _oldgem = 0;
};
