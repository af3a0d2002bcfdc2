/*
 * Creates, removes and looks up pools through static calls on the module's single instance, with
 * the class key of the pool type as the map key. Without an instance, Add and Remove do nothing
 * and Has is false.
 */
#pragma once
#include <map>
#include <memory>
#include <string_view>

#include "framework/core/BaseModule.h"
#include "framework/core/ClassKey.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/SingletonDispatcher.h"

// Keeps the plain-object pools by their type key; a pool lives until it is removed.
class ObjectPoolModule : public SingletonModule<ObjectPoolModule> {
public:
    GAME_TYPE_KEY(ObjectPoolModule);
    ObjectPoolModule();
    ~ObjectPoolModule() override;

    template <class T> static void Add() {
        ObjectPoolModule* self = Instance();
        if (!self)
            return;
        const std::string_view key = ClassKey::GetType<T>();
        // Checked before building, so a repeated Add keeps the existing pool and its objects.
        if (self->_poolCenters.find(key) != self->_poolCenters.end())
            return;
        self->_poolCenters.emplace(key, std::make_unique<T>());
    }
    // Destroys the pool along with its containers; an absent key is ignored.
    template <class T> static void Remove() {
        if (ObjectPoolModule* self = Instance())
            self->_poolCenters.erase(ClassKey::GetType<T>());
    }
    template <class T> static bool Has() {
        ObjectPoolModule* self = Instance();
        return self && self->_poolCenters.find(ClassKey::GetType<T>()) != self->_poolCenters.end();
    }

private:
    std::map<std::string_view, std::unique_ptr<ObjectPool>, std::less<>> _poolCenters;
};
