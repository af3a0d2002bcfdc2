/*
 * Copies the renderer's output into a new surface and saves surfaces as PNG files; SavePng accepts
 * the null that Read returns on failure.
 */
#include "engine/render/ScreenCapture.h"

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

SDL_Surface* ScreenCapture::Read(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    // Runs the batched draw commands, so the pixels read below include them.
    SDL_RenderFlush(renderer);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        Log::Error(std::string("cannot read the screen: ") + SDL_GetError());
        // Ownership passes to the caller only on success, so this path frees the surface itself.
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool ScreenCapture::SavePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) {
        Log::Error("screenshot " + path + ": nothing was drawn");
        return false;
    }
    // The code is not examined: a directory that could not be made shows up as a failed save
    // below.
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error("screenshot " + path + ": cannot be written: " + IMG_GetError());
        return false;
    }
    Log::Info("screenshot written to " + path);
    return true;
}

} // namespace engine
