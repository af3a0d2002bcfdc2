#include "app/Scenes.h"

#include "app/ApplicationScene.h"
#include "app/MainScript.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/core/CoroutineScript.h"

namespace app {

void RegisterScenes(engine::World& world) {
    world.RegisterScene(BOOT_SCENE, [](engine::Scene&) {
        engine::SceneObject::Create("ApplicationScene")->AddComponent<ApplicationScene>();
    });
    world.RegisterScene(MAIN_SCENE, [](engine::Scene&) {
        // The routine host wakes before the entry script starts.
        engine::SceneObject::Create("CoroutineScript")->AddComponent<CoroutineScript>();
        engine::SceneObject::Create("MainScript")->AddComponent<MainScript>();
    });
}

} // namespace app
