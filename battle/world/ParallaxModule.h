#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

struct SceneLayersData;

// The parallax scenery of a level.
class ParallaxModule : public SingletonModule<ParallaxModule> {
public:
    GAME_TYPE_KEY(ParallaxModule);
    ParallaxModule();
    ~ParallaxModule() override;

    // Builds the level's layers from its scene layers.
    static void CreateScene(const SceneLayersData& sceneLayers);
    static void InitializeLayer();
    // Every layer of the level goes.
    static void ClearScene();

protected:
    virtual void OnCreateScene(const SceneLayersData&) {}
    virtual void OnClearScene() {}
};
