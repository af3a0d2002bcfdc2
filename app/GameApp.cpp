#include "app/GameApp.h"

#include "app/GameModuleCenter.h"
#include "app/Scenes.h"
#include "app/EngineServices.h"
#include "engine/core/Application.h"
#include "framework/core/EngineModuleCenter.h"

namespace app {

int RunGame(const engine::AppOptions& options) {
    engine::Application application(options);
    if (!application.Init())
        return 1;
    EngineServices services(application);
    RegisterScenes(application.GetWorld());
    application.GetWorld().LoadScene(BOOT_SCENE);
    const int exitCode = application.Run();
    // The modules go before the engine they run on; no module hook runs.
    GameModuleCenter::Destroy();
    EngineModuleCenter::Destroy();
    return exitCode;
}

} // namespace app
