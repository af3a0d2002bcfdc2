#pragma once
#include <vector>

#include "battle/control/levelfile/SceneLayersData.h"
#include "battle/world/BaseParallaxLayer.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// The scenery of the level-editing scene: it takes whatever layers stand under "SceneLayer" (built
// from a file or placed by hand) and moves them every frame, with no battle to wait for.
class EditorParallaxModule : public SingletonModule<EditorParallaxModule> {
public:
    GAME_TYPE_KEY(EditorParallaxModule);
    EditorParallaxModule();
    ~EditorParallaxModule() override;

    void LateUpdate() override;

    // The list becomes every layer found under "SceneLayer".
    static void TryGetLayers();
    // Replaces the scene's layers with those of the file's scene layers.
    static void CreateSceneInEditor(const SceneLayersData& sceneLayers);
    static void CreateSceneInPlayMode() {}
    static void ClearScene();
    // Destroys every layer at once, not at the end of the frame.
    static void DisposeLayers();
    static void InitializeLayer();
    static engine::Routine LoadSceneCoroutine(SceneLayersData sceneLayers);
    static bool IsLayerLoading();
    static const std::vector<engine::Ref<BaseParallaxLayer>>& Layers();

private:
    std::vector<engine::Ref<BaseParallaxLayer>> _parallaxLayers;
    // Kept to spare the allocation of each look for layers.
    std::vector<BaseParallaxLayer*> _found;
};
