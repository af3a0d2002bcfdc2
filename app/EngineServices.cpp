/*
 * Installs the engine services one by one on the application passed in. The asset store comes
 * first because its pointer is needed further down, where the animation and skeleton asset kinds
 * are registered.
 */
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

void InstallEngineServices(engine::Application& application) {
    engine::AssetStore* store = engine::AssetStore::Install(application);
    engine::Renderer::Install(application);
    // Input before UI: the event system's input phase runs after the input service's.
    engine::Input::Install(application);
    engine::UISystem::Install(application);
    engine::TweenManager::Install(application);
    engine::RegisterAnimationComponents();
    // Asset kinds go onto the store itself, so these calls need the pointer from the first step;
    // the component registrations take no argument.
    engine::RegisterAnimationAssetKinds(*store);
    engine::RegisterSkeletonComponents();
    engine::RegisterSkeletonAssetKind(*store);
    engine::AudioSystem::Install(application);
    engine::PhysicsWorld::Install(application);
}

} // namespace app
