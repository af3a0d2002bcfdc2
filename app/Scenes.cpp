#include "app/Scenes.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace app {

namespace {
// Boot entry: starts the main scene on the next frame.
class BootEntry : public engine::Component {
public:
    void Awake() override {
        engine::Log::Info("boot scene started");
        if (auto* w = engine::World::Current()) w->LoadSceneAsync(MAIN_SCENE);
    }
};

class MainEntry : public engine::Component {
public:
    void Start() override { engine::Log::Info("main scene started"); }
};
} // namespace

void RegisterScenes(engine::World& world) {
    world.RegisterScene(BOOT_SCENE, [](engine::Scene&) {
        engine::SceneObject::Create("ApplicationScene")->AddComponent<BootEntry>();
    });
    world.RegisterScene(MAIN_SCENE, [](engine::Scene&) {
        // The routine host exists before the entry script starts.
        auto* host = engine::SceneObject::Create("CoroutineScript");
        host->AddComponent<engine::RoutineHost>();
        engine::SceneObject::DontDestroyOnLoad(host);
        engine::SceneObject::Create("MainScript")->AddComponent<MainEntry>();
    });
}

} // namespace app
