/*
 * Loads assets in batches and hands out the results by address. RegisterLoadEvent collects
 * requests, DoLoad turns them into one batch, and batches run one after another in the order they
 * were asked for. Each request ends in FinishRequest, whose count decides when CompleteBatch runs
 * the batch callback and starts the next batch. Loads of a Cache batch stay in
 * _cachedOperationHandles, which LoadedInstance and LoadedSprite read until ClearCacheHandles
 * empties it. For game objects, one inactive copy per address is built ahead under the spawn pool.
 */
#include "framework/assets/AsyncLoadModule.h"

#include <exception>
#include <utility>

#include "engine/assets/TemplateAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "framework/core/GameObjectPool.h"
#include "framework/core/LogModule.h"

namespace {

// Pictures load through the kind the render side registers for sprites; until it does, the
// store fails such loads cleanly ("no loader for asset kind").
template <class T> constexpr const char* KindOf(const char* fallback) {
    // The test is made at compile time, so a type without ASSET_KIND still compiles and gets the
    // fallback.
    if constexpr (requires { T::ASSET_KIND; })
        return T::ASSET_KIND;
    else
        return fallback;
}

constexpr const char* SpriteKind() {
    return KindOf<engine::Sprite>("sprite");
}

// Asked only when a request has to start a load of its own; any other value makes LoadAssetAsync
// fail that request.
bool IsKnownLoadType(EnumLoad loadType) {
    return loadType == EnumLoad::Undefined || loadType == EnumLoad::UI || loadType == EnumLoad::Cache;
}

std::shared_ptr<engine::ObjectTemplate> TemplateOf(const std::shared_ptr<void>& asset,
                                                   const engine::AssetHandle<void>& handle) {
    // The asset arrives as a void pointer, so the entry's kind is the only proof that the cast
    // below is valid. A missing asset or another kind gives null.
    if (!asset || !handle.Entry() || handle.Entry()->kind != engine::TemplateAsset::ASSET_KIND)
        return nullptr;
    return std::static_pointer_cast<engine::TemplateAsset>(asset)->objectTemplate;
}

// Null (logged) when the template cannot be built, e.g. an unknown component type.
engine::SceneObject* Instantiate(const engine::ObjectTemplate& objectTemplate, engine::SceneObject* parent,
                                 const std::string& assetAddress) {
    engine::SceneObject* object = nullptr;
    try {
        object = objectTemplate.Instantiate(parent);
    } catch (const std::exception& exception) {
        // The exception is logged and turned into a null result, so one bad template fails its own
        // request and not the whole batch.
        LogModule::Error(exception);
        object = nullptr;
    }
    if (!object)
        LogModule::Error("Load Error,Object template in address " + assetAddress +
                         " could not be instantiated");
    return object;
}

} // namespace

AsyncLoadModule::AsyncLoadModule() = default;

AsyncLoadModule::~AsyncLoadModule() {
    // Returns the references that Cache batches kept. If the store is already gone, there is
    // nothing to return them to.
    if (engine::AssetStore* store = engine::AssetStore::Instance())
        for (auto& [address, session] : _cachedOperationHandles)
            store->Release(session.LoadHandle);
}

void AsyncLoadModule::InitModule() {
    _loadQueue.clear();
    // Dropping the old reference makes the SpawnPool call below search again instead of returning
    // the earlier object.
    _spawnPool = nullptr;
    SpawnPool();
}

// Finds the parent for built copies, or makes it. The result is remembered, but an empty reference
// leads to a new search, so a call made before any world exists returns null and a later one can
// still succeed.
engine::SceneObject* AsyncLoadModule::SpawnPool() {
    if (_spawnPool)
        return _spawnPool.Get();
    engine::World* world = engine::World::Current();
    if (!world)
        return nullptr;
    // The active scene is searched before the persistent one, so a pool placed in the current
    // scene wins.
    engine::SceneObject* found = world->ActiveScene().Find(SPAWN_POOL_NAME);
    if (!found)
        found = world->PersistentScene().Find(SPAWN_POOL_NAME);
    if (!found) {
        LogModule::Warning(std::string("AsyncLoadModule: no scene object \"") + SPAWN_POOL_NAME +
                           "\", making one");
        found = engine::SceneObject::Create(SPAWN_POOL_NAME);
    }
    _spawnPool = found;
    return found;
}

const char* AsyncLoadModule::AssetKindOf(EnumResourceType resourceType) {
    switch (resourceType) {
    case EnumResourceType::Sprite:
        return SpriteKind();
    case EnumResourceType::AudioClip:
        return engine::AudioClip::ASSET_KIND;
    // Everything that is neither a picture nor a sound loads as an object template.
    default:
        return engine::TemplateAsset::ASSET_KIND;
    }
}

void AsyncLoadModule::ReportNoStore(const std::string& assetAddress) {
    LogModule::Error("Load Error,Asset store is not installed, address " + assetAddress);
}

// Only queues the request; loading waits for DoLoad. A request with an empty address is logged and
// dropped, and its callback is not called.
void AsyncLoadModule::RegisterLoadEvent(LoadRequest loadRequest) {
    AsyncLoadModule* self = Instance();
    if (!self)
        return;
    if (loadRequest.AssetAddress.empty()) {
        LogModule::Error("LoadRequest Error, AssetAddress is Empty!");
        return;
    }
    self->_loadQueue.push_back(std::move(loadRequest));
}

void AsyncLoadModule::DoLoad(EnumLoad loadType, BatchCallBack loadCallBack) {
    AsyncLoadModule* self = Instance();
    if (!self)
        return;
    // A batch completes only when one of its requests finishes, so an empty one would block those
    // behind it. It is refused here, and loadCallBack is not called.
    if (self->_loadQueue.empty()) {
        LogModule::Error("Load Error,Load queue is empty");
        return;
    }
    Batch batch;
    batch.loadType = loadType;
    batch.callBack = std::move(loadCallBack);
    batch.requests.reserve(self->_loadQueue.size());
    for (LoadRequest& request : self->_loadQueue)
        batch.requests.push_back(std::move(request));
    // Emptied before the batch starts, so requests registered by a callback during the start
    // belong to the next DoLoad.
    self->_loadQueue.clear();
    self->_waitingBatches.push_back(std::move(batch));
    self->StartNextBatch();
}

void AsyncLoadModule::StartNextBatch() {
    // A batch finishing while its requests are being started (all already loaded) comes back
    // here; the loop below picks up the next one instead of nesting.
    if (_startingBatches)
        return;
    _startingBatches = true;
    while (!_batchRunning && !_waitingBatches.empty()) {
        // Moved out of the deque first, because callbacks run during the loop may call DoLoad and
        // change the deque.
        Batch batch = std::move(_waitingBatches.front());
        _waitingBatches.pop_front();
        // The id travels with each request, so FinishRequest can tell whether a completion belongs
        // to the running batch.
        const uint64_t batchId = ++_batchId;
        _batchRunning = true;
        _loadCallBack = std::move(batch.callBack);
        // The counters and the length must be set before any request starts, since one that is
        // already loaded may finish inside LoadAssetAsync.
        _loadedCount = 0;
        _failedCount = 0;
        _loadQueueLength = static_cast<int32_t>(batch.requests.size());
        // The object pool is a game module, built after this one: it is served from here on.
        GameObjectPool::SetInstanceProvider(
            [](const std::string& address) { return GetLoadedResource<engine::SceneObject>(address); });
        for (const LoadRequest& request : batch.requests)
            LoadAssetAsync(batchId, batch.loadType, request);
    }
    _startingBatches = false;
}

// Gets a handle, from the cache or from the store, and attaches the completion that leads to
// OnLoaded. Requests that cannot start go straight to FinishRequest as failed, so the batch still
// reaches its full count.
void AsyncLoadModule::LoadAssetAsync(uint64_t batchId, EnumLoad loadType, const LoadRequest& request) {
    const std::string& address = request.AssetAddress;
    engine::AssetHandle<void> handle;
    bool started = false;
    // Only Cache batches add entries here. Two requests for one uncached address in a UI batch
    // therefore each ask the store.
    if (auto it = _cachedOperationHandles.find(address); it != _cachedOperationHandles.end()) {
        // Two requests for one address share one load.
        handle = it->second.LoadHandle;
    } else {
        if (!IsKnownLoadType(loadType)) {
            LogModule::Error("Load Error,argument out of range: loadType " +
                             std::to_string(static_cast<int>(loadType)) + ", address " + address);
            FinishRequest(batchId, request, false);
            return;
        }
        engine::AssetStore* store = engine::AssetStore::Instance();
        if (!store) {
            ReportNoStore(address);
            FinishRequest(batchId, request, false);
            return;
        }
        handle = engine::AssetHandle<void>(store->Request(AssetKindOf(request.ResourceType), address));
        started = true;
        // The session is stored before the completion is attached, because OnLoaded looks it up to
        // decide whether to build a copy.
        if (loadType == EnumLoad::Cache) {
            LoadSession session(address, request.ResourceType);
            session.LoadHandle = handle;
            _cachedOperationHandles.emplace(address, std::move(session));
        }
    }
    // Only a Cache batch keeps its load; any other drops its reference once the request is done.
    const bool keep = !started || loadType == EnumLoad::Cache;
    // The load may end after the module is gone; the weak reference then has expired and the
    // completion does nothing.
    std::weak_ptr<char> life = _life;
    // The request is captured by copy, since the batch that holds it is a local of StartNextBatch
    // and may be gone by then.
    handle.OnCompleted([life, batchId, request, started, keep](const engine::AssetHandle<void>& done) {
        if (life.expired())
            return;
        AsyncLoadModule* self = Instance();
        if (!self)
            return;
        self->OnLoaded(batchId, request, done, started);
        // A UI request for an uncached address started its own load and releases it here. A UI
        // request for a cached address did not, so the reference stays with the cache.
        if (!keep)
            if (engine::AssetStore* store = engine::AssetStore::Instance())
                store->Release(done);
    });
}

void AsyncLoadModule::OnLoaded(uint64_t batchId, const LoadRequest& request,
                               const engine::AssetHandle<void>& handle, bool started) {
    const std::string& address = request.AssetAddress;
    const std::shared_ptr<void> asset = handle.Result();
    bool loaded = asset != nullptr;
    // Only the request that started the load logs the missing asset; others sharing it still fail,
    // but without repeating the message.
    if (!loaded && started)
        LogModule::Error("Load Error,Asset doesn't exist in address " + address);
    auto session = _cachedOperationHandles.find(address);
    // The type stored with the session decides, so the first request for an address settles
    // whether a copy is built. If the copy cannot be built, the request counts as failed although
    // the asset loaded.
    if (loaded && session != _cachedOperationHandles.end() &&
        session->second.ResourceType == EnumResourceType::GameObject)
        loaded = EnsurePreMade(address, asset);
    FinishRequest(batchId, request, loaded);
}

// Makes sure one copy waits for the address. A living copy is enough for repeated requests; a
// destroyed one is replaced.
bool AsyncLoadModule::EnsurePreMade(const std::string& assetAddress, const std::shared_ptr<void>& asset) {
    if (auto it = _cachedInstance.find(assetAddress); it != _cachedInstance.end() && it->second)
        return true;
    auto session = _cachedOperationHandles.find(assetAddress);
    std::shared_ptr<engine::ObjectTemplate> objectTemplate =
        session == _cachedOperationHandles.end() ? nullptr : TemplateOf(asset, session->second.LoadHandle);
    if (!objectTemplate) {
        LogModule::Error("Load Error,Asset in address " + assetAddress + " is not an object template");
        return false;
    }
    engine::SceneObject* copy = Instantiate(*objectTemplate, SpawnPool(), assetAddress);
    if (!copy)
        return false;
    // The copy stays inactive under the spawn pool until LoadedInstance hands it out.
    copy->SetActive(false);
    _cachedInstance[assetAddress] = copy;
    return true;
}

// Ends one request: its own callback runs first, then it is counted, so request callbacks come
// before the batch callback.
void AsyncLoadModule::FinishRequest(uint64_t batchId, const LoadRequest& request, bool loaded) {
    if (request.LoadCallBack) {
        try {
            request.LoadCallBack(loaded);
        } catch (const std::exception& exception) {
            // A failing listener must not stall the batch.
            LogModule::Error(exception);
        }
    }
    if (batchId != _batchId || !_batchRunning)
        return;
    if (!loaded)
        ++_failedCount;
    // Failed requests count here too. With three requests and one failure the counts end at 3
    // loaded and 1 failed, and 3 >= 3 completes the batch.
    ++_loadedCount;
    if (_loadedCount >= _loadQueueLength)
        CompleteBatch();
}

void AsyncLoadModule::CompleteBatch() {
    // Cleared before the callback runs, so a DoLoad made inside it can start its batch.
    _batchRunning = false;
    _isLoadFinished = true;
    LogModule::Debug("Load Complete!");
    if (_failedCount > 0)
        LogModule::Error("Load Error," + std::to_string(_failedCount) + " of " +
                         std::to_string(_loadQueueLength) + " request(s) failed to load");
    // Moved to a local first, because a DoLoad inside the callback may start a batch that
    // overwrites _loadCallBack.
    BatchCallBack callBack = std::move(_loadCallBack);
    _loadCallBack = nullptr;
    if (callBack) {
        try {
            callBack();
        } catch (const std::exception& exception) {
            LogModule::Error(exception);
        }
    }
    // When this batch finished inside the loop of StartNextBatch, the call returns at once and
    // that loop goes on.
    StartNextBatch();
}

// Returns an object for an address that a Cache batch loaded, else null. The first call gets the
// copy built ahead, and later calls build new ones from the template. Another Cache request for
// the address prepares a fresh copy.
engine::SceneObject* AsyncLoadModule::LoadedInstance(std::string_view assetAddress) {
    AsyncLoadModule* self = Instance();
    if (!self)
        return nullptr;
    auto session = self->_cachedOperationHandles.find(assetAddress);
    if (session == self->_cachedOperationHandles.end())
        return nullptr;
    if (auto premade = self->_cachedInstance.find(assetAddress); premade != self->_cachedInstance.end()) {
        // The reference is taken out before the entry is erased, and erasing it keeps the same
        // object from being handed out twice.
        engine::Ref<engine::SceneObject> copy = std::move(premade->second);
        self->_cachedInstance.erase(premade);
        // A copy destroyed meanwhile (a scene change) is replaced by a new one below.
        if (copy) {
            copy->SetActive(true);
            return copy.Get();
        }
    }
    const engine::AssetHandle<void>& handle = session->second.LoadHandle;
    // A load that is unfinished, failed or not a template has no template to give, so the call
    // returns null.
    std::shared_ptr<engine::ObjectTemplate> objectTemplate = TemplateOf(handle.Result(), handle);
    if (!objectTemplate)
        return nullptr;
    return Instantiate(*objectTemplate, self->SpawnPool(), session->second.AssetAddress);
}

std::shared_ptr<engine::Sprite> AsyncLoadModule::LoadedSprite(std::string_view assetAddress) {
    AsyncLoadModule* self = Instance();
    if (!self)
        return nullptr;
    auto session = self->_cachedOperationHandles.find(assetAddress);
    if (session == self->_cachedOperationHandles.end())
        return nullptr;
    const engine::AssetHandle<void>& handle = session->second.LoadHandle;
    // The kind must match before the cast, because the handle holds an untyped pointer; an address
    // cached as another kind gives null.
    if (!handle.Entry() || handle.Entry()->kind != SpriteKind())
        return nullptr;
    return std::static_pointer_cast<engine::Sprite>(handle.Result());
}

// Drops every cached load and destroys the copies still waiting. Objects already handed out have
// left _cachedInstance, so they are not destroyed here. After this, an address must be loaded
// again by a Cache batch before it can be read.
void AsyncLoadModule::ClearCacheHandles() {
    AsyncLoadModule* self = Instance();
    if (!self)
        return;
    // The handles go back to the store before the map is cleared, since the map holds the handles
    // to release.
    if (engine::AssetStore* store = engine::AssetStore::Instance())
        for (auto& [address, session] : self->_cachedOperationHandles)
            store->Release(session.LoadHandle);
    self->_cachedOperationHandles.clear();
    for (auto& [address, copy] : self->_cachedInstance)
        if (copy)
            engine::SceneObject::Destroy(copy.Get());
    self->_cachedInstance.clear();
}

// Finished requests of the current batch, failed ones included. The value stays after the batch
// completes, until the next one starts.
int32_t AsyncLoadModule::LoadedCount() {
    AsyncLoadModule* self = Instance();
    return self ? self->_loadedCount : 0;
}

// The size of the batch last started, not the number of requests still waiting for DoLoad; set
// against LoadedCount it gives the progress.
int32_t AsyncLoadModule::LoadQueueLength() {
    AsyncLoadModule* self = Instance();
    return self ? self->_loadQueueLength : 0;
}

// Turns true when the first batch completes, even with failures, and starting a later batch does
// not clear it.
bool AsyncLoadModule::IsLoadFinished() {
    AsyncLoadModule* self = Instance();
    return self && self->_isLoadFinished;
}

// Failures of the batch last started; a batch callback can read it to tell a full success from a
// partial one.
int32_t AsyncLoadModule::FailedCount() {
    AsyncLoadModule* self = Instance();
    return self ? self->_failedCount : 0;
}
