/*
 * Verifies how the two module centres register, initialise, tick and tear down their modules, and
 * how pause and focus reach listeners. Probe modules append a line to the shared g_trace from each
 * hook, and the tests compare that list with an exact expected order. The plain fixture builds the
 * centres by hand or uses a local one; MainSceneTest boots the real game and puts probes after its
 * modules. Ticks and messages start only with the first entry into HomeState, so one test proves
 * the silence before it and another the frame order after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameModuleCenter.h"
#include "engine/core/Application.h"
#include "flow/GameStateModule.h"
#include "flow/states/HomeState.h"
#include "flow/states/LevelLoadingState.h"
#include "flow/states/LoadingState.h"
#include "framework/core/ApplicationFocusMessage.h"
#include "framework/core/ApplicationPauseMessage.h"
#include "framework/core/CommandPool.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/SceneObject.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/EngineModuleCenter.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/TimeCountingModule.h"
#include "framework/ui/UIObjectPool.h"
#include "screens/GameUIObjectPool.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace {

// Shared by all probes, so the order of entries across modules and centres is kept; a test clears
// it right before the stretch it measures.
std::vector<std::string> g_trace;

// Modules that write down their ticks.
template <class Self> class Probe : public SingletonModule<Self> {
public:
    // Self::TYPE is the concrete probe's own key, so one body serves every probe: GameProbeA
    // writes "GameProbeA.Update".
    void Update() override { g_trace.push_back(std::string(Self::TYPE) + ".Update"); }
    void LateUpdate() override { g_trace.push_back(std::string(Self::TYPE) + ".LateUpdate"); }
    void InitModule() override { g_trace.push_back(std::string(Self::TYPE) + ".Init"); }
    void DeinitModule() override { g_trace.push_back(std::string(Self::TYPE) + ".Deinit"); }
};
// The probes are separate classes because a centre ignores a second module of a type it already
// has.
class EngineProbeA : public Probe<EngineProbeA> {
public:
    GAME_TYPE_KEY(EngineProbeA);
};
class EngineProbeB : public Probe<EngineProbeB> {
public:
    GAME_TYPE_KEY(EngineProbeB);
};
class GameProbeA : public Probe<GameProbeA> {
public:
    GAME_TYPE_KEY(GameProbeA);
};
class GameProbeB : public Probe<GameProbeB> {
public:
    GAME_TYPE_KEY(GameProbeB);
};

std::vector<std::string> NamesOf(const ModuleCenter* center) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < center->ModuleCount(); ++i)
        names.emplace_back(center->ModuleAt(i)->GetName());
    return names;
}

class ModuleCentreTest : public coretest::AppTest {
protected:
    // Cleared before the base set-up, so entries left by an earlier test, its teardown included,
    // cannot count here.
    void SetUp() override {
        g_trace.clear();
        coretest::AppTest::SetUp();
    }
    // What the main scene has before the centres start: screens preload their pages on routines
    // through the asset store, and loaded templates are copied under the spawn pool.
    void AddMainSceneParts() {
        engine::AssetStore::Install(*_app);
        engine::SceneObject::Create("CoroutineScript")->AddComponent<CoroutineScript>();
        engine::SceneObject::Create("SpawnPool");
    }
};

TEST_F(ModuleCentreTest, BothCentresRegisterTheirModulesInTheFixedOrder) {
    coretest::LogLines log;
    AddMainSceneParts();
    EngineModuleCenter::Create();
    GameModuleCenter::Create();
    EXPECT_EQ(NamesOf(EngineModuleCenter::Instance()),
              (std::vector<std::string>{"AsyncLoadModule", "ArchiveModule", "ScheduleModule", "UIModule",
                                        "LogModule", "ObjectPoolModule", "SoundModule"}));
    EXPECT_EQ(NamesOf(GameModuleCenter::Instance()),
              (std::vector<std::string>{
                  "GameUIModule", "GameStateModule", "GameObjectPool", "GameConfigModule", "CurrencyModule",
                  "TimeCountingModule", "ParallaxModule", "SpawnEnemyModule", "PlayerModule",
                  "GameControlModule", "TentacleModule", "EffectModule", "BulletModule", "SignInModule",
                  "TutorialModule", "PopupModule", "BattleAnimationModule"}));
    EXPECT_NE(GameMessagePool::Instance(), nullptr);
    EXPECT_NE(CommandPool::Instance(), nullptr);
    EXPECT_NE(UIObjectPool::Instance(), nullptr);
    EXPECT_NE(GameUIObjectPool::Instance(), nullptr);
    // Lines before the log module is initialised are dropped; from its sixth module on they show.
    EXPECT_FALSE(log.HasError({"init moudle"}));
    // LogModule is fifth, and its own line comes before it is ready; ObjectPoolModule, the sixth,
    // is the first to show. Moving LogModule in the order changes which start-up lines are kept.
    EXPECT_EQ(log.Dump().find("init moudle LogModule"), std::string::npos);
    EXPECT_NE(log.Dump().find("init moudle ObjectPoolModule"), std::string::npos);
    EXPECT_NE(log.Dump().find("init moudle BattleAnimationModule"), std::string::npos);
    EXPECT_EQ(log.Errors(), 0u) << log.Dump();
    engine::AssetStore::Uninstall();
}

TEST_F(ModuleCentreTest, ASecondModuleOfARegisteredTypeIsIgnored) {
    AddMainSceneParts();
    EngineModuleCenter::Create();
    GameModuleCenter::Create();
    GameModuleCenter* center = GameModuleCenter::Instance();
    TimeCountingModule* first = TimeCountingModule::Instance();
    ASSERT_NE(first, nullptr);
    // The refusal shows as a null return; the first instance stays registered and the count stays
    // at the 17 names listed in the test above.
    EXPECT_EQ(center->AddModule<TimeCountingModule>(), nullptr);
    EXPECT_EQ(TimeCountingModule::Instance(), first);
    EXPECT_EQ(center->ModuleCount(), 17u);
    EXPECT_EQ(ModuleCenter::Get<TimeCountingModule>(center, "TimeCountingModule"), first);
    // The key is found but the module is of another class, so Get gives null instead of a wrongly
    // typed pointer.
    EXPECT_EQ(ModuleCenter::Get<GameStateModule>(center, "TimeCountingModule"), nullptr);
}

TEST_F(ModuleCentreTest, HooksRunInRegistrationOrderAndDeinitInReverse) {
    ModuleCenter center("TestCenter");
    // B goes in before A, so an order by name could not pass for registration order.
    center.AddModule<GameProbeB>();
    center.AddModule<GameProbeA>();
    ModuleCenter::InitModule(&center);
    ModuleCenter::Update(&center);
    ModuleCenter::LateUpdate(&center);
    ModuleCenter::Deinit(&center);
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"GameProbeB.Init", "GameProbeA.Init", "GameProbeB.Update",
                                        "GameProbeA.Update", "GameProbeB.LateUpdate", "GameProbeA.LateUpdate",
                                        "GameProbeA.Deinit", "GameProbeB.Deinit"}));
    // Destroy empties the centre and clears GameProbeA's Instance, but does not free the centre,
    // which lives on the stack and is asked for its count afterwards.
    ModuleCenter::Destroy(&center);
    EXPECT_EQ(center.ModuleCount(), 0u);
    EXPECT_EQ(GameProbeA::Instance(), nullptr);
}

struct AppListener {
    std::vector<std::string> heard;
    void OnPause(ApplicationPauseMessage* msg) { heard.push_back(msg->PauseStatus ? "pause" : "resume"); }
    void OnFocus(ApplicationFocusMessage* msg) { heard.push_back(msg->HasFocus ? "focus" : "blur"); }
};

class MainSceneTest : public ModuleCentreTest {
protected:
    // Boots to the main scene and adds the probes behind the real modules.
    void Boot() {
        app::StartGame(*_app);
        Step(3);
        ASSERT_NE(EngineModuleCenter::Instance(), nullptr);
        ASSERT_NE(GameModuleCenter::Instance(), nullptr);
        ASSERT_NE(CoroutineScript::Instance(), nullptr);
        // Adding a module calls none of its hooks: the first test below still finds g_trace empty
        // after 30 more frames.
        EngineModuleCenter::Instance()->AddModule<EngineProbeA>();
        EngineModuleCenter::Instance()->AddModule<EngineProbeB>();
        GameModuleCenter::Instance()->AddModule<GameProbeA>();
        GameModuleCenter::Instance()->AddModule<GameProbeB>();
        EngineModuleCenter::AddMsgListener<ApplicationPauseMessage>(&listener, &AppListener::OnPause);
        EngineModuleCenter::AddMsgListener<ApplicationFocusMessage>(&listener, &AppListener::OnFocus);
    }
    AppListener listener;
};

TEST_F(MainSceneTest, NothingIsTickedOrForwardedBeforeTheHomeState) {
    Boot();
    EXPECT_TRUE(GameStateModule::IsState<LoadingState>());
    Step(30);
    // Pause, resume and blur would each leave a word in heard if they were forwarded.
    _app->SendPause(true);
    _app->SendPause(false);
    _app->SendFocus(false);
    EXPECT_TRUE(g_trace.empty());
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(MainSceneTest, FromTheFirstHomeEntryEveryFrameTicksEngineModulesFirstInOrder) {
    Boot();
    coretest::LogLines log;
    // The boot's own way home, so the tables the home screens read are loaded.
    for (int i = 0; i < 600 && !GameStateModule::IsState<HomeState>(); ++i)
        Step(1);
    // The loop above gives up after 600 frames, so a boot that never gets home fails here with its
    // log instead of hanging.
    ASSERT_TRUE(GameStateModule::IsState<HomeState>()) << log.Dump();
    EXPECT_NE(log.Dump().find("All modules initialized"), std::string::npos);
    g_trace.clear(); // home came part way through a frame
    Step(1);
    // Both centres finish Update before either starts LateUpdate, so a late hook sees a frame in
    // which all four probes have updated.
    const std::vector<std::string> frame{"EngineProbeA.Update",     "EngineProbeB.Update",
                                         "GameProbeA.Update",       "GameProbeB.Update",
                                         "EngineProbeA.LateUpdate", "EngineProbeB.LateUpdate",
                                         "GameProbeA.LateUpdate",   "GameProbeB.LateUpdate"};
    EXPECT_EQ(g_trace, frame);

    _app->SendPause(true);
    _app->SendFocus(true);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"pause", "focus"}));

    // A later return home changes nothing in the frame loop.
    GameStateModule::ChangeState<LevelLoadingState>();
    GameStateModule::ChangeState<HomeState>();
    g_trace.clear();
    Step(1);
    // The exact list also catches double wiring: if a return home hooked the centres up again,
    // each probe would appear twice.
    EXPECT_EQ(g_trace, frame);
}

} // namespace
