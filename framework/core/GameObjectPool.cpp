/*
 * Parks released objects in first-in, first-out queues keyed by asset name, and hands them out
 * again. ReleaseObject queues, marks, resets and deactivates an object; TakeParked pops the oldest
 * one still alive, and MakeFresh creates a new instance from the provider or a template. The
 * _isParked mark has to match membership of a queue, so the code that takes entries out clears it
 * on the live ones. The static methods work on the module's instance and do nothing without one.
 */
#include "framework/core/GameObjectPool.h"

#include <utility>

#include "engine/core/ObjectTemplate.h"
#include "framework/core/LogModule.h"

namespace {
// Gives a queue entry the reference by which it later tells whether its object still exists: the
// object itself if it is an engine object, otherwise its game object.
engine::Ref<engine::Object> LifeOf(IRecycleGObject* object) {
    if (auto* self = engine::CachedCast<engine::Object>(object))
        return engine::Ref<engine::Object>(self);
    return engine::Ref<engine::Object>(object->GetGameObject());
}
} // namespace

GameObjectPool::GameObjectPool() = default;
GameObjectPool::~GameObjectPool() = default;

// Starts with no queues and a new parking object; the provider and the templates are left as they
// are.
void GameObjectPool::InitModule() {
    _recyclePool.clear();
    _objectPool = CreateParkingObject();
}

engine::Ref<engine::SceneObject> GameObjectPool::CreateParkingObject() {
    engine::SceneObject* parking = engine::SceneObject::Create("Pool");
    // Thousands are parked and taken a frame in a crowded battle; their order means nothing.
    if (parking)
        parking->SetChildOrderFree();
    return engine::Ref<engine::SceneObject>(parking);
}

engine::SceneObject* GameObjectPool::EnsureParkingObject() {
    // Recreated if a scene change took it away.
    if (!_objectPool)
        _objectPool = CreateParkingObject();
    return _objectPool.Get();
}

// Only looks: unlike EnsureParkingObject it creates nothing, so the result may be null.
engine::SceneObject* GameObjectPool::ParkingObject() {
    GameObjectPool* self = Instance();
    return self ? self->_objectPool.Get() : nullptr;
}

// Adds an empty queue for an unknown name, so a mere TakeParked is enough to make HasQueue true
// for it. The string key is built only on that insertion.
RingQueue<GameObjectPool::Parked>& GameObjectPool::QueueOf(std::string_view assetName) {
    auto it = _recyclePool.find(assetName);
    if (it == _recyclePool.end())
        it = _recyclePool.emplace(std::string(assetName), RingQueue<Parked>()).first;
    return it->second;
}

// With a destroyed A ahead of live B and C, A is dropped for good, B is returned and C stays. Only
// the parked mark is cleared here; activating and reparenting are not done.
IRecycleGObject* GameObjectPool::TakeParked(std::string_view assetName) {
    RingQueue<Parked>& queue = QueueOf(assetName);
    while (!queue.Empty()) {
        Parked parked = queue.PopFront();
        // An object destroyed while parked is skipped.
        if (!parked.Alive())
            continue;
        parked.object->_isParked = false;
        return parked.object;
    }
    return nullptr;
}

engine::SceneObject* GameObjectPool::MakeFresh(std::string_view assetName) {
    const std::string address(assetName);
    engine::SceneObject* fresh = nullptr;
    // A provider takes precedence: when it returns null the templates are not tried, and the error
    // below is logged.
    if (_provider) {
        fresh = _provider(address);
    } else if (auto it = _templates.find(assetName); it != _templates.end() && it->second) {
        fresh = it->second->Instantiate(nullptr);
    }
    if (!fresh)
        LogModule::Error("GameObjectPool: no loaded asset for \"" + address + "\"");
    return fresh;
}

// The new instance is destroyed because without the component it is of no use to the one who asked
// for it.
void GameObjectPool::ReportMissingComponent(std::string_view assetName, std::string_view component,
                                            engine::SceneObject* fresh) {
    LogModule::Error("GameObjectPool: \"" + std::string(assetName) + "\" has no " + std::string(component));
    engine::SceneObject::Destroy(fresh);
}

void GameObjectPool::ReleaseObject(IRecycleGObject* recycleGObject) {
    GameObjectPool* self = Instance();
    if (!self || !recycleGObject)
        return;
    // A second entry for the same object would let two later takers receive it at once.
    if (recycleGObject->_isParked) {
        LogModule::Warning("GameObjectPool: \"" + recycleGObject->AssetName() + "\" is already parked");
        return;
    }
    self->QueueOf(recycleGObject->AssetName()).PushBack({recycleGObject, LifeOf(recycleGObject)});
    // Marked before the reset, so a release made from inside ResetToDefault stops at the check
    // above.
    recycleGObject->_isParked = true;
    recycleGObject->ResetToDefault();
    // An object without a game object is still queued; it just has nothing to move or hide.
    if (engine::SceneObject* object = recycleGObject->GetGameObject()) {
        object->SetParent(self->EnsureParkingObject());
        object->SetActive(false);
    }
}

// Forgets the parked objects without disposing of them. Live ones lose their mark, or a later
// ReleaseObject would refuse them as already parked.
void GameObjectPool::Clear() {
    GameObjectPool* self = Instance();
    if (!self)
        return;
    for (auto& [address, queue] : self->_recyclePool)
        for (std::size_t i = 0; i < queue.Count(); ++i)
            if (queue[i].Alive())
                queue[i].object->_isParked = false;
    self->_recyclePool.clear();
}

// Unlike Clear, this asks each live parked object to release itself.
void GameObjectPool::ClearPool() {
    GameObjectPool* self = Instance();
    if (!self)
        return;
    // Taken out first: an object disposing of itself may come back through ReleaseObject.
    Queues queues = std::move(self->_recyclePool);
    // A moved-from container has no guaranteed content, so it is emptied explicitly; objects that
    // come back are queued here, not in the queues being walked.
    self->_recyclePool.clear();
    for (auto& [address, queue] : queues) {
        while (!queue.Empty()) {
            Parked parked = queue.PopFront();
            if (!parked.Alive())
                continue;
            // Cleared before the call, because an object that comes back through the pool would
            // otherwise be refused as already parked.
            parked.object->_isParked = false;
            parked.object->ReleaseObject();
        }
    }
}

// Setting an empty provider makes MakeFresh use the templates again.
void GameObjectPool::SetInstanceProvider(InstanceProvider provider) {
    if (GameObjectPool* self = Instance())
        self->_provider = std::move(provider);
}

// Registering an address again replaces its template; a null template counts as none in MakeFresh.
void GameObjectPool::RegisterTemplate(const std::string& address,
                                      std::shared_ptr<engine::ObjectTemplate> objectTemplate) {
    if (GameObjectPool* self = Instance())
        self->_templates[address] = std::move(objectTemplate);
}

// Also true for a queue that has run empty, since taking the last object does not remove it.
bool GameObjectPool::HasQueue(std::string_view assetName) {
    GameObjectPool* self = Instance();
    return self && self->_recyclePool.find(assetName) != self->_recyclePool.end();
}

// Counts entries, including objects destroyed while parked, which leave only when TakeParked
// reaches them or the pool is cleared. Asking about an unknown name adds no queue.
std::size_t GameObjectPool::ParkedCount(std::string_view assetName) {
    GameObjectPool* self = Instance();
    if (!self)
        return 0;
    auto it = self->_recyclePool.find(assetName);
    return it == self->_recyclePool.end() ? 0 : it->second.Count();
}
