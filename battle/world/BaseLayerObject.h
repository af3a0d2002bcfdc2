#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "battle/control/levelfile/IJsonReader.h"
#include "battle/control/levelfile/IJsonWriter.h"
#include "battle/control/levelfile/LayerObjectData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// One placed scene object of an object layer (a planet, a station): it asks the level's load
// for the object template at "R_Add" and, when it has come, holds a copy of it as its child.
class BaseLayerObject : public engine::Component, public IJsonReader, public IJsonWriter {
public:
    static constexpr const char* TYPE = "BaseLayerObject";
    static constexpr const char* SCENE_OBJECT_PREFIX = "SceneObject/";

    engine::Status ReadJson(const JsonRawData& rawData) override;
    nlohmann::ordered_json ToJson() const override;
    // The layer object as it stands in the scene.
    LayerObjectData ToData() const;

    // Names and places itself and queues the load of what it holds.
    engine::Status ReadLayerObject(const LayerObjectData& layerObject);

    virtual const std::string& AssetAddress() const { return _assetAddress; }
    virtual void SetAssetAddress(std::string address) { _assetAddress = std::move(address); }

    void Initialize() {}
    void Deinitiliaze() {}
    // "SceneObject/" + the held object's name; empty (logged) when it holds none.
    std::string GetAddressableLocation() const;
    engine::SceneObject* ContainObject() const { return _containObject.Get(); }

private:
    void OnLoaded(bool loaded);

    mutable engine::Ref<engine::SceneObject> _containObject;
    std::string _assetAddress;
};
