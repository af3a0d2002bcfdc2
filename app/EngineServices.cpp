#include "app/EngineServices.h"

#include "engine/anim/AnimationRegistration.h"
#include "engine/anim/SkeletonRegistration.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISystem.h"

namespace app {

EngineServices::EngineServices(engine::Application& application) {
    engine::AssetStore* store = engine::AssetStore::Install(application);
    _renderer = std::make_unique<engine::Renderer>(application);
    _input = std::make_unique<engine::Input>(application);
    engine::UISystem::Install(application);
    engine::TweenManager::Install(application);
    engine::RegisterAnimationComponents();
    engine::RegisterAnimationAssetKinds(*store);
    engine::RegisterSkeletonComponents();
    engine::RegisterSkeletonAssetKind(*store);
    engine::AudioSystem::Install(application);
    engine::PhysicsWorld::Install(application);
}

EngineServices::~EngineServices() {
    engine::AudioSystem::Uninstall();
    engine::TweenManager::Instance().Clear();
    engine::UISystem::Uninstall();
    _input.reset();
    _renderer.reset();
    engine::AssetStore::Uninstall();
}

} // namespace app
