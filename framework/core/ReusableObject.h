#pragma once
#include <string_view>

class IObjectPoolContainer;

// Root of the pooled plain objects. ObjectType is the pool key: the type key of the class.
class ReusableObject {
public:
    explicit ReusableObject(std::string_view objectType) : _objectType(objectType) {}
    virtual ~ReusableObject() = default;
    ReusableObject(const ReusableObject&) = delete;
    ReusableObject& operator=(const ReusableObject&) = delete;

    std::string_view ObjectType() const { return _objectType; }
    // Type keys are compile-time names, so the text outlives every object.
    void BindNewType(std::string_view objectName) { _objectType = objectName; }
    // Clears the object's fields before it goes back to the free list.
    virtual void Reset() {}

    // True while a pool has handed the object out and it has not come back.
    bool IsInUse() const { return _poolSlot >= 0; }

private:
    template <class> friend class TObjectContainer;
    friend class ObjectPool;

    std::string_view _objectType;
    IObjectPoolContainer* _poolContainer = nullptr; // the container that built it
    int _poolSlot = -1;                             // its place in that container's using list
};
