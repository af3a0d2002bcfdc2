/*
 * Checks the set of registered screens against a hand-written table, then the pages behind it,
 * using a real game session that is stepped frame by frame. Each row of the table can fetch its
 * screen's live object, and two tests walk all the rows: one looks at the load states just after
 * registration, the other opens and closes every page once the game is home. Two more tests cover
 * a page's title and the order in which shutdown closes screens. The last test runs without a
 * session and calls the module's static functions while it has no instance.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIText.h"
#include "flow/ScreenDirectory.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIBaseData.h"
#include "framework/ui/UICloseMessage.h"
#include "framework/ui/UIModule.h"
#include "screens/GameUIModule.h"
#include "screens/GameUIObjectPool.h"
#include "screens/UIAdvance.h"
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
#include "tools/autoplay/GameSession.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace {

// The screen table: class, preload, address key, resource path, layer, released on close.
struct ScreenRow {
    // The name the screen goes by in ScreenDirectory calls; it must also equal what the screen
    // object reports as its ObjectType.
    const char* key;
    // Looks the screen up when called, not when the table is built, so the rows hold no screen
    // pointers and stay usable from one session to the next. The lambdas capture nothing, which is
    // what lets them convert to a plain function pointer.
    BaseUI* (*get)();
    bool preload;
    // Compared with the Name of the screen's record. It can't be worked out from the key: LogInUI,
    // for one, has AccountLoginPage.
    const char* address;
    // Mostly the address with "UI/" in front, but Tips, TextTips, TutorialPage, ConversationPage
    // and TransitionPage have no prefix, so each row spells it out.
    const char* url;
    // Checked twice: against the screen's record, and against the name of the scene object that
    // the opened page hangs under.
    const char* layer;
    // Decides the state expected after a close: NotLoaded when true, Closed when false with the
    // page's root kept but inactive.
    bool released;
};

// The rows are built on the first call and shared by every test after that, so the returned
// reference stays good for the rest of the run. A screen missing from this list is not noticed by
// the tests, which only walk the rows that are here.
const std::vector<ScreenRow>& Table() {
    static const std::vector<ScreenRow> rows = {
        {"TipsUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<TipsUI>()); }, false, "Tips", "Tips",
         "TopLayer", false},
        {"TextTipsUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<TextTipsUI>()); }, false, "TextTips",
         "TextTips", "TopLayer", false},
        {"LoadingUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<LoadingUI>()); }, false, "LoadingPage",
         "UI/LoadingPage", "TopLayer", true},
        {"LevelLoadingUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<LevelLoadingUI>()); }, true,
         "LevelLoadingPage", "UI/LevelLoadingPage", "TopLayer", true},
        {"MainPageUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<MainPageUI>()); }, false, "MainPage",
         "UI/MainPage", "BottomLayer", true},
        {"HudUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<HudUI>()); }, false, "HudPage",
         "UI/HudPage", "NormalLayer", false},
        {"EquipmentUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<EquipmentUI>()); }, true,
         "EquipmentPage", "UI/EquipmentPage", "NormalLayer", false},
        {"LabUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<LabUI>()); }, true, "LabPage",
         "UI/LabPage", "NormalLayer", false},
        {"SignInUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<SignInUI>()); }, false, "SignInPage",
         "UI/SignInPage", "NormalLayer", false},
        {"SignInRewardUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<SignInRewardUI>()); }, false,
         "SignInRewardPage", "UI/SignInRewardPage", "NormalLayer", false},
        {"LogInUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<LogInUI>()); }, false,
         "AccountLoginPage", "UI/AccountLoginPage", "NormalLayer", false},
        {"SettingUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<SettingUI>()); }, false, "SettingPage",
         "UI/SettingPage", "NormalLayer", false},
        {"ExchangeUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<ExchangeUI>()); }, false,
         "ExchangePage", "UI/ExchangePage", "TopLayer", false},
        {"RateUsUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<RateUsUI>()); }, false, "RateUsPage",
         "UI/RateUsPage", "NormalLayer", false},
        {"FakeGoogleRateUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<FakeGoogleRateUI>()); }, false,
         "FakeGoogleRatePage", "UI/FakeGoogleRatePage", "NormalLayer", false},
        {"RoleUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<RoleUI>()); }, true, "RolePage",
         "UI/RolePage", "NormalLayer", false},
        {"GameUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<GameUI>()); }, false, "GamePage",
         "UI/GamePage", "NormalLayer", false},
        {"SettlementUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<SettlementUI>()); }, false,
         "SettlementPage", "UI/SettlementPage", "NormalLayer", false},
        {"ReviveUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<ReviveUI>()); }, false, "RevivePage",
         "UI/RevivePage", "NormalLayer", false},
        {"WeaponUnlockUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<WeaponUnlockUI>()); }, false,
         "WeaponUnlockPage", "UI/WeaponUnlockPage", "NormalLayer", false},
        {"StoryUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<StoryUI>()); }, false, "StoryPage",
         "UI/StoryPage", "NormalLayer", false},
        {"RoleUnlockUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<RoleUnlockUI>()); }, false,
         "RoleUnlockPage", "UI/RoleUnlockPage", "NormalLayer", false},
        {"TutorialUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<TutorialUI>()); }, false,
         "TutorialPage", "TutorialPage", "TopLayer", false},
        {"ConversationUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<ConversationUI>()); }, true,
         "ConversationPage", "ConversationPage", "TopLayer", false},
        {"LabMessageUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<LabMessageUI>()); }, false,
         "LabMessagePage", "UI/LabMessagePage", "NormalLayer", false},
        {"MoveTipsUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<MoveTipsUI>()); }, false,
         "MoveTipsPage", "UI/MoveTipsPage", "NormalLayer", false},
        {"TransitionUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<TransitionUI>()); }, false,
         "TransitionPage", "TransitionPage", "TopLayer", false},
        {"DevelopingUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<DevelopingUI>()); }, false,
         "DevelopingPage", "UI/DevelopingPage", "NormalLayer", false},
        {"StoreUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<StoreUI>()); }, false, "StorePage",
         "UI/StorePage", "NormalLayer", false},
        {"StoreFeedBackUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<StoreFeedBackUI>()); }, false,
         "StoreFeedbackPage", "UI/StoreFeedbackPage", "NormalLayer", false},
        {"RemoveADUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<RemoveADUI>()); }, false,
         "RemoveAdsPage", "UI/RemoveAdsPage", "NormalLayer", false},
        {"FirstChargeUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<FirstChargeUI>()); }, false,
         "FirstChargePage", "UI/FirstChargePage", "NormalLayer", false},
        {"NewsGiftUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<NewsGiftUI>()); }, false,
         "NewsGiftPage", "UI/NewsGiftPage", "NormalLayer", false},
        {"GemPackUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<GemPackUI>()); }, false, "GemPackPage",
         "UI/GemPackPage", "NormalLayer", false},
        {"CriticUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<CriticUI>()); }, false, "CriticPage",
         "UI/CriticPage", "NormalLayer", false},
        {"GemLacknessUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<GemLacknessUI>()); }, false,
         "GemLacknessPage", "UI/GemLacknessPage", "NormalLayer", false},
        {"WeaponUpgradeUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<WeaponUpgradeUI>()); }, false,
         "WeaponUpgradePage", "UI/WeaponUpgradePage", "NormalLayer", false},
        {"RemoveAdsFeedBackUI", [] { return static_cast<BaseUI*>(UIModule::GetUI<RemoveAdsFeedBackUI>()); },
         false, "RemoveAdsFeedBackPage", "UI/RemoveAdsFeedBackPage", "NormalLayer", false},
    };
    return rows;
}

// GoogleTest makes a new fixture for each TEST_F, so every test starts with its own data folder
// and its own session, and screens opened by one test are not carried into the next.
class UIRegisterTest : public ::testing::Test {
protected:
    // Must stay above _game, whose initializer reads this path. Members are destroyed in reverse
    // order, so the folder object also outlives the session that uses it.
    coretest::TempDir _data;
    // Declared before _game so that it exists while the session is constructed and is still there
    // while the session is torn down.
    coretest::LogLines _log;
    autoplay::GameSession _game{_data.Path(), coretest::ContentDir()};
};

TEST_F(UIRegisterTest, RightAfterRegistrationOnlyThePreloadedScreensAndTheBootPageAreLoading) {
    // Stops at the first step where Advance() is there, within a limit of 10. The states below
    // hold only at this early moment; stepping on towards home would give other pages time to
    // load.
    ASSERT_TRUE(_game.StepUntil([] { return GameUIModule::Advance() != nullptr; }, 10));
    for (const ScreenRow& row : Table()) {
        BaseUI* ui = row.get();
        ASSERT_NE(ui, nullptr) << row.key;
        const EnumUIState state = ui->State();
        // The key is wrapped in std::string because == on two char pointers would compare
        // addresses, not text. LabUI gets here by its preload flag and LoadingUI by its name,
        // while HudUI has neither and takes the else branch.
        if (row.preload || std::string(row.key) == "LoadingUI") {
            // The boot state opens its page at once; the preloaded ones load to be parked.
            EXPECT_TRUE(state == EnumUIState::Loading || state == EnumUIState::Closed) << row.key;
        } else {
            // The screen object already exists, as the null check above showed, but its page must
            // not have been asked for yet.
            EXPECT_EQ(state, EnumUIState::NotLoaded) << row.key;
        }
    }
    ASSERT_NE(GameUIModule::Advance(), nullptr);
    EXPECT_NE(GameUIModule::Advance()->Tips(), nullptr);
}

// A failed EXPECT lets the walk go on to the next row, while a failed ASSERT leaves the whole
// test, so the rows after it are not checked in that run.
TEST_F(UIRegisterTest, EveryScreenHasItsRecordAndAPageThatOpensAndCloses) {
    ASSERT_TRUE(_game.BootToHome());
    for (const ScreenRow& row : Table()) {
        // Adds the row's key to every failure message in this pass, which is why the checks below
        // don't print it themselves.
        SCOPED_TRACE(row.key);
        BaseUI* ui = row.get();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->ObjectType(), row.key);
        ASSERT_NE(ui->BaseData(), nullptr);
        EXPECT_EQ(ui->BaseData()->Name(), row.address);
        EXPECT_EQ(ui->BaseData()->Url(), row.url);
        EXPECT_EQ(ui->BaseData()->Layer(), row.layer);
        EXPECT_EQ(ui->BaseData()->IsReleaseOnClose(), row.released);
        EXPECT_EQ(ui->BaseData()->AssetLoadType(), EnumAssetLoadType::Addressable);
        EXPECT_TRUE(ScreenDirectory::Has(row.key));

        ScreenDirectory::Open(row.key);
        // The result is not used: if the page is not up within the limit, the ASSERT on the next
        // line fails and prints the state it got stuck in.
        _game.StepUntil([ui] { return ui->State() == EnumUIState::Showing; },
                        autoplay::GameSession::PAGE_LOAD_FRAMES);
        ASSERT_EQ(ui->State(), EnumUIState::Showing);
        engine::SceneObject* root = ui->SelfRoot();
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->Parent(), nullptr);
        EXPECT_EQ(root->Parent()->Name(), row.layer);
        EXPECT_TRUE(root->ActiveInHierarchy());
        EXPECT_NE(root->Find("Content"), nullptr);

        // No frame is run between the close and the checks below, so closing has to take effect
        // within the call itself.
        ScreenDirectory::Close(row.key);
        EXPECT_EQ(ScreenDirectory::State(row.key),
                  row.released ? EnumUIState::NotLoaded : EnumUIState::Closed);
        // The root is only read for screens that keep their page. For LoadingUI, LevelLoadingUI
        // and MainPageUI the state check above is the whole test of closing.
        if (!row.released) {
            EXPECT_FALSE(ui->SelfRoot()->ActiveInHierarchy());
        }
    }
    // Read once after the loop, so an error logged while any of the pages opened or closed fails
    // the test, and the dump shows which lines they were.
    EXPECT_EQ(_log.Errors(), 0u) << _log.Dump();
}

TEST_F(UIRegisterTest, PagesStillToBeFilledShowTheirTitle) {
    ASSERT_TRUE(_game.BootToHome());
    ScreenDirectory::Open("SettingUI");
    _game.RunFrames(autoplay::GameSession::PAGE_LOAD_FRAMES);
    SettingUI* ui = UIModule::GetUI<SettingUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->State(), EnumUIState::Showing);
    engine::SceneObject* title = ui->SelfRoot()->Find("Content/TextTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::UIText>()->GetText(), "Setting");
}

// Keeps the order in which screens are closed.
struct CloseOrder {
    std::vector<std::string> keys;
    // Stores the name and not the message or screen pointer, so the list can still be read after
    // the screens have been shut down.
    void OnClose(UICloseMessage* msg) { keys.emplace_back(msg->UI->ObjectType()); }
};

// SettingUI is given its loading frames before StoreUI is opened, which makes StoreUI clearly the
// newer one. Shutdown must then report StoreUI at index 0 and SettingUI at index 1.
TEST_F(UIRegisterTest, DeinitClosesTheNewestScreenFirst) {
    ASSERT_TRUE(_game.BootToHome());
    ScreenDirectory::Open("SettingUI");
    _game.RunFrames(autoplay::GameSession::PAGE_LOAD_FRAMES);
    ScreenDirectory::Open("StoreUI");
    _game.RunFrames(autoplay::GameSession::PAGE_LOAD_FRAMES);
    CloseOrder order;
    // Attached only now, after both pages are open, so the list holds nothing from the boot or
    // from the openings.
    UIModule::AddMsgListener<UICloseMessage>(&order, &CloseOrder::OnClose);
    GameUIModule::Instance()->DeinitModule();
    // The listener points at a local variable, so it has to go before the test returns. It is
    // removed ahead of the ASSERT below, which could leave the function early.
    UIModule::RemoveMsgListener<UICloseMessage>(&order, &CloseOrder::OnClose);
    // At least two and not exactly two, since screens opened on the way home may be closed as
    // well; being older, they come after these.
    ASSERT_GE(order.keys.size(), 2u);
    EXPECT_EQ(order.keys[0], "StoreUI");
    EXPECT_EQ(order.keys[1], "SettingUI");
    EXPECT_TRUE(UIModule::OpenedUIs().empty());
}

// A plain TEST without the fixture, so no session is created here. The first line makes sure that
// no instance is left from elsewhere in the process, as the rest would otherwise prove nothing.
TEST(GameUIModuleWithoutInstance, OperationsDoNothing) {
    ASSERT_EQ(GameUIModule::Instance(), nullptr);
    EXPECT_EQ(GameUIModule::Advance(), nullptr);
    // Calls like this one return nothing to compare; what is checked is that they come back
    // without crashing when there is no module to act on.
    GameUIModule::DispatchProgress(5);
    GameUIModule::ShowBootError(engine::Problem("nothing to show it on"));
    EXPECT_EQ(GameUIObjectPool::Get<UICloseMessage>(), nullptr);
    GameUIObjectPool::Release(nullptr);
}

} // namespace
