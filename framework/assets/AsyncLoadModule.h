#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Ref.h"
#include "framework/assets/EnumLoad.h"
#include "framework/assets/EnumResourceType.h"
#include "framework/assets/LoadRequest.h"
#include "framework/assets/LoadSession.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

namespace engine {
class SceneObject;
struct Sprite;
} // namespace engine

// Loads a level's assets by address: requests are queued, then started together as one batch
// whose callback runs once every request has finished, loaded or not. A Cache batch keeps its
// loads for the level and makes one inactive copy of each object template in advance, under
// the scene object "SpawnPool". A batch asked for while another runs waits its turn.
class AsyncLoadModule : public SingletonModule<AsyncLoadModule> {
public:
    GAME_TYPE_KEY(AsyncLoadModule);
    static constexpr const char* SPAWN_POOL_NAME = "SpawnPool";
    using BatchCallBack = std::function<void()>;

    AsyncLoadModule();
    ~AsyncLoadModule() override;

    void InitModule() override;

    // Queues the request for the next batch; an empty address is refused and logged.
    static void RegisterLoadEvent(LoadRequest loadRequest);
    // Starts every queued request as one batch (after the running one, if any).
    static void DoLoad(EnumLoad loadType, BatchCallBack loadCallBack);
    // One load outside any batch: nothing queued, counted or cached; the caller releases it.
    template <class T> static engine::AssetHandle<T> DoLoad(const std::string& assetAddress) {
        engine::AssetStore* store = engine::AssetStore::Instance();
        if (!store) {
            ReportNoStore(assetAddress);
            return {};
        }
        return store->LoadAsync<T>(assetAddress);
    }

    // engine::SceneObject: the pre-made copy of the template (activated, handed out once), else a
    // new active copy under "SpawnPool". engine::Sprite: the loaded picture. Null when the address
    // has no session or its asset is not of that kind.
    template <class T> static auto GetLoadedResource(std::string_view assetAddress) {
        if constexpr (std::is_same_v<T, engine::Sprite>) {
            return LoadedSprite(assetAddress);
        } else {
            static_assert(std::is_same_v<T, engine::SceneObject>,
                          "loaded resources are scene objects (from templates) or sprites");
            return LoadedInstance(assetAddress);
        }
    }

    // Releases every kept load and destroys every pre-made copy.
    static void ClearCacheHandles();

    static int32_t LoadedCount();
    static int32_t LoadQueueLength();
    static bool IsLoadFinished();
    // Requests of the current (or last) batch that did not load.
    static int32_t FailedCount();
    // The asset kind a request type loads through.
    static const char* AssetKindOf(EnumResourceType resourceType);

private:
    struct Batch {
        EnumLoad loadType = EnumLoad::Undefined;
        BatchCallBack callBack;
        std::vector<LoadRequest> requests;
    };

    static engine::SceneObject* LoadedInstance(std::string_view assetAddress);
    static std::shared_ptr<engine::Sprite> LoadedSprite(std::string_view assetAddress);
    static void ReportNoStore(const std::string& assetAddress);

    void StartNextBatch();
    void LoadAssetAsync(uint64_t batchId, EnumLoad loadType, const LoadRequest& request);
    void OnLoaded(uint64_t batchId, const LoadRequest& request, const engine::AssetHandle<void>& handle,
                  bool started);
    bool EnsurePreMade(const std::string& assetAddress, const std::shared_ptr<void>& asset);
    void FinishRequest(uint64_t batchId, const LoadRequest& request, bool loaded);
    void CompleteBatch();
    engine::SceneObject* SpawnPool();

    std::deque<LoadRequest> _loadQueue;
    std::deque<Batch> _waitingBatches;
    std::map<std::string, LoadSession, std::less<>> _cachedOperationHandles;
    std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> _cachedInstance;
    BatchCallBack _loadCallBack;
    int32_t _loadedCount = 0;
    int32_t _loadQueueLength = 0;
    int32_t _failedCount = 0;
    bool _isLoadFinished = false;
    bool _batchRunning = false;
    bool _startingBatches = false;
    uint64_t _batchId = 0;
    engine::Ref<engine::SceneObject> _spawnPool;
    // Load completions outlive nothing: they check this before touching the module.
    std::shared_ptr<char> _life = std::make_shared<char>(0);
};
