/*
 * Builds the application, fills it with services and scenes, and runs it.
 */
#include "app/GameApp.h"

#include "app/EngineServices.h"
#include "app/Scenes.h"
#include "engine/core/Application.h"

namespace app {

void StartGame(engine::Application& application) {
    InstallEngineServices(application);
    RegisterScenes(application.GetWorld());
    application.GetWorld().LoadScene(BOOT_SCENE);
}

int RunGame(const engine::AppOptions& options) {
    // A local object, so the application and what it owns go when this function returns.
    engine::Application application(options);
    if (!application.Init())
        return 1;
    StartGame(application);
    return application.Run();
}

} // namespace app
