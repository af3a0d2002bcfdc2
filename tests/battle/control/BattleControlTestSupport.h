/*
 * Replaces the battle around GameControlModule with stubs, so that its tests can run without real
 * waves, bullets or scenery. The recording stubs write a word to one shared journal when they are
 * asked to load or clear, and StubFlow keeps its own list of what battle control asks of the game,
 * so a test can check both the calls and their order. BattleControlTest builds the engine, the
 * loader, the pools and the config rows in SetUp, then connects StubFlow and LoadListener to
 * battle control. Time moves on when a test calls Frame().
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/BattleAnimationModule.h"
#include "battle/animation/EffectModule.h"
#include "battle/control/BattleMessages.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/BulletModule.h"
#include "battle/world/ParallaxModule.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/core/Settings.h"
#include "engine/save/SaveKeyStore.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LevelTemplate.h"
#include "framework/config/RoleTemplate.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/GameObjectPool.h"
#include "framework/core/GameTrack.h"
#include "framework/core/LogModule.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "support/TempDir.h"

namespace battletest {

// What the battle modules were asked to take down, in order.
using Journal = std::vector<std::string>;

// A wave module whose end wave is over when the test says so.
class StubWaves : public SpawnEnemyModule {
public:
    explicit StubWaves(Journal& journal) : _journal(journal) {}
    bool endWaveFinished = false;

protected:
    // Answers from the flag alone, so a test can finish the end wave without a single enemy.
    bool EndWaveFinished() const override { return endWaveFinished; }
    void OnLoadLevel(const BattleLayerData&) override { _journal.push_back("waves.load"); }
    void OnClearLevel() override { _journal.push_back("enemies"); }

private:
    Journal& _journal;
};

// The player's craft as a bare role: a role without stats counts as dead.
class StubCraft : public BaseRole {
public:
    explicit StubCraft(Journal& journal) : _journal(journal) {}
    void Deinitialize() override { _journal.push_back("player"); }

private:
    Journal& _journal;
};

// Lets a test put a role of its own in the player's place, or none. The pointer is stored raw: a
// craft on the test's stack must be taken out again with Adopt(nullptr), or by ClearLevel, before
// it goes out of scope.
class StubPlayer : public PlayerModule {
public:
    void Adopt(BaseRole* entity) { _playerEntity = entity; }
};

class RecordingBullets : public BulletModule {
public:
    explicit RecordingBullets(Journal& journal) : _journal(journal) {}

protected:
    void OnClear() override { _journal.push_back("projectiles"); }

private:
    Journal& _journal;
};

class RecordingCutScenes : public BattleAnimationModule {
public:
    explicit RecordingCutScenes(Journal& journal) : _journal(journal) {}

protected:
    void OnClear() override { _journal.push_back("cut-scenes"); }

private:
    Journal& _journal;
};

class RecordingEffects : public EffectModule {
public:
    explicit RecordingEffects(Journal& journal) : _journal(journal) {}

protected:
    void OnClear() override { _journal.push_back("effects"); }

private:
    Journal& _journal;
};

// Uses different words for building and clearing, so a journal that spans a load and a teardown
// still shows which of the two happened.
class RecordingScenery : public ParallaxModule {
public:
    explicit RecordingScenery(Journal& journal) : _journal(journal) {}

protected:
    void OnCreateScene(const SceneLayersData&) override { _journal.push_back("scenery.create"); }
    void OnClearScene() override { _journal.push_back("scenery"); }

private:
    Journal& _journal;
};

// The game flow as battle control sees it: what it asked for, in order.
struct StubFlow {
    std::vector<std::string> lines;
    bool settingsOpen = false;
    std::set<int> owned;
    std::vector<std::pair<int, int>> unlocked;

    // The hooks capture this StubFlow by address, so it must stay where it is and outlive them;
    // the fixture's TearDown replaces them with empty ones before the object goes. Requests that a
    // test checks by order share the one list, while unlocks go to a list of id and source pairs.
    BattleFlowHooks Hooks() {
        BattleFlowHooks hooks;
        hooks.EnterLevelLoadingState = [this] { lines.push_back("level loading"); };
        hooks.EnterSettlementState = [this] { lines.push_back("settlement"); };
        hooks.IsSettingsOpen = [this] { return settingsOpen; };
        hooks.OpenReviveUI = [this] { lines.push_back("revive"); };
        hooks.IsOwnedTentacle = [this](int id) { return owned.contains(id); };
        hooks.UnlockTentacle = [this](int id, int source) { unlocked.emplace_back(id, source); };
        hooks.TutorialTriggered = [this](int tutorial) {
            lines.push_back("tutorial " + std::to_string(tutorial));
        };
        return hooks;
    }
};

// Ticks the modules as the game's module centre does, once a frame.
class ModuleTicker : public engine::Component {
public:
    std::vector<BaseModule*> Modules;
    void Update() override {
        for (BaseModule* module : Modules)
            module->Update();
    }
    void LateUpdate() override {
        for (BaseModule* module : Modules)
            module->LateUpdate();
    }
};

// The battle's messages as the level-loading page hears them.
struct LoadListener {
    int completed = 0;
    std::vector<std::string> failures;
    void OnComplete(LevelLoadCompleteMessage*) { ++completed; }
    // Keeps its own copy of the reason, so a test can read it after the message has been dealt
    // with.
    void OnFailed(LevelLoadFailedMessage* msg) { failures.push_back(msg->Reason); }
};

// Reads a file of the source tree, not of the test's content folder. A file that cannot be opened
// gives an empty string and no error here, so a caller that parses the text fails at the parse.
inline std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A headless engine with a content folder of the test's own, the asset store, the routine host,
// the save, the loader and the pools, battle control with stub battle modules, and a level row
// and a role row. Frame() runs one engine frame of 1/60 s.
class BattleControlTest : public ::testing::Test {
protected:
    static constexpr int CRAFT_ROLE = 1;

    void SetUp() override {
        // The role row parsed further down names Role/Craft, and this is the file behind it. A
        // level load fails when it is missing.
        WriteContent("Role/Craft.prefab.json", R"({"name": "Craft", "components": [{"type": "PlayerEntity"}]})");
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = (_folder.Path() / "data").string();
        options.contentDir = (_folder.Path() / "content").string();
        _app = std::make_unique<engine::Application>(options);
        ASSERT_TRUE(_app->Init());
        engine::AssetStore::Install(*_app);
        engine::PhysicsWorld::Install(*_app); // the craft looks for move blockers
        _log.InitModule();
        engine::SceneObject::Create("CoroutineScript")->AddComponent<CoroutineScript>();
        _spawnPool = engine::SceneObject::Create(AsyncLoadModule::SPAWN_POOL_NAME);
        engine::Settings::Set(ArchiveModule::PASSWORD_SETTING, "A1B2C3D4");
        // SetUp runs again for every test, so the key derivation gets its minimum cost.
        _archive = std::make_unique<ArchiveModule>(engine::SaveKdfCost::Minimum());
        _loader = std::make_unique<AsyncLoadModule>();
        _loader->InitModule();
        _objectPool = std::make_unique<GameObjectPool>();
        ASSERT_TRUE(_roles.ParseJson(R"([{"ID": 1, "GameSpine": "Role/Craft"}])", "RoleTemplate"));
        // The rows cover two forms of the unlock list: one with an entry that is no number, and an
        // empty one. Levels 1003 and 9001 have no row, which the reward and load tests make use
        // of.
        ASSERT_TRUE(_levels.ParseJson(R"([{"ID": 1001, "UnlockWeaponID": "7001,x,7002"},
                                          {"ID": 1002, "UnlockWeaponID": ""}])",
                                      "LevelTemplate"));
        _control.InitModule();
        GameControlModule::SetFlowHooks(_flow.Hooks());
        // Properties go into the same list as the flow requests, as name=value, for example
        // "progress_id=1006". A test that compares the whole list therefore sees both kinds in the
        // order they came.
        GameTrack::SetSuperPropertyHook([this](std::string_view name, std::string_view value) {
            _flow.lines.push_back(std::string(name) + "=" + std::string(value));
        });
        GameControlModule::AddMsgListener<LevelLoadCompleteMessage>(&_loads, &LoadListener::OnComplete);
        GameControlModule::AddMsgListener<LevelLoadFailedMessage>(&_loads, &LoadListener::OnFailed);
    }
    void TearDown() override {
        // Both hooks are set through static calls and capture parts of this fixture, so they are
        // emptied before the fixture is destroyed. Doing it before DeinitModule also keeps the
        // module's own shutdown from writing to the flow list.
        GameControlModule::SetFlowHooks({});
        GameTrack::SetSuperPropertyHook({});
        _control.DeinitModule();
        // Runs while the engine still exists, since the members are destroyed after TearDown
        // returns.
        AsyncLoadModule::ClearCacheHandles();
        engine::Settings::Clear();
    }

    void WriteContent(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = _folder.Path() / "content" / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before a load can ask for it. An existing file is overwritten.
        std::ofstream(path) << text;
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            _app->Step();
    }
    // Enters the level and runs frames until its load has settled either way.
    void EnterAndLoad(int levelId) {
        GameControlModule::EnterLevel(levelId);
        // The limit of 30 frames, half a second of game time, keeps a load that does not settle
        // from hanging the test; the status then still reads Loading and the caller's check fails.
        for (int i = 0; i < 30 && GameControlModule::LevelLoadStatus() == EnumLevelLoadState::Loading; ++i)
            Frame();
    }
    // Level and chapter are two separate keys, so the caller has to pass a pair that belongs
    // together, such as 1006 and 1.
    static void SetProgress(int level, int chapter) {
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, level);
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::CHAPTER_PROGRESS, chapter);
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the engine
    // that has its data and content in it, and the engine outlasts the modules below.
    testsupport::TempDir _folder{"battle-control"};
    std::unique_ptr<engine::Application> _app;
    LogModule _log;
    GameMessagePool _messages;
    engine::SceneObject* _spawnPool = nullptr;
    std::unique_ptr<ArchiveModule> _archive;
    std::unique_ptr<AsyncLoadModule> _loader;
    std::unique_ptr<GameObjectPool> _objectPool;
    RoleConfig _roles;
    LevelConfig _levels;
    // Must stay above the stubs: they keep a reference to it, so it has to be built before them
    // and destroyed after them.
    Journal _journal;
    StubWaves _waves{_journal};
    StubPlayer _player;
    RecordingBullets _bullets{_journal};
    RecordingCutScenes _cutScenes{_journal};
    RecordingEffects _effects{_journal};
    RecordingScenery _scenery{_journal};
    GameControlModule _control;
    StubFlow _flow;
    LoadListener _loads;
};

} // namespace battletest
