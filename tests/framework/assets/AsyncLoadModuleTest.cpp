/*
 * Runs batches of asset loads through the static AsyncLoadModule against a real AssetStore over a
 * temporary content folder, and checks callbacks, counters, cached copies and logged errors. A
 * test registers requests, starts them with DoLoad and then calls Frame(), which completes the
 * pending loads and so fires the callbacks. The callbacks write to one shared trace, so a single
 * comparison proves both order and progress. The module's state is static and outlives a test, so
 * the fixture clears its handles at the end of each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipAssetKind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/core/GameObjectPool.h"
#include "framework/core/LogModule.h"
#include "tests/engine/save/FileBytes.h"
#include "tests/engine/save/TempFolder.h"
#include "support/LogCapture.h"
#include "tests/framework/core/LogLines.h"

namespace {

namespace fs = std::filesystem;

// The smallest component that GameObjectPool can hand out: it ties the pool's recycle interface to
// the scene object it sits on.
class LoaderTestShot : public engine::Component, public IRecycleGObject {
public:
    // The key has to match the "type" text in Bullet/Shot.prefab.json, or the template could not
    // be built.
    GAME_TYPE_KEY(LoaderTestShot);
    engine::SceneObject* GetGameObject() override { return GetSceneObject(); }
    void ResetToDefault() override {}
    // Releasing destroys the whole scene object, not just this component.
    void ReleaseObject() override { engine::SceneObject::Destroy(GetSceneObject()); }
};

// An address is the path under the content folder without its extension: "Enemy/Blob" is read from
// Enemy/Blob.prefab.json.
constexpr const char* BLOB = "Enemy/Blob";
constexpr const char* SHOT = "Bullet/Shot";
constexpr const char* FLOOR = "Scenery/Floor";

// A content folder of its own, a world and a store; each Frame() completes the loads started
// before it, as one engine frame does.
class AsyncLoadModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before any load, because building the Bullet/Shot template looks the
        // component up by its type name.
        engine::ComponentRegistry::Register<LoaderTestShot>();
        Write("Enemy/Blob.prefab.json", R"({"name": "Blob", "children": [{"name": "Body"}]})");
        Write("Bullet/Shot.prefab.json", R"({"name": "Shot", "components": [{"type": "LoaderTestShot"}]})");
        Write("Scenery/Floor.prefab.json", R"({"name": "Floor"})");
        Write("Config/Notes.json", R"(["Floor"])");
        // This file exists and is valid JSON, but it names a component type that SetUp does not
        // register, so the load fails at building and not at finding the file.
        Write("Enemy/Broken.prefab.json", R"({"name": "Broken", "components": [{"type": "NoSuchPart"}]})");
        _store = std::make_unique<engine::AssetStore>(Content().string());
        // Created under the module's own constant name before InitModule. Tests read the pre-made
        // copies from this object's children.
        _spawnPool = engine::SceneObject::Create(AsyncLoadModule::SPAWN_POOL_NAME);
        _log.InitModule();
        _module.InitModule();
    }
    // The handles go back while the store and the world still exist, since the fixture's members
    // are destroyed only after TearDown. RunDestroys then carries out the destroys that clearing
    // has queued.
    void TearDown() override {
        AsyncLoadModule::ClearCacheHandles();
        _world.RunDestroys();
    }

    fs::path Content() const { return _folder.Path() / "content"; }
    // The parent folders are made first, because writing a file does not create the folders in its
    // path.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((Content() / relative).parent_path());
        WriteBytes(Content() / relative, text);
    }
    // Needs a store, so the test that resets _store must not call it.
    void Frame() { _store->CompletePending(); }

    // A request that writes "address:true" or "address:false" and the progress it saw.
    void Register(const std::string& address, EnumResourceType type = EnumResourceType::GameObject) {
        // The address is captured by value, because the callback runs after Register has returned.
        // The count is read inside the callback, before this request is added to it, so the first
        // request of a batch writes "@0" and the second "@1".
        AsyncLoadModule::RegisterLoadEvent(LoadRequest(address, type, [this, address](bool loaded) {
            _trace.push_back(address + (loaded ? ":true" : ":false") + "@" +
                             std::to_string(AsyncLoadModule::LoadedCount()));
        }));
    }
    AsyncLoadModule::BatchCallBack Batch(const std::string& name) {
        return [this, name] { _trace.push_back(name); };
    }

    // Members are destroyed in reverse order: the module goes before the store, the store before
    // the world, and the folder last, after everything that reads from it.
    TempFolder _folder;
    LogModule _log;
    engine::World _world;
    std::unique_ptr<engine::AssetStore> _store;
    // Not owned here; the object belongs to the scene.
    engine::SceneObject* _spawnPool = nullptr;
    AsyncLoadModule _module;
    std::vector<std::string> _trace;
};

TEST_F(AsyncLoadModuleTest, ABatchReportsEachRequestThenCompletesOnALaterFrame) {
    Register(BLOB);
    Register(SHOT);
    // Requested as a plain scene object, which is why three loads leave only two pre-made copies
    // below.
    Register(FLOOR, EnumResourceType::SceneObject);
    AsyncLoadModule::DoLoad(EnumLoad::Cache, Batch("batch"));
    // The length is the size of the running batch and stays 3 while LoadedCount climbs towards it.
    EXPECT_EQ(AsyncLoadModule::LoadQueueLength(), 3);
    EXPECT_EQ(AsyncLoadModule::LoadedCount(), 0);
    EXPECT_FALSE(AsyncLoadModule::IsLoadFinished());
    EXPECT_TRUE(_trace.empty()) << "loads complete on a later frame";

    LogLines log;
    Frame();
    // Callbacks come in the order of registration, and the batch callback comes after the last of
    // them.
    EXPECT_EQ(_trace, (std::vector<std::string>{"Enemy/Blob:true@0", "Bullet/Shot:true@1",
                                                "Scenery/Floor:true@2", "batch"}));
    EXPECT_EQ(AsyncLoadModule::LoadedCount(), 3);
    EXPECT_EQ(AsyncLoadModule::FailedCount(), 0);
    EXPECT_TRUE(AsyncLoadModule::IsLoadFinished());
    EXPECT_TRUE(log.Has("Load Complete!"));
    // One inactive copy per object template, none for a plain scene object.
    ASSERT_EQ(_spawnPool->Children().size(), 2u);
    for (engine::SceneObject* copy : _spawnPool->Children())
        EXPECT_FALSE(copy->ActiveSelf());
}

// Whatever goes wrong with one request, the others load, its callback hears false, the failure
// is logged and the batch still completes.
TEST_F(AsyncLoadModuleTest, ABatchWithAFailedRequestStillCompletesAndReportsIt) {
    // The address is expected both in the trace and in the log; logged is a fragment of the
    // message, not the whole line.
    struct Case {
        const char* name;
        std::string address;
        EnumResourceType type;
        std::string logged;
    };
    // The address with ".." leads back to the existing Enemy/Blob file, so that case shows a
    // refusal because of the address itself and not because a file is missing. The sprite case
    // fails earlier still, since the fixture registers no loader for that kind.
    const std::vector<Case> cases{
        {"missing template", "Enemy/Missing", EnumResourceType::GameObject,
         "Load Error,Asset doesn't exist in address Enemy/Missing"},
        {"missing scene object", "Enemy/Missing", EnumResourceType::SceneObject,
         "Load Error,Asset doesn't exist in address Enemy/Missing"},
        {"address leaving the content folder", "../content/Enemy/Blob", EnumResourceType::GameObject,
         "refused address"},
        {"template that cannot be built", "Enemy/Broken", EnumResourceType::GameObject, "Enemy/Broken"},
        {"picture kind not registered", "Sprites/Coin", EnumResourceType::Sprite,
         "no loader for asset kind \"sprite\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _trace.clear();
        // Drops what the case before has loaded, so that Enemy/Blob is loaded anew beside each
        // failing request.
        AsyncLoadModule::ClearCacheHandles();
        // Must exist before DoLoad and Frame, as the errors are logged during those calls.
        testsupport::ExpectErrors log({c.address, c.logged, "Load Error,1 of 2 request(s) failed to load"});
        Register(BLOB);
        Register(c.address, c.type);
        AsyncLoadModule::DoLoad(EnumLoad::Cache, Batch("batch"));
        Frame();
        // The failing request sees "@1" because Enemy/Blob, registered first, is counted by then.
        EXPECT_EQ(_trace, (std::vector<std::string>{"Enemy/Blob:true@0", c.address + ":false@1", "batch"}));
        EXPECT_EQ(AsyncLoadModule::FailedCount(), 1);
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, c.logged)) << c.logged;
        // A failed address gives null for both types asked, so nothing half loaded stays in the
        // cache.
        EXPECT_EQ(AsyncLoadModule::GetLoadedResource<engine::SceneObject>(c.address), nullptr);
        EXPECT_EQ(AsyncLoadModule::GetLoadedResource<engine::Sprite>(c.address), nullptr);
    }
}

TEST_F(AsyncLoadModuleTest, WithoutAStoreEveryRequestFailsAndTheBatchStillCompletes) {
    // With no store there is nothing to wait for: the request fails and the batch completes inside
    // DoLoad, so the trace is checked without a Frame().
    _store.reset();
    Register(BLOB);
    testsupport::ExpectErrors log({"Asset store is not installed, address Enemy/Blob",
                                   "Load Error,1 of 1 request(s) failed to load"});
    AsyncLoadModule::DoLoad(EnumLoad::Cache, Batch("batch"));
    EXPECT_EQ(_trace, (std::vector<std::string>{"Enemy/Blob:false@0", "batch"}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Asset store is not installed, address Enemy/Blob"));
}

// Sharing the load does not merge the requests: both callbacks run and both are counted, but the
// store has one pending load and one copy is made.
TEST_F(AsyncLoadModuleTest, TwoRequestsForOneAddressShareOneLoad) {
    Register(BLOB);
    Register(BLOB);
    AsyncLoadModule::DoLoad(EnumLoad::Cache, Batch("batch"));
    EXPECT_EQ(_store->PendingCount(), 1u);
    Frame();
    EXPECT_EQ(_trace, (std::vector<std::string>{"Enemy/Blob:true@0", "Enemy/Blob:true@1", "batch"}));
    EXPECT_EQ(_spawnPool->Children().size(), 1u);
}

TEST_F(AsyncLoadModuleTest, ATemplateGivesItsPreMadeCopyFirstThenNewOnes) {
    Register(BLOB);
    AsyncLoadModule::DoLoad(EnumLoad::Cache, nullptr);
    Frame();
    ASSERT_EQ(_spawnPool->Children().size(), 1u);
    // Remembered before the first GetLoadedResource, which hands out this very object and
    // activates it.
    engine::SceneObject* premade = _spawnPool->Children().front();

    engine::SceneObject* first = AsyncLoadModule::GetLoadedResource<engine::SceneObject>(BLOB);
    EXPECT_EQ(first, premade);
    EXPECT_TRUE(first->ActiveSelf());
    engine::SceneObject* second = AsyncLoadModule::GetLoadedResource<engine::SceneObject>(BLOB);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->ActiveSelf());
    // A copy made on demand is placed under the spawn pool like the pre-made one, and it has the
    // template's children, here "Body".
    EXPECT_EQ(second->Parent(), _spawnPool);
    EXPECT_NE(second->Find("Body"), nullptr);
    EXPECT_EQ(AsyncLoadModule::GetLoadedResource<engine::SceneObject>("Enemy/NeverLoaded"), nullptr);
}

TEST_F(AsyncLoadModuleTest, ClearingTheCacheReleasesEveryLoadAndPreMadeCopy) {
    Register(BLOB);
    Register(SHOT);
    AsyncLoadModule::DoLoad(EnumLoad::Cache, nullptr);
    Frame();
    // A Ref turns false once its object is destroyed; a raw pointer would dangle and could not be
    // tested.
    engine::Ref<engine::SceneObject> premade(_spawnPool->Children().front());
    EXPECT_EQ(_store->CachedCount(), 2u);

    AsyncLoadModule::ClearCacheHandles();
    // The pre-made copy is gone only after the queued destroys have run, so this has to come
    // before the check of premade.
    _world.RunDestroys();
    EXPECT_EQ(_store->CachedCount(), 0u);
    EXPECT_FALSE(premade);
    EXPECT_EQ(AsyncLoadModule::GetLoadedResource<engine::SceneObject>(BLOB), nullptr);
    EXPECT_EQ(AsyncLoadModule::GetLoadedResource<engine::SceneObject>(SHOT), nullptr);

    // The next batch loads afresh.
    Register(BLOB);
    AsyncLoadModule::DoLoad(EnumLoad::Cache, nullptr);
    Frame();
    EXPECT_NE(AsyncLoadModule::GetLoadedResource<engine::SceneObject>(BLOB), nullptr);
}

TEST_F(AsyncLoadModuleTest, ACachedSoundIsRenderedByTheBatchAndSharedWithItsPlay) {
    // Without this registration the store has no loader for clips, and the request would fail as
    // the sprite one does above.
    engine::RegisterAudioClipAssetKind(*_store);
    // Written after the store was built, which works because the store reads a file when it is
    // loaded.
    Write("Audio/Beep.json", R"({"sampleRate": 8000, "layers": [{"waveform": "sine", "length": 0.05,
        "pitch": {"start": 440, "end": 440}, "volume": {"attack": 0.01, "decay": 0.01, "sustain": 0.5,
        "release": 0.01}, "gain": 0.5}]})");
    Register("Audio/Beep", EnumResourceType::AudioClip);
    AsyncLoadModule::DoLoad(EnumLoad::Cache, Batch("batch"));
    Frame();
    EXPECT_EQ(_trace, (std::vector<std::string>{"Audio/Beep:true@0", "batch"}));
    EXPECT_TRUE(_spawnPool->Children().empty()) << "a sound has no copy to make";

    // Playing it later asks the store again: the batch's clip is there already.
    engine::AssetHandle<engine::AudioClip> play = _store->LoadAsync<engine::AudioClip>("Audio/Beep");
    Frame();
    ASSERT_NE(play.Result(), nullptr);
    // Still one entry for two handles, so the clip was not rendered a second time.
    EXPECT_EQ(_store->CachedCount(), 1u);
    // Gives back only this test's own handle; the batch's handle is released by ClearCacheHandles
    // in TearDown.
    _store->Release(play);
}

// The callbacks hear the same success as in a Cache batch, but afterwards no handle and no
// pre-made copy is kept.
TEST_F(AsyncLoadModuleTest, AUIBatchCachesNothing) {
    Register(BLOB);
    AsyncLoadModule::DoLoad(EnumLoad::UI, Batch("batch"));
    Frame();
    EXPECT_EQ(_trace, (std::vector<std::string>{"Enemy/Blob:true@0", "batch"}));
    EXPECT_EQ(AsyncLoadModule::GetLoadedResource<engine::SceneObject>(BLOB), nullptr);
    EXPECT_TRUE(_spawnPool->Children().empty());
    EXPECT_EQ(_store->CachedCount(), 0u) << "a load nobody keeps is released";
}

// The first Frame() finishes the first batch and starts the second, whose loads then need a
// Frame() of their own. Counting starts again for it, so Bullet/Shot sees "@0" and not "@1".
TEST_F(AsyncLoadModuleTest, ASecondBatchWaitsForTheRunningOne) {
    Register(BLOB);
    AsyncLoadModule::DoLoad(EnumLoad::Cache, Batch("first"));
    Register(SHOT);
    Register(FLOOR);
    AsyncLoadModule::DoLoad(EnumLoad::Cache, Batch("second"));
    EXPECT_EQ(AsyncLoadModule::LoadQueueLength(), 1) << "the running batch keeps its counters";
    Frame();
    EXPECT_EQ(_trace, (std::vector<std::string>{"Enemy/Blob:true@0", "first"}));
    EXPECT_EQ(AsyncLoadModule::LoadQueueLength(), 2);
    Frame();
    EXPECT_EQ(_trace, (std::vector<std::string>{"Enemy/Blob:true@0", "first", "Bullet/Shot:true@0",
                                                "Scenery/Floor:true@1", "second"}));
}

// The second DoLoad finds its address loaded and runs both callbacks before it returns, so no
// Frame() follows it.
TEST_F(AsyncLoadModuleTest, ABatchOfLoadedAddressesCompletesAtOnce) {
    Register(BLOB);
    AsyncLoadModule::DoLoad(EnumLoad::Cache, Batch("first"));
    Frame();
    Register(BLOB);
    AsyncLoadModule::DoLoad(EnumLoad::Cache, Batch("again"));
    EXPECT_EQ(_trace, (std::vector<std::string>{"Enemy/Blob:true@0", "first", "Enemy/Blob:true@0", "again"}));
    EXPECT_EQ(_spawnPool->Children().size(), 1u) << "the pre-made copy is made once";
}

// The request without an address is turned away at registration, so the queue is still empty when
// DoLoad runs. DoLoad then logs its own error, and the batch callback does not run, not even a
// frame later.
TEST_F(AsyncLoadModuleTest, EmptyRequestsAndEmptyBatchesAreRefused) {
    testsupport::ExpectErrors log({"LoadRequest Error, AssetAddress is Empty!", "Load Error,Load queue is empty"});
    AsyncLoadModule::RegisterLoadEvent(LoadRequest("", EnumResourceType::GameObject, nullptr));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "LoadRequest Error, AssetAddress is Empty!"));
    AsyncLoadModule::DoLoad(EnumLoad::Cache, Batch("batch"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Load Error,Load queue is empty"));
    Frame();
    EXPECT_TRUE(_trace.empty());
}

// This DoLoad overload returns the handle to the caller, who has to release it; the module keeps
// no count and no cache entry for it.
TEST_F(AsyncLoadModuleTest, ASingleLoadIsNeitherCountedNorCached) {
    engine::AssetHandle<engine::TextAsset> handle =
        AsyncLoadModule::DoLoad<engine::TextAsset>("Config/Notes");
    EXPECT_FALSE(handle.IsDone());
    Frame();
    // Stops the test on failure, because the next line dereferences the result.
    ASSERT_TRUE(handle.Succeeded());
    EXPECT_NE(handle.Result()->text.find("Floor"), std::string::npos);
    EXPECT_EQ(AsyncLoadModule::LoadQueueLength(), 0);
    EXPECT_EQ(AsyncLoadModule::GetLoadedResource<engine::SceneObject>("Config/Notes"), nullptr);
    _store->Release(handle);
}

TEST_F(AsyncLoadModuleTest, TheObjectPoolTakesItsFreshCopiesFromTheLoader) {
    GameObjectPool pool;
    pool.InitModule();
    Register(SHOT);
    AsyncLoadModule::DoLoad(EnumLoad::Cache, nullptr);
    Frame();
    engine::SceneObject* premade = _spawnPool->Children().front();

    LoaderTestShot* shot = GameObjectPool::GetObject<LoaderTestShot>(SHOT);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetSceneObject(), premade);
    EXPECT_EQ(shot->AssetName(), SHOT);
    // The first shot has not been returned to the pool, so the pool asks the loader again and gets
    // a new copy.
    LoaderTestShot* another = GameObjectPool::GetObject<LoaderTestShot>(SHOT);
    ASSERT_NE(another, nullptr);
    EXPECT_NE(another, shot);
    // Declared only here, so that its count covers just the request for Enemy/Blob, which this
    // test did not load.
    testsupport::ExpectErrors notLoaded({"GameObjectPool: no loaded asset for \"Enemy/Blob\""});
    EXPECT_EQ(GameObjectPool::GetObject<LoaderTestShot>(BLOB), nullptr) << "not loaded";
    EXPECT_EQ(notLoaded.Errors(), 1u);
}

} // namespace
