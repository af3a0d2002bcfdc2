#pragma once

namespace engine {
class World;
}

namespace app {

inline constexpr const char* BOOT_SCENE = "BootScene";
inline constexpr const char* MAIN_SCENE = "MainScene";
// The screens' root template: camera, canvas and the four UI layers.
inline constexpr const char* UI_ROOT_ADDRESS = "UI/UIRoot";

// The boot scene loads the main scene; the main scene holds the routine host and the entry script.
void RegisterScenes(engine::World& world);

} // namespace app
