#pragma once
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Application.h"
#include "engine/services/MemoryAnalyticsSink.h"
#include "services/TrackHelper.h"

namespace benchsupport {

// The whole game, headless, started from its boot scene on the given data folder with the
// given content (the real content when none is named), analytics kept in memory; null when the
// application does not start.
inline std::unique_ptr<engine::Application> StartHeadlessGame(const std::string& dataDir,
                                                              const std::string& contentDir = {}) {
    engine::AppOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.contentDir = contentDir.empty() ? std::string(GAME_SOURCE_DIR) + "/content" : contentDir;
    auto application = std::make_unique<engine::Application>(options);
    if (!application->Init())
        return nullptr;
    TrackHelper::UseSink(std::make_shared<engine::MemoryAnalyticsSink>());
    app::StartGame(*application);
    return application;
}

} // namespace benchsupport
