/*
 * Ties a container to its pool and type key, so a released object can be routed without knowing
 * its class.
 */
#pragma once
#include <string_view>

class ObjectPool;
class ReusableObject;

// The per-class list pair of a pool, seen without its class.
class IObjectPoolContainer {
public:
    IObjectPoolContainer(ObjectPool* pool, std::string_view key) : _pool(pool), _key(key) {}
    virtual ~IObjectPoolContainer() = default;
    IObjectPoolContainer(const IObjectPoolContainer&) = delete;
    IObjectPoolContainer& operator=(const IObjectPoolContainer&) = delete;

    virtual void Release(ReusableObject* reusableObject) = 0;

    ObjectPool* Pool() const { return _pool; }
    std::string_view Key() const { return _key; }

private:
    // Not owned: the pool owns its containers and passes itself in.
    ObjectPool* _pool;
    std::string_view _key;
};
