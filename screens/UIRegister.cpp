/*
 * Announces the game's screens to the UI module and enters them in the directory the game flow
 * uses. For each class, DoCreateUI first sends a UICreateFinishMessage on the UI module's bus,
 * then registers open, close and state functions under the class's TYPE. Those functions look the
 * screen up when they are called, so the directory holds no screen pointers. Destroy undoes both
 * halves.
 */
#include "screens/UIRegister.h"

#include "framework/ui/CloseAllUIMessage.h"
#include "screens/battle/GameUI.h"
#include "screens/conversation/ConversationUI.h"
#include "screens/dialogs/CriticUI.h"
#include "screens/dialogs/DevelopingUI.h"
#include "screens/dialogs/FakeGoogleRateUI.h"
#include "screens/equipment/EquipmentUI.h"
#include "screens/exchange/ExchangeUI.h"
#include "screens/exchange/GemLacknessUI.h"
#include "screens/hints/MoveTipsUI.h"
#include "screens/hints/RateUsUI.h"
#include "screens/hud/HudUI.h"
#include "screens/lab/LabMessageUI.h"
#include "screens/lab/LabUI.h"
#include "screens/loading/LevelLoadingUI.h"
#include "screens/loading/LoadingUI.h"
#include "screens/login/LogInUI.h"
#include "screens/mainpage/MainPageUI.h"
#include "screens/offers/FirstChargeUI.h"
#include "screens/offers/GemPackUI.h"
#include "screens/offers/NewsGiftUI.h"
#include "screens/offers/RemoveADUI.h"
#include "screens/offers/RemoveAdsFeedBackUI.h"
#include "screens/role/RoleUI.h"
#include "screens/role/RoleUnlockUI.h"
#include "screens/setting/SettingUI.h"
#include "screens/settlement/ReviveUI.h"
#include "screens/settlement/SettlementUI.h"
#include "screens/signin/SignInRewardUI.h"
#include "screens/signin/SignInUI.h"
#include "screens/store/StoreFeedBackUI.h"
#include "screens/store/StoreUI.h"
#include "screens/story/StoryUI.h"
#include "screens/tips/TextTipsUI.h"
#include "screens/tips/TipsUI.h"
#include "screens/transition/TransitionUI.h"
#include "screens/tutorial/TutorialUI.h"
#include "screens/weapon/WeaponUnlockUI.h"
#include "screens/weapon/WeaponUpgradeUI.h"

// A new screen needs its include above and one line here, or neither the UI module nor the
// directory learns of it. The class must offer TYPE and State(), which the template uses. The
// argument is the preload mark, true for just five screens: LevelLoadingUI, EquipmentUI, LabUI,
// RoleUI and ConversationUI.
void UIRegister::Create() {
    DoCreateUI<TipsUI>(false);
    DoCreateUI<TextTipsUI>(false);
    DoCreateUI<LoadingUI>(false);
    DoCreateUI<LevelLoadingUI>(true);
    DoCreateUI<MainPageUI>(false);
    DoCreateUI<HudUI>(false);
    DoCreateUI<EquipmentUI>(true);
    DoCreateUI<LabUI>(true);
    DoCreateUI<SignInUI>(false);
    DoCreateUI<SignInRewardUI>(false);
    DoCreateUI<LogInUI>(false);
    DoCreateUI<SettingUI>(false);
    DoCreateUI<ExchangeUI>(false);
    DoCreateUI<RateUsUI>(false);
    DoCreateUI<FakeGoogleRateUI>(false);
    DoCreateUI<RoleUI>(true);
    DoCreateUI<GameUI>(false);
    DoCreateUI<SettlementUI>(false);
    DoCreateUI<ReviveUI>(false);
    DoCreateUI<WeaponUnlockUI>(false);
    DoCreateUI<StoryUI>(false);
    DoCreateUI<RoleUnlockUI>(false);
    DoCreateUI<TutorialUI>(false);
    DoCreateUI<ConversationUI>(true);
    DoCreateUI<LabMessageUI>(false);
    DoCreateUI<MoveTipsUI>(false);
    DoCreateUI<TransitionUI>(false);
    DoCreateUI<DevelopingUI>(false);
    DoCreateUI<StoreUI>(false);
    DoCreateUI<StoreFeedBackUI>(false);
    DoCreateUI<RemoveADUI>(false);
    DoCreateUI<FirstChargeUI>(false);
    DoCreateUI<NewsGiftUI>(false);
    DoCreateUI<GemPackUI>(false);
    DoCreateUI<CriticUI>(false);
    DoCreateUI<GemLacknessUI>(false);
    DoCreateUI<WeaponUpgradeUI>(false);
    DoCreateUI<RemoveAdsFeedBackUI>(false);
}

void UIRegister::Destroy() {
    // The close request goes out while the directory is still filled; clearing it comes last,
    // after the screens have been told.
    UIModule::DispatchMsg(GameMessagePool::Get<CloseAllUIMessage>());
    ScreenDirectory::Clear();
}
