#pragma once
#include <vector>

#include "battle/world/BaseParallaxLayer.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

#include "battle/control/levelfile/SceneLayersData.h"
class PlayerSkillEndMessage;
class PlayerUseSkillMessage;
namespace engine {
class SpriteRenderer;
}

// The parallax scenery of a level: the layers of its file under "SceneLayer", built when the level
// loads, initialised once its assets have come, moved after every frame's updates while the battle
// runs, darkened while the player's skill runs, and taken down with the level.
class ParallaxModule : public SingletonModule<ParallaxModule> {
public:
    GAME_TYPE_KEY(ParallaxModule);
    // How bright the scenery is drawn while the player's skill runs.
    static constexpr float SKILL_DIMMING = 0.5f;

    ParallaxModule();
    ~ParallaxModule() override;

    void InitModule() override;
    void DeinitModule() override;
    void LateUpdate() override;

    // Builds the level's layers from its scene layers (after taking down any left).
    static void CreateScene(const SceneLayersData& sceneLayers);
    static void InitializeLayer();
    // Every layer of the level goes.
    static void ClearScene();
    // Builds the layers as CreateScene does, without clearing, and waits until all are initialised.
    static engine::Routine LoadSceneCoroutine(SceneLayersData sceneLayers);
    // Some layer has not been initialised yet.
    static bool IsLayerLoading();
    static const std::vector<engine::Ref<BaseParallaxLayer>>& Layers();

    void PauseByPlayerSkill(PlayerUseSkillMessage* message);
    void ResumeByPlayerSkill(PlayerSkillEndMessage* message);

protected:
    virtual void OnCreateScene(const SceneLayersData& sceneLayers);
    virtual void OnClearScene();

private:
    void SetSceneColor(float brightness);

    std::vector<engine::Ref<BaseParallaxLayer>> _parallaxLayers;
    // Kept to spare the allocation at each skill.
    std::vector<engine::SpriteRenderer*> _sceneRenderers;
};
