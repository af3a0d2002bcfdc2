#include "app/Scenes.h"

#include <memory>
#include <string>

#include "app/ApplicationScene.h"
#include "app/MainScript.h"
#include "battle/world/BattleScene.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/core/CoroutineScript.h"

namespace app {

namespace {
void InstantiateUIRoot() {
    engine::AssetStore* store = engine::AssetStore::Instance();
    std::shared_ptr<engine::AssetEntry> entry =
        store ? store->LoadNow(engine::TemplateAsset::ASSET_KIND, UI_ROOT_ADDRESS) : nullptr;
    auto asset = entry && entry->status == engine::AssetStatus::Succeeded
                     ? std::static_pointer_cast<engine::TemplateAsset>(entry->result)
                     : nullptr;
    if (!asset || !asset->objectTemplate || !asset->objectTemplate->Instantiate(nullptr))
        engine::Log::Error(std::string("The screens' root \"") + UI_ROOT_ADDRESS + "\" did not load" +
                           (entry ? ": " + entry->error : std::string()));
}
} // namespace

void RegisterScenes(engine::World& world) {
    world.RegisterScene(BOOT_SCENE, [](engine::Scene&) {
        engine::SceneObject::Create("ApplicationScene")->AddComponent<ApplicationScene>();
    });
    world.RegisterScene(MAIN_SCENE, [](engine::Scene&) {
        // The routine host wakes before the entry script starts.
        engine::SceneObject::Create("CoroutineScript")->AddComponent<CoroutineScript>();
        // Loaded templates are copied under it before a level starts.
        engine::SceneObject::Create("SpawnPool");
        // The battle camera and its rig stand for the whole run; each level resets them.
        BattleScene::Build();
        // The screens' root must be there when the entry script starts the UI module.
        InstantiateUIRoot();
        engine::SceneObject::Create("MainScript")->AddComponent<MainScript>();
    });
}

} // namespace app
