#include "app/GameApp.h"

#include "app/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace app {

int RunGame(const engine::AppOptions& options) {
    engine::Application application(options);
    if (!application.Init()) return 1;
    RegisterScenes(application.GetWorld());
    application.GetWorld().LoadScene(BOOT_SCENE);
    return application.Run();
}

} // namespace app
