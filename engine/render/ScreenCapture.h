#pragma once
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// Reads back the renderer's output and writes pictures of it.
class ScreenCapture {
public:
    // A new ARGB8888 surface of the whole output (the caller frees it), or null.
    static SDL_Surface* Read(SDL_Renderer* renderer);
    // PNG; false (logged with the file name) on failure.
    static bool SavePng(SDL_Surface* surface, const std::string& path);
};

} // namespace engine
