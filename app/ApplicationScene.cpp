#include "app/ApplicationScene.h"

#include "app/Scenes.h"
#include "engine/core/World.h"
#include "framework/config/GameConfigModule.h"
#include "services/TrackHelper.h"

ApplicationScene::~ApplicationScene() = default;

void ApplicationScene::Awake() {
    // The engine log stays on: it is where the game's warnings and errors are seen.
    Initialize();
    if (auto* world = engine::World::Current())
        world->LoadSceneAsync(app::MAIN_SCENE);
}

void ApplicationScene::Initialize() {
    TrackHelper::Initialize();
    // The table loader sits below the analytics hub, so its failure event comes through a hook.
    GameConfigModule::SetTrackEventHook(
        [](std::string_view eventName, std::string_view key, std::string_view value) {
            if (EventTrackData* data = TrackHelper::Alloc(eventName)) {
                data->AddData(key, value);
                TrackHelper::TrackEvent(eventName, data);
            }
        });
    // The remote-configuration wrapper, then the advert wrapper, start here once they exist.
}
