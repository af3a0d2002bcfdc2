/*
 * Gives render tests a running application and renderer, with helpers to read pixels and split
 * them into channels. The constructor makes the folder, then the application, then the renderer
 * that refers to it, and the destructor undoes this in reverse.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"

// A headless application with an offscreen renderer of the default window size, in a fresh
// temporary data folder.
class RenderTestApp {
public:
    explicit RenderTestApp(int width = 540, int height = 960) {
        static int counter = 0;
        // The process id keeps parallel test runs apart, and the counter keeps several instances
        // within one process apart.
        _folder = std::filesystem::temp_directory_path() /
                  ("render-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = _folder.string();
        o.contentDir = std::string(GAME_SOURCE_DIR) + "/content";
        app = std::make_unique<engine::Application>(o);
        // An ASSERT cannot stand in a constructor because it returns a value, so a failed Init is
        // recorded and the code carries on.
        EXPECT_TRUE(app->Init());
        renderer = std::make_unique<engine::Renderer>(*app, width, height);
    }
    ~RenderTestApp() {
        renderer.reset();
        app.reset();
        std::error_code ec;
        // The overload taking an error code does not throw for a file system error, which matters
        // in a destructor.
        std::filesystem::remove_all(_folder, ec);
    }

    std::string File(const std::string& name) const { return (_folder / name).string(); }

    // Straight from the offscreen surface: 0xAARRGGBB.
    uint32_t Pixel(int x, int y) const {
        // The pitch is in bytes, hence the division by 4. Coordinates are not checked, so they
        // must lie within the surface; y counts down from the top.
        SDL_Surface* s = renderer->OffscreenSurface();
        return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
    }

    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Renderer> renderer;

private:
    std::filesystem::path _folder;
};

inline int Red(uint32_t p) {
    return static_cast<int>(p >> 16 & 0xFF);
}
inline int Green(uint32_t p) {
    return static_cast<int>(p >> 8 & 0xFF);
}
inline int Blue(uint32_t p) {
    return static_cast<int>(p & 0xFF);
}
