#pragma once
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

// A pooled scene-object component made from an object template. GameObjectPool keeps whether
// it is parked, so that parking it twice cannot hand it to two users.
class IRecycleGObject {
public:
    virtual ~IRecycleGObject() = default;

    // The address of the asset the object was made from.
    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(std::string_view assetName) { _assetName.assign(assetName); }

    virtual engine::SceneObject* GetGameObject() = 0;
    // Back to a neutral state before it is parked.
    virtual void ResetToDefault() = 0;
    // Disposes of itself for good.
    virtual void ReleaseObject() = 0;

    bool IsParked() const { return _isParked; }

private:
    friend class GameObjectPool;
    std::string _assetName;
    bool _isParked = false;
};
