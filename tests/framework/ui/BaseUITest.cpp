/*
 * Takes screens through their life with UIModule: registered, loading, showing, then closed and
 * parked, or released and loaded anew. Probe parts write their start and stop into the shared
 * g_calls list and a BusProbe records open and close messages, so the tests can compare orders as
 * well as end states. The fixture empties g_calls, writes pages and registers the probe screens
 * before each test. Loading takes frames, which is why Frame(2) follows the opening of a screen
 * that has no page yet before it is expected to show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/GameMessagePool.h"
#include "framework/input/TouchData.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIBaseData.h"
#include "framework/ui/UICloseMessage.h"
#include "framework/ui/UIControl.h"
#include "framework/ui/UICreateFinishMessage.h"
#include "framework/ui/UIData.h"
#include "framework/ui/UIEnableData.h"
#include "framework/ui/UIOpenMessage.h"
#include "framework/ui/UITouchControl.h"
#include "framework/ui/UIView.h"
#include "support/LogCapture.h"
#include "tests/framework/ui/ScreenTestApp.h"

namespace screentest {
namespace {

// Global because the screens create the probe parts themselves, leaving a test no place to hand
// them a list. Entries stand in call order, and a test clears the list midway when just the next
// steps matter.
std::vector<std::string> g_calls;

class ProbeData : public UIData {
public:
    GAME_TYPE_KEY(ProbeData);
    // Not reset by Deinit(), so it counts the openings over the object's whole life and tells a
    // kept object from a new one.
    int Opened = 0;
    void Init(const InitParam&) override {
        ++Opened;
        g_calls.push_back("data+");
    }
    void Deinit() override { g_calls.push_back("data-"); }
};

class ProbeView : public UIView {
public:
    GAME_TYPE_KEY(ProbeView);
    engine::Transform* SeenMiddle = nullptr;
    engine::SceneObject* Pad = nullptr;
    void InitView(const InitParam& param) override {
        // The base call comes first because the lines below read _middle and the other parts. The
        // entry added to g_calls then says whether they were found.
        UIView::InitView(param);
        SeenMiddle = _middle;
        Pad = _middle ? _middle->GetSceneObject()->Find("Pad") : nullptr;
        g_calls.push_back(_content && _top && _bottom ? "view+" : "view+ without parts");
    }
    void DeinitView() override { g_calls.push_back("view-"); }
};

// Registers a touch on the pad while open, as screen controls do.
class ProbeControl : public UIControl {
public:
    GAME_TYPE_KEY(ProbeControl);
    int Touches = 0;
    void InitControl(const InitParam&) override {
        auto* touch = GetMain() ? static_cast<BaseUI*>(GetMain())->DoGetControl<UITouchControl>() : nullptr;
        // 99 marks an absent touch control. The 0 that a test expects therefore proves both that
        // the control exists and that it has no proxy yet.
        ProxiesAtInit = touch ? touch->ProxyCount() : 99;
        if (ProbeView* view = GetMvcView<ProbeView>())
            DoAddTouchDown(view->Pad, TouchHandle(this, &ProbeControl::OnDown));
        g_calls.push_back("control+");
    }
    void DeinitControl() override {
        // Removal names the same pad, object and method as InitControl() did, through a newly
        // built handle. It needs the view's Pad, which is one reason why controls have to be
        // stopped before views.
        if (ProbeView* view = GetMvcView<ProbeView>())
            DoRemoveTouchDown(view->Pad, TouchHandle(this, &ProbeControl::OnDown));
        g_calls.push_back("control-");
    }
    void OnDown(TouchData*) { ++Touches; }
    std::size_t ProxiesAtInit = 0;
};

// Has a data, a view and a control part. The last constructor argument is false, so closing parks
// the page instead of destroying it.
class ProbeUI : public BaseUI {
public:
    GAME_TYPE_KEY(ProbeUI);
    ProbeUI() : BaseUI(TYPE, "Probe", "UI/ProbePage", "NormalLayer", EnumAssetLoadType::Addressable, false) {
        DoAddData<ProbeData>();
        DoAddView<ProbeView>();
        DoAddControl<ProbeControl>();
    }
};

// Passes true as the last argument: closing destroys the page and the next open loads it again,
// while the data part added here remains the same object.
class ReleasedUI : public BaseUI {
public:
    GAME_TYPE_KEY(ReleasedUI);
    ReleasedUI()
        : BaseUI(TYPE, "Released", "UI/ReleasedPage", "TopLayer", EnumAssetLoadType::Addressable, true) {
        DoAddData<ProbeData>();
    }
};

// Adds no parts; it serves tests that need another layer or a plain Load().
class BottomUI : public BaseUI {
public:
    GAME_TYPE_KEY(BottomUI);
    BottomUI()
        : BaseUI(TYPE, "Bottom", "UI/BottomPage", "BottomLayer", EnumAssetLoadType::Addressable, false) {}
};

// SetUp() writes no page for this screen, so its load fails until a test calls
// WritePage("Missing").
class MissingUI : public BaseUI {
public:
    GAME_TYPE_KEY(MissingUI);
    MissingUI()
        : BaseUI(TYPE, "Missing", "UI/MissingPage", "NormalLayer", EnumAssetLoadType::Addressable, false) {}
};

// Counts the screen messages on the UI bus and what was open when each arrived.
class BusProbe {
public:
    BusProbe() {
        UIModule::AddMsgListener<UIOpenMessage>(this, &BusProbe::OnOpen);
        UIModule::AddMsgListener<UICloseMessage>(this, &BusProbe::OnClose);
    }
    // Takes both listeners off again, as the bus would otherwise be left with a pointer to a dead
    // object.
    ~BusProbe() {
        UIModule::RemoveMsgListener<UIOpenMessage>(this, &BusProbe::OnOpen);
        UIModule::RemoveMsgListener<UICloseMessage>(this, &BusProbe::OnClose);
    }
    void OnOpen(UIOpenMessage* msg) {
        opened.push_back(msg->UI);
        // Read while the message is being delivered. A 1 on the first open shows that UIModule had
        // listed the screen before this listener was called.
        openCountSeen = UIModule::OpenedUIs().size();
    }
    void OnClose(UICloseMessage* msg) { closed.push_back(msg->UI); }
    // Screens in the order their messages came; the pointers are not owned.
    std::vector<BaseUI*> opened, closed;
    std::size_t openCountSeen = 0;
};

class BaseUITest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        g_calls.clear();
        for (const char* page : {"Probe", "Released", "Bottom"})
            WritePage(page);
        Register<ProbeUI>(false);
        Register<ReleasedUI>(false);
        Register<BottomUI>(false);
        Register<MissingUI>(false);
    }
    // Announces a screen by message, as UIModule learns of it that way. With isLoad false the
    // screen stays NotLoaded until a test loads or opens it.
    template <class T> void Register(bool isLoad) {
        auto* msg = GameMessagePool::Get<UICreateFinishMessage>();
        msg->Assemble<T>(isLoad);
        UIModule::DispatchMsg(msg);
    }
    ProbeUI* Probe() { return UIModule::GetUI<ProbeUI>(); }
};

TEST_F(BaseUITest, OpensFromItsPageIntoItsLayerAndInitialisesDataThenViewThenControl) {
    BusProbe bus;
    UIModule::Open<ProbeUI>();
    // Open() returns before the page is there; the screen shows some frames later.
    EXPECT_EQ(Probe()->State(), EnumUIState::Loading);
    Frame(2);
    ProbeUI* ui = Probe();
    ASSERT_EQ(ui->State(), EnumUIState::Showing);
    engine::SceneObject* root = ui->SelfRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Parent(), Layer("NormalLayer"));
    EXPECT_TRUE(root->ActiveInHierarchy());
    EXPECT_EQ(root->Name(), "ProbePage") << "opened straight from its load it keeps the instance's name";
    EXPECT_EQ(g_calls, (std::vector<std::string>{"data+", "view+", "control+"}));
    // 0 before ProbeControl adds its touch and 1 afterwards, so the proxy counted is the one for
    // the pad.
    EXPECT_EQ(ui->DoGetControl<ProbeControl>()->ProxiesAtInit, 0u);
    EXPECT_EQ(ui->DoGetControl<UITouchControl>()->ProxyCount(), 1u) << "the touch control already listened";
    EXPECT_TRUE(ui->DoIsEnable());
    ASSERT_EQ(bus.opened.size(), 1u);
    EXPECT_EQ(bus.openCountSeen, 1u) << "the registry hears the open message first";

    // A second Open while showing changes nothing.
    UIModule::Open<ProbeUI>();
    Frame();
    EXPECT_EQ(bus.opened.size(), 1u);
    EXPECT_EQ(ui->DoGetData<ProbeData>()->Opened, 1);
    EXPECT_EQ(UIModule::OpenedUIs().size(), 1u);

    g_calls.clear();
    UIModule::Close<ProbeUI>();
    // The reverse of the opening order, so a control can still use its view, and a view its data,
    // while shutting down.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"control-", "view-", "data-"}));
    EXPECT_EQ(ui->State(), EnumUIState::Closed);
    EXPECT_EQ(ui->SelfRoot(), root) << "a screen not released on close is parked";
    EXPECT_EQ(root->Parent(), BackupPool());
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(ui->DoGetControl<UITouchControl>()->ProxyCount(), 0u);
    EXPECT_EQ(bus.closed.size(), 1u);
    EXPECT_TRUE(UIModule::OpenedUIs().empty());

    // Parked, it opens again at once without a new load.
    g_calls.clear();
    UIModule::Open<ProbeUI>();
    // No Frame() comes in between: a parked page shows within the Open() call itself.
    EXPECT_EQ(ui->State(), EnumUIState::Showing);
    EXPECT_EQ(ui->SelfRoot(), root);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"data+", "view+", "control+"}));
}

TEST_F(BaseUITest, AReleasedScreenIsLoadedAnewWithTheSameParts) {
    UIModule::Open<ReleasedUI>();
    Frame(2);
    auto* ui = UIModule::GetUI<ReleasedUI>();
    ASSERT_EQ(ui->State(), EnumUIState::Showing);
    EXPECT_EQ(ui->SelfRoot()->Parent(), Layer("TopLayer"));
    // A Ref can still be tested after its object is destroyed, which a plain pointer does not
    // allow.
    engine::Ref<engine::SceneObject> first = ui->SelfRoot();
    ProbeData* data = ui->DoGetData<ProbeData>();

    UIModule::Close<ReleasedUI>();
    EXPECT_EQ(ui->State(), EnumUIState::NotLoaded);
    EXPECT_EQ(ui->SelfRoot(), nullptr);
    // The screen drops its root at once, but the page object itself is checked after a frame has
    // passed.
    Frame();
    EXPECT_FALSE(first) << "the released page is destroyed";

    UIModule::Open<ReleasedUI>();
    Frame(2);
    ASSERT_EQ(ui->State(), EnumUIState::Showing);
    EXPECT_NE(ui->SelfRoot(), nullptr);
    // The same object with a count of 2: parts are initialised again on reopening, not built
    // again.
    EXPECT_EQ(ui->DoGetData<ProbeData>(), data);
    EXPECT_EQ(data->Opened, 2);
}

TEST_F(BaseUITest, LoadParksThePageUnderItsNameAndOpenDuringALoadOpensItOnce) {
    BusProbe bus;
    auto* bottom = UIModule::GetUI<BottomUI>();
    bottom->Load();
    EXPECT_EQ(bottom->State(), EnumUIState::Loading);
    Frame(2);
    ASSERT_EQ(bottom->State(), EnumUIState::Closed);
    EXPECT_EQ(bottom->SelfRoot()->Name(), "Bottom");
    EXPECT_EQ(bottom->SelfRoot()->Parent(), BackupPool());
    EXPECT_FALSE(bottom->SelfRoot()->ActiveSelf());

    // Load, then Open twice before the load completes: opened once, never parked.
    ProbeUI* probe = Probe();
    probe->Load();
    UIModule::Open<ProbeUI>();
    UIModule::Open<ProbeUI>();
    // Closing during the load does not withdraw the open already asked for, so the screen still
    // ends up Showing.
    probe->Close();
    Frame(2);
    EXPECT_EQ(probe->State(), EnumUIState::Showing);
    // The instance's name shows that the page was never parked, as parking would have renamed it
    // to "Probe".
    EXPECT_EQ(probe->SelfRoot()->Name(), "ProbePage");
    EXPECT_EQ(bus.opened.size(), 1u);
    EXPECT_EQ(probe->DoGetData<ProbeData>()->Opened, 1);
}

TEST_F(BaseUITest, APageThatFailsToLoadLeavesLoadingAndCanBeOpenedAgain) {
    auto* missing = UIModule::GetUI<MissingUI>();
    {
        // The expected errors are tied to this block, so the successful open further down runs
        // without them.
        testsupport::ExpectErrors log(
            {"no template asset at address \"Missing\"", "Resource does not exist exception, path :UI/MissingPage"});
        UIModule::Open<MissingUI>();
        Frame(2);
        EXPECT_TRUE(
            log.Has(engine::LogLevel::Error, "Resource does not exist exception, path :UI/MissingPage"));
    }
    // Back in NotLoaded, not left in Loading, so that the Open() below can start a fresh load.
    EXPECT_EQ(missing->State(), EnumUIState::NotLoaded);
    EXPECT_EQ(missing->SelfRoot(), nullptr);
    EXPECT_TRUE(UIModule::OpenedUIs().empty());

    WritePage("Missing");
    UIModule::Open<MissingUI>();
    Frame(2);
    EXPECT_EQ(missing->State(), EnumUIState::Showing);
    ASSERT_NE(missing->SelfRoot(), nullptr);
    EXPECT_EQ(missing->SelfRoot()->Parent(), Layer("NormalLayer"));
}

TEST_F(BaseUITest, CloseAllAndCloseByLayerCloseNewestFirst) {
    // Gives the fourth screen a page, so that NormalLayer holds two screens and the order within
    // one layer can be seen.
    WritePage("Missing");
    UIModule::Open<ProbeUI>();
    UIModule::Open<ReleasedUI>();
    UIModule::Open<BottomUI>();
    Frame(2);
    // Opened after the others are showing, which makes it the newest screen of all.
    UIModule::Open<MissingUI>();
    Frame(2);
    ASSERT_EQ(UIModule::OpenedUIs().size(), 4u);
    auto* missing = UIModule::GetUI<MissingUI>();

    BusProbe bus;
    UIModule::CloseUIByLayerType("NormalLayer");
    EXPECT_EQ(bus.closed, (std::vector<BaseUI*>{missing, Probe()}));
    EXPECT_EQ(UIModule::OpenedUIs().size(), 2u) << "other layers stay open";

    // Probe was parked by the layer close, so it reopens at once and is now the newest. The open
    // order becomes Released, Bottom, Probe, and CloseAll() goes through it backwards.
    UIModule::Open<ProbeUI>();
    bus.closed.clear();
    UIModule::CloseAll();
    EXPECT_EQ(bus.closed,
              (std::vector<BaseUI*>{Probe(), UIModule::GetUI<BottomUI>(), UIModule::GetUI<ReleasedUI>()}));
    EXPECT_TRUE(UIModule::OpenedUIs().empty());
}

TEST_F(BaseUITest, ScreensOfOneLayerStackInOpeningOrder) {
    WritePage("Missing");
    UIModule::Open<ProbeUI>();
    Frame(2);
    UIModule::Open<MissingUI>();
    Frame(2);
    engine::SceneObject* normal = Layer("NormalLayer");
    ASSERT_EQ(normal->Children().size(), 2u);
    EXPECT_EQ(normal->Children().back(), UIModule::GetUI<MissingUI>()->SelfRoot());
    // Closing moves Probe's page to the backup pool. On reopening it is therefore added behind
    // Missing's page and does not return to its old first place.
    UIModule::Close<ProbeUI>();
    UIModule::Open<ProbeUI>();
    EXPECT_EQ(normal->Children().back(), Probe()->SelfRoot());
}

TEST_F(BaseUITest, ASecondRegistrationKeepsTheFirstScreenAndLayersResolve) {
    ProbeUI* first = Probe();
    // Asks for a load as well, so a wrongly accepted second screen would show up as a new pointer
    // or a changed state.
    Register<ProbeUI>(true);
    EXPECT_EQ(Probe(), first);
    EXPECT_EQ(first->State(), EnumUIState::NotLoaded) << "nothing was loaded for the dropped registration";
    // Lookup goes by the exact type: BaseUI is the base of each registered screen but was not
    // registered itself.
    EXPECT_EQ(UIModule::GetUI<BaseUI>(), nullptr);

    // "Root" names the parent of the layers, the same object that GetUIRoot() returns.
    EXPECT_EQ(UIModule::GetLayer("Root"), uiRoot->Find("Canvas/UIParent"));
    EXPECT_EQ(UIModule::GetUIRoot(), uiRoot->Find("Canvas/UIParent"));
    EXPECT_EQ(UIModule::GetLayer("NoSuchLayer"), nullptr);
    EXPECT_NE(UIModule::GetCamera(), nullptr);
    for (const char* name : {"BackupLayer", "BottomLayer", "NormalLayer", "TopLayer"})
        EXPECT_EQ(UIModule::GetLayer(name), uiRoot->Find(std::string("Canvas/UIParent/") + name)) << name;
}

TEST_F(BaseUITest, TouchesReachTheControlOnlyWhileTheScreenIsEnabled) {
    UIModule::Open<ProbeUI>();
    Frame(2);
    ProbeUI* ui = Probe();
    auto* control = ui->DoGetControl<ProbeControl>();
    TapCentre();
    EXPECT_EQ(control->Touches, 1);

    ui->DoSetEnable(false);
    TapCentre();
    EXPECT_EQ(control->Touches, 1) << "a disabled screen drops touches";

    UIModule::Close<ProbeUI>();
    // The disabled state must not outlast the close, or the reopened screen would ignore touches.
    EXPECT_TRUE(ui->DoIsEnable()) << "closing enables the screen again";
    UIModule::Open<ProbeUI>();
    Frame();
    TapCentre();
    // One more than before: the listener was removed on closing and added once on reopening. Had
    // the old one stayed, the tap could count twice.
    EXPECT_EQ(control->Touches, 2);
}

TEST_F(BaseUITest, StaticOperationsWithoutTheModuleDoNothing) {
    // Destroys the module made by the base fixture. From here on lookups have to give null or an
    // empty list, and opening or closing has to return without effect.
    module.reset();
    EXPECT_EQ(UIModule::GetUI<ProbeUI>(), nullptr);
    UIModule::Open<ProbeUI>();
    UIModule::CloseAll();
    UIModule::CloseUIByLayerType("NormalLayer");
    EXPECT_EQ(UIModule::GetLayer("Root"), nullptr);
    EXPECT_EQ(UIModule::GetCamera(), nullptr);
    EXPECT_TRUE(UIModule::OpenedUIs().empty());
}

} // namespace
} // namespace screentest
