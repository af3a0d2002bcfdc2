/*
 * Finds the result page's objects by path and switches between a reward layout and a failure
 * panel. InitView also records the balances before the loot is stored; RefreshText then shows the
 * loot, and ShowVictory or ShowFailed settles the layout. Once the loot is in the balances,
 * ShowBottom counts from the recorded amounts to the new ones. Parts the page lacks leave empty
 * Refs, which SetText, Show and Shown accept.
 */
#include "screens/settlement/SettlementView.h"

#include <string>

#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerModule.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/CurrencyModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/RoleTemplate.h"
#include "framework/sound/SoundModule.h"
#include "framework/ui/AnimationUtil.h"
#include "framework/ui/Localization.h"
#include "framework/ui/LocalizationFormat.h"
#include "framework/ui/UIAtlasCache.h"

namespace {
// A null parent gives null, so a missing area leaves its Refs empty instead of breaking InitView.
engine::SceneObject* Child(engine::Transform* parent, const char* path) {
    return parent ? parent->GetSceneObject()->Find(path) : nullptr;
}
// Folds two misses, no object and no such component, into one null for the caller to test.
template <class T> T* ComponentAt(engine::Transform* parent, const char* path) {
    engine::SceneObject* object = Child(parent, path);
    return object ? object->GetComponent<T>() : nullptr;
}
void Label(engine::Transform* parent, const char* path, const char* key) {
    if (auto* text = ComponentAt<engine::UIText>(parent, path))
        text->SetText(Localization::GetLocalizedContent(key));
}
// A currency the loot lacks counts as 0, so a refresh leaves no amount from an earlier level.
int Amount(const GameControlModule::LootMap& loot, CurrencyDefine currency) {
    const auto found = loot.find(currency);
    return found == loot.end() ? 0 : found->second;
}
} // namespace

void SettlementView::InitView(const InitParam& param) {
    UIView::InitView(param);
    _textTitle = ComponentAt<engine::UIText>(_middle, "TextTitle");
    _getText = ComponentAt<engine::UIText>(_middle, "GetText");
    _coinItem = Child(_middle, "RewardContent/CoinReward");
    _textCoin = ComponentAt<engine::UIText>(_middle, "RewardContent/CoinReward/TextCoin");
    _diamondItem = Child(_middle, "RewardContent/DiamondReward");
    _textDiamond = ComponentAt<engine::UIText>(_middle, "RewardContent/DiamondReward/TextDiamond");
    _btnDouble = Child(_middle, "BtnDouble");
    _btnNoThanks = Child(_middle, "BtnNoThanks");
    _failedAll = Child(_middle, "Fail");
    _btnFailedOk = Child(_middle, "Fail/BtnOk");
    _imgFailed = ComponentAt<engine::Image>(_middle, "Fail/SadRole");
    // Sits under _content, unlike the panel's other parts under _middle, so it needs its own Show
    // call beside _failedAll.
    _failedBG = Child(_content, "FailIMG");
    _victoryModel = Child(_middle, "VictoryModel");
    _bottomArea = _bottom ? _bottom->GetSceneObject() : nullptr;
    _coinText = ComponentAt<engine::UIText>(_bottom, "TextCoin");
    _gemText = ComponentAt<engine::UIText>(_bottom, "TextDiamond");
    _coinIcon = Child(_bottom, "Coin");
    _gemIcon = Child(_bottom, "Gem");
    Label(_middle, "GetText", GET_TEXT_KEY);
    Label(_middle, "BtnDouble/Text", DOUBLE_TEXT_KEY);
    Label(_middle, "BtnNoThanks/Text", NO_THANKS_TEXT_KEY);
    Label(_middle, "Fail/FailTitle", FAILED_TITLE_KEY);
    Label(_middle, "Fail/BtnOk/Text", OK_TEXT_KEY);

    // Must be read before the loot is stored, as ShowBottom starts its count here. With 100 coins
    // now and 150 after storing, the text runs from 100 to 150.
    _oldcoin = CurrencyModule::GetCurrencyValue(CurrencyDefine::Coin);
    _oldgem = CurrencyModule::GetCurrencyValue(CurrencyDefine::Diamond);
    // Undoes what an earlier opening may have left: hidden or spent choices, a shown bottom area
    // or a shown failure panel.
    Show(_btnNoThanks, true);
    Show(_btnDouble, true);
    SetChoicesEnabled(true);
    Show(_bottomArea, false);
    Show(_failedAll, false);
    Show(_failedBG, false);
}

void SettlementView::DeinitView() {
    _textTitle.Reset();
    _getText.Reset();
    _coinItem.Reset();
    _textCoin.Reset();
    _diamondItem.Reset();
    _textDiamond.Reset();
    _btnDouble.Reset();
    _btnNoThanks.Reset();
    _failedAll.Reset();
    _btnFailedOk.Reset();
    _imgFailed.Reset();
    _failedBG.Reset();
    _victoryModel.Reset();
    _bottomArea.Reset();
    _coinText.Reset();
    _gemText.Reset();
    _coinIcon.Reset();
    _gemIcon.Reset();
}

void SettlementView::SetText(const engine::Ref<engine::UIText>& text, const std::string& value) {
    if (engine::UIText* label = text.Get())
        label->SetText(value);
}

void SettlementView::Show(const engine::Ref<engine::SceneObject>& object, bool state) {
    if (engine::SceneObject* target = object.Get())
        target->SetActive(state);
}

// A missing object counts as hidden, so ShowFailed treats a loot item the page lacks like one
// without loot.
bool SettlementView::Shown(const engine::Ref<engine::SceneObject>& object) const {
    const engine::SceneObject* target = object.Get();
    return target && target->ActiveSelf();
}

void SettlementView::RefreshCoin(int value) {
    SetText(_coinText, LocalizationFormat::Format("{0}", value));
}

void SettlementView::RefreshDiamond(int value) {
    SetText(_gemText, LocalizationFormat::Format("{0}", value));
}

void SettlementView::RefreshText() {
    // A result other than Win takes the failure title; the layout is chosen apart from this, by
    // the control.
    const bool win = GameControlModule::GetGameResult() == EnumGameResult::Win;
    SetText(_textTitle, Localization::GetLocalizedContent(win ? VICTORY_TITLE_KEY : FAILED_TITLE_KEY));
    const GameControlModule::LootMap& loot = GameControlModule::LevelReward();
    Show(_coinItem, loot.contains(CurrencyDefine::Coin));
    Show(_diamondItem, loot.contains(CurrencyDefine::Diamond));
    // Kept undoubled after the loot is taken, because DoubleHappy works its numbers out from them.
    coin = Amount(loot, CurrencyDefine::Coin);
    diamond = Amount(loot, CurrencyDefine::Diamond);
    SetText(_textCoin, LocalizationFormat::Format("x{0}", coin));
    SetText(_textDiamond, LocalizationFormat::Format("x{0}", diamond));
}

// Switches on the same parts ShowFailed switches off, so a part added to one list belongs in the
// other too.
void SettlementView::ShowVictory() {
    for (const engine::Ref<engine::SceneObject>* object :
         {&_btnDouble, &_btnNoThanks, &_coinItem, &_diamondItem, &_victoryModel})
        Show(*object, true);
    if (engine::UIText* text = _getText.Get())
        text->GetSceneObject()->SetActive(true);
    if (engine::UIText* text = _textTitle.Get())
        text->GetSceneObject()->SetActive(true);
}

// With 30 coins in the loot, RefreshText has left the coin item shown, so this returns and the
// failure title stays above the rewards. With no coins or diamonds both items are hidden and the
// panel replaces the layout.
void SettlementView::ShowFailed() {
    // A loss that still earned loot keeps the reward layout and its two choices.
    if (Shown(_coinItem) || Shown(_diamondItem))
        return;
    for (const engine::Ref<engine::SceneObject>* object :
         {&_btnDouble, &_btnNoThanks, &_coinItem, &_diamondItem, &_victoryModel})
        Show(*object, false);
    // The Ref holds the text component, not its object, so Show cannot take it and the object is
    // reached through the component.
    if (engine::UIText* text = _getText.Get())
        text->GetSceneObject()->SetActive(false);
    if (engine::UIText* text = _textTitle.Get())
        text->GetSceneObject()->SetActive(false);
    RefreshImg();
    Show(_failedAll, true);
    Show(_failedBG, true);
}

// Without a role row or an image, the panel keeps the picture it has.
void SettlementView::RefreshImg() {
    const RoleTemplate* role = RoleConfig::GetDataByKey(PlayerModule::PlayerRoleID());
    if (role && _imgFailed)
        UIAtlasCache::SetSprite(_imgFailed.Get(), UIAtlasCache::AtlasType::Role, role->FailedImage);
}

// Call only after the loot is stored: the targets are the live balances, so an earlier call would
// count from the old amount to the same amount.
void SettlementView::ShowBottom() {
    Show(_bottomArea, true);
    SoundModule::PlayUISound(BALANCE_COUNT_SOUND);
    AnimationUtil::UIViewTextValue(_coinText.Get(), static_cast<float>(_oldcoin),
                                   static_cast<float>(CurrencyModule::GetCurrencyValue(CurrencyDefine::Coin)),
                                   BALANCE_COUNT_SECONDS, BALANCE_COUNT_DELAY);
    AnimationUtil::UIViewTextValue(
        _gemText.Get(), static_cast<float>(_oldgem),
        static_cast<float>(CurrencyModule::GetCurrencyValue(CurrencyDefine::Diamond)), BALANCE_COUNT_SECONDS,
        BALANCE_COUNT_DELAY);
}

// Changes the texts only, not the stored amounts or the balances: a coin of 50 goes from x50 to
// 100.
void SettlementView::DoubleHappy() {
    // The 2LL widens the product past int: 1500000000 gives 3000000000, above the int limit of
    // 2147483647.
    SetText(_textCoin, std::to_string(2LL * coin));
    SetText(_textDiamond, std::to_string(2LL * diamond));
}

// Sets clicking and tint together. Each missing button, component or image is skipped by itself,
// so one gap does not keep the other choice enabled.
void SettlementView::SetChoicesEnabled(bool enabled) {
    static constexpr engine::Color SPENT{0.55f, 0.58f, 0.65f, 1.0f};
    for (engine::SceneObject* object : {_btnDouble.Get(), _btnNoThanks.Get()}) {
        if (!object)
            continue;
        if (auto* button = object->GetComponent<engine::Button>())
            button->SetInteractable(enabled);
        // White takes off the SPENT tint of an earlier opening when InitView calls this with true.
        if (auto* image = object->GetComponent<engine::Image>())
            image->SetColor(enabled ? engine::Color{1, 1, 1, 1} : SPENT);
    }
}
