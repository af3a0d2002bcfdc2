#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/BaseModule.h"
#include "framework/core/IRecycleGObject.h"
#include "framework/core/RingQueue.h"
#include "framework/core/SingletonDispatcher.h"

namespace engine {
class ObjectTemplate;
}

// Parks pooled scene objects, inactive, under the object "Pool": one first-in first-out queue
// per asset address. An empty queue is refilled with a fresh copy from the loaded assets.
class GameObjectPool : public SingletonModule<GameObjectPool> {
public:
    GAME_TYPE_KEY(GameObjectPool);
    // Makes a fresh copy of the asset at an address, or null when it is not loaded.
    using InstanceProvider = std::function<engine::SceneObject*(const std::string& address)>;

    GameObjectPool();
    ~GameObjectPool() override;

    void InitModule() override;

    // The object parked longest ago for the address, as it was parked (inactive, under the
    // parking object); else a fresh copy with its address recorded. Null when the asset is not
    // loaded or the copy has no T.
    template <class T> static T* GetObject(std::string_view assetName) {
        static_assert(std::is_base_of_v<IRecycleGObject, T> && std::is_base_of_v<engine::Component, T>,
                      "pooled objects are components that implement IRecycleGObject");
        GameObjectPool* self = Instance();
        if (!self)
            return nullptr;
        if (IRecycleGObject* parked = self->TakeParked(assetName)) {
            engine::SceneObject* object = parked->GetGameObject();
            return object ? object->GetComponent<T>() : nullptr;
        }
        engine::SceneObject* fresh = self->MakeFresh(assetName);
        if (!fresh)
            return nullptr;
        T* component = fresh->GetComponent<T>();
        if (!component) {
            self->ReportMissingComponent(assetName, ClassKey::GetType<T>(), fresh);
            return nullptr;
        }
        component->SetAssetName(assetName);
        return component;
    }

    // Parks the object under its address. An object already parked is left where it is.
    static void ReleaseObject(IRecycleGObject* recycleGObject);
    static void Add(IRecycleGObject* recycleGObject) { ReleaseObject(recycleGObject); }
    // Forgets every queue; the parked objects stay under the parking object.
    static void Clear();
    // Disposes of every parked object, then forgets every queue.
    static void ClearPool();

    // Where fresh copies come from; the asset loader plugs in here.
    static void SetInstanceProvider(InstanceProvider provider);
    // A template to copy from for an address, for objects the asset loader does not serve.
    static void RegisterTemplate(const std::string& address,
                                 std::shared_ptr<engine::ObjectTemplate> objectTemplate);

    static bool HasQueue(std::string_view assetName);
    static std::size_t ParkedCount(std::string_view assetName);
    static engine::SceneObject* ParkingObject();

private:
    struct Parked {
        IRecycleGObject* object = nullptr;
        engine::Ref<engine::Object> life; // the component (or its object): null once destroyed
        bool Alive() const { return object && life; }
    };
    // Addresses share their folder and differ in the name after it: the length and the last
    // eight bytes tell them apart, read in one load instead of a walk over every byte, twice for
    // each projectile of a crowd (taken, parked).
    struct AddressHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            std::uint64_t tail = 0;
            const std::size_t n = std::min<std::size_t>(s.size(), sizeof tail);
            if (n)
                std::memcpy(&tail, s.data() + s.size() - n, n);
            return static_cast<std::size_t>((tail ^ s.size()) * 0x9E3779B97F4A7C15ull);
        }
    };
    using Queues = std::unordered_map<std::string, RingQueue<Parked>, AddressHash, std::equal_to<>>;

    RingQueue<Parked>& QueueOf(std::string_view assetName);
    IRecycleGObject* TakeParked(std::string_view assetName);
    engine::SceneObject* MakeFresh(std::string_view assetName);
    void ReportMissingComponent(std::string_view assetName, std::string_view component,
                                engine::SceneObject* fresh);
    static engine::Ref<engine::SceneObject> CreateParkingObject();
    engine::SceneObject* EnsureParkingObject();

    Queues _recyclePool;
    engine::Ref<engine::SceneObject> _objectPool;
    InstanceProvider _provider;
    std::map<std::string, std::shared_ptr<engine::ObjectTemplate>, std::less<>> _templates;
};
