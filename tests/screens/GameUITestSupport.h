/*
 * Runs a complete game inside one test process and lets a test drive it frame by frame. HudGame's
 * constructor installs the services on a headless application and loads a single scene, whose
 * HudMainScript creates the module centres and asks for the loading state; stepped frames then
 * carry it on. StartBattle steps through home into a level, and the pointer helpers turn an
 * object's laid-out place into injected input that the next frame delivers. Services and modules
 * are reached through global instances, so one game has to be gone before the next is built.
 */
#pragma once
// The whole game, headless, for the battle HUD's tests: the engine services, the main scene (the
// routine host, the battle scene and its camera rig, the screens' root) and both module centres
// with the game's seventeen modules in their order, booted from the loading state into a level.
// It is the game's own start-up with the outside services left out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/animation/BattleAnimationModule.h"
#include "battle/animation/EffectModule.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/BattleScene.h"
#include "battle/world/BulletModule.h"
#include "battle/world/ParallaxModule.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/EnemyComponents.h"
#include "engine/anim/AnimationRegistration.h"
#include "engine/anim/SkeletonRegistration.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISystem.h"
#include "flow/CurrencyModule.h"
#include "flow/GameStateModule.h"
#include "flow/PopupModule.h"
#include "flow/ScreenDirectory.h"
#include "flow/SignInModule.h"
#include "flow/TentacleModule.h"
#include "flow/TutorialModule.h"
#include "flow/states/BattleFlowLink.h"
#include "flow/states/GameState.h"
#include "flow/states/GameStateEnterMessage.h"
#include "flow/states/HomeState.h"
#include "flow/states/LoadingState.h"
#include "framework/config/GameConfigModule.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/EngineModuleCenter.h"
#include "framework/core/GameObjectPool.h"
#include "framework/core/ModuleCenter.h"
#include "framework/core/ObjectPoolModule.h"
#include "framework/core/SingletonDispatcher.h"
#include "framework/core/TimeCountingModule.h"
#include "framework/ui/UIModule.h"
#include "screens/GameUIModule.h"
#include "screens/GameUIObjectPool.h"
#include "screens/battle/GameUI.h"
#include "screens/battle/GameView.h"
#include "support/TempDir.h"

namespace hudtest {

// The game modules in the order the game registers them.
class HudModuleCenter : public SingletonDispatcher<HudModuleCenter, ModuleCenter> {
public:
    GAME_TYPE_KEY(HudModuleCenter);
    // Undoes Create from the back: the modules are destroyed while the UI object pool still
    // exists, and only then is the pool removed. The pool was added beside the centre and not to
    // it, so destroying the centre's modules doesn't stand in for this call.
    ~HudModuleCenter() override {
        ModuleCenter::Destroy(this);
        ObjectPoolModule::Remove<GameUIObjectPool>();
    }
    // Needs a running Application, and HudMainScript calls it after EngineModuleCenter::Create.
    // The flow link, the UI pool and the enemy components are set up before the first module is
    // added.
    static void Create() {
        engine::Application* application = engine::Application::Instance();
        BattleFlowLink::Install();
        ObjectPoolModule::Add<GameUIObjectPool>();
        RegisterEnemyComponents();
        // The application owns the centre through the unique_ptr handed to AddService; the pointer
        // kept here is only borrowed for the calls below.
        HudModuleCenter* center = &application->AddService(std::make_unique<HudModuleCenter>());
        center->AddModule<GameUIModule>();
        center->AddModule<GameStateModule>();
        center->AddModule<GameObjectPool>();
        center->AddModule<GameConfigModule>();
        center->AddModule<CurrencyModule>();
        center->AddModule<TimeCountingModule>();
        center->AddModule<ParallaxModule>();
        center->AddModule<SpawnEnemyModule>();
        center->AddModule<PlayerModule>();
        center->AddModule<GameControlModule>();
        center->AddModule<TentacleModule>();
        center->AddModule<EffectModule>();
        center->AddModule<BulletModule>();
        center->AddModule<SignInModule>();
        center->AddModule<TutorialModule>();
        center->AddModule<PopupModule>();
        center->AddModule<BattleAnimationModule>();
        // Initialisation comes once, after the last AddModule, so the full set is registered by
        // the time it runs.
        ModuleCenter::InitModule(center);
    }
};

// The main script's part: builds the centres, starts the flow, and ticks the modules from the
// first entry into the home state on.
class HudMainScript : public engine::Component {
public:
    static constexpr const char* TYPE = "HudMainScript";
    void Start() override {
        // The object has to outlive the scene it was made in, because the module ticks come from
        // this script and would end with it.
        engine::SceneObject::DontDestroyOnLoad(GetSceneObject());
        EngineModuleCenter::Create();
        HudModuleCenter::Create();
        // The state is changed before the listener is added. OnEnterState reacts to HomeState
        // alone, so not hearing of the loading state's entry loses nothing.
        GameStateModule::ChangeState<LoadingState>();
        GameStateModule::AddMsgListener<GameStateEnterMessage>(this, &HudMainScript::OnEnterState);
    }
    void Update() override {
        if (!_ticking)
            return;
        // The engine's modules are updated before the game's in each frame, and LateUpdate keeps
        // the same order.
        ModuleCenter::Update(EngineModuleCenter::Instance());
        ModuleCenter::Update(HudModuleCenter::Instance());
    }
    void LateUpdate() override {
        if (!_ticking)
            return;
        ModuleCenter::LateUpdate(EngineModuleCenter::Instance());
        ModuleCenter::LateUpdate(HudModuleCenter::Instance());
    }
    void OnDestroy() override {
        // Once _ticking is set, OnEnterState has already removed the listener. Only a script
        // destroyed before the home state still has one to take off.
        if (!_ticking)
            GameStateModule::RemoveMsgListener<GameStateEnterMessage>(this, &HudMainScript::OnEnterState);
    }

private:
    // Works once: the first entry into HomeState removes the listener and starts the ticks, and
    // earlier states are passed over by name. Ticking then stays on through every later state, the
    // battle included.
    void OnEnterState(GameStateEnterMessage* msg) {
        if (msg->EnterStateName != "HomeState")
            return;
        GameStateModule::RemoveMsgListener<GameStateEnterMessage>(this, &HudMainScript::OnEnterState);
        _ticking = true;
    }
    bool _ticking = false;
};

// Owns one application and everything installed on it. Callers check Initialized() first, since
// the constructor can only report failure that way.
class HudGame {
public:
    // Turns seconds into frame counts for limits and waits: 20 * FRAMES_PER_SECOND is 1200 frames.
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr int PAGE_LOAD_FRAMES = 5;

    // The seed is fixed by default so that runs draw the same random numbers. When Init fails, the
    // constructor returns early and _initialized stays false.
    explicit HudGame(uint64_t seed = 7) : _data("hud") {
        engine::AppOptions options;
        options.headless = true;
        // The data folder is this object's own TempDir, while the content folder below is the one
        // in the source tree, so the tests run on the game's real levels and pages.
        options.dataDir = _data.Path().string();
        options.contentDir = std::string(GAME_SOURCE_DIR) + "/content";
        options.seed = seed;
        _app = std::make_unique<engine::Application>(options);
        if (!_app->Init())
            return;
        // The store comes first because the animation and skeleton asset kinds are registered on
        // it, before the scene loads any asset.
        engine::AssetStore* store = engine::AssetStore::Install(*_app);
        engine::Renderer::Install(*_app);
        engine::Input::Install(*_app);
        engine::UISystem::Install(*_app);
        engine::TweenManager::Install(*_app);
        engine::RegisterAnimationComponents();
        engine::RegisterAnimationAssetKinds(*store);
        engine::RegisterSkeletonComponents();
        engine::RegisterSkeletonAssetKind(*store);
        engine::AudioSystem::Install(*_app);
        engine::PhysicsWorld::Install(*_app);
        // The lambda only describes the scene; it runs when LoadScene below asks for it. The main
        // script is created last, after the coroutine host, the battle scene and the screens' root
        // that the flow works with.
        _app->GetWorld().RegisterScene("HudMain", [](engine::Scene&) {
            engine::SceneObject::Create("CoroutineScript")->AddComponent<CoroutineScript>();
            engine::SceneObject::Create("SpawnPool");
            BattleScene::Build();
            engine::AssetStore* assets = engine::AssetStore::Instance();
            auto root = assets->LoadNow(engine::TemplateAsset::ASSET_KIND, "UI/UIRoot");
            if (root && root->status == engine::AssetStatus::Succeeded)
                std::static_pointer_cast<engine::TemplateAsset>(root->result)
                    ->objectTemplate->Instantiate(nullptr);
            engine::SceneObject::Create("MainScript")->AddComponent<HudMainScript>();
        });
        _initialized = _app->GetWorld().LoadScene("HudMain");
    }
    HudGame(const HudGame&) = delete;
    HudGame& operator=(const HudGame&) = delete;

    bool Initialized() const { return _initialized; }
    engine::Application& App() { return *_app; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            _app->Step();
    }
    // The condition is tested after each frame, so at least one frame passes even if it already
    // holds. The limit or a quit application ends the wait with false.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !_app->HasQuit(); ++i) {
            _app->Step();
            if (done())
                return true;
        }
        return false;
    }
    // Boots to home, puts away what a first start shows over it, enters the level and steps
    // until its battle has started; false when any of it did not come.
    bool StartBattle(int level) {
        if (!StepUntil([] { return GameStateModule::IsState<HomeState>(); }, 20 * FRAMES_PER_SECOND))
            return false;
        // The frames before the two closes let home's pages finish loading, and those after them
        // let the closing finish before the level is entered.
        Step(PAGE_LOAD_FRAMES);
        ScreenDirectory::Close("StoryUI");
        ScreenDirectory::Close("DevelopingUI");
        Step(PAGE_LOAD_FRAMES);
        GameControlModule::EnterLevel(level);
        if (!StepUntil([] { return GameStateModule::IsState<GameState>(); }, 20 * FRAMES_PER_SECOND))
            return false;
        return StepUntil([] { return GameControlModule::IsGameStarted(); }, 30 * FRAMES_PER_SECOND);
    }

    static GameUI* Hud() { return UIModule::GetUI<GameUI>(); }
    // Gives null when there is no HUD, so the fixture can assert on it instead of reading through
    // a missing page.
    static GameView* View() {
        GameUI* hud = Hud();
        return hud ? hud->View() : nullptr;
    }

    // The centre of a HUD object in screen pixels, as laid out now.
    static engine::Vector2 ScreenPlace(engine::SceneObject* object) {
        const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // The test is marked failed and the caller gets the point (0, 0).
        EXPECT_NE(rect, nullptr);
        if (!rect)
            return {};
        // The layout is run now, so an object that was moved or shown since the last frame is
        // measured at its current place.
        engine::UILayout::Run();
        // The centre is taken in the object's own space and then mapped: a rect at (-50, -20) of
        // size 100 by 40 has its centre at (0, 0), whatever its pivot or parent.
        const engine::RectF local = rect->Rect();
        return engine::Screen::CanvasToScreen(
            rect->LocalToCanvas().Apply({local.x + local.w * 0.5f, local.y + local.h * 0.5f}));
    }
    // A pointer down on the object, and the frame that delivers it.
    void PointerDown(engine::SceneObject* object, int pointerId = 1) {
        engine::Input::Instance()->InjectPointerDown(ScreenPlace(object), pointerId);
        Step();
    }
    // Lifts the pointer at the object's place, even if the press began elsewhere. A test uses that
    // to end a press over a different button.
    void PointerUp(engine::SceneObject* object, int pointerId = 1) {
        engine::Input::Instance()->InjectPointerUp(ScreenPlace(object), pointerId);
        Step();
    }
    // Takes screen pixels rather than an object, so a pointer can also be moved to a place with
    // nothing under it.
    void PointerMove(engine::Vector2 screen, int pointerId = 1) {
        engine::Input::Instance()->InjectPointerMove(screen, pointerId);
        Step();
    }
    void Click(engine::SceneObject* object, int pointerId = 1) {
        // The place is measured once, so the press and the release fall on the same point, and
        // both are delivered in a single frame.
        const engine::Vector2 at = ScreenPlace(object);
        engine::Input::Instance()->InjectPointerDown(at, pointerId);
        engine::Input::Instance()->InjectPointerUp(at, pointerId);
        Step();
    }

private:
    // Declared before _app on purpose: members are destroyed in reverse order, so the application
    // shuts down while its data folder still exists.
    testsupport::TempDir _data;
    std::unique_ptr<engine::Application> _app;
    bool _initialized = false;
};

} // namespace hudtest
