#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/AppOptions.h"
#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"

namespace benchsupport {

// A benchmark run's own temporary folder (named after the bench and the process, so runs side by
// side do not meet), with content/ and data/ inside; removed with the object.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& name)
        : _path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path / "content");
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string ContentDir() const { return (_path / "content").string(); }
    std::string DataDir() const { return (_path / "data").string(); }

    // Content of nothing but empty settings: the bench brings its own rows and templates.
    void WriteEmptyContent() const { Write("settings.json", "{}"); }
    // A copy of the game's real content, which the bench may then change file by file.
    void CopyRealContent() const {
        std::filesystem::copy(std::string(GAME_SOURCE_DIR) + "/content", _path / "content",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = _path / "content" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    std::filesystem::path _path;
};

// A headless engine over the folder's content and data, for a bench that builds its battle piece
// by piece, with the physics world installed when asked; null when it does not start.
inline std::unique_ptr<engine::Application> StartHeadlessEngine(const BenchFolder& folder, bool physics) {
    engine::AppOptions options;
    options.headless = true;
    options.dataDir = folder.DataDir();
    options.contentDir = folder.ContentDir();
    auto app = std::make_unique<engine::Application>(options);
    if (!app->Init())
        return nullptr;
    if (physics)
        engine::PhysicsWorld::Install(*app);
    return app;
}

} // namespace benchsupport
