#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace engine {

// Full-screen grey: reads back what was drawn in a region, blends each pixel towards its
// luminance by the amount, and draws it back. Works on every SDL_Renderer (no shaders).
class GreyFilter {
public:
    GreyFilter() = default;
    ~GreyFilter();
    GreyFilter(const GreyFilter&) = delete;
    GreyFilter& operator=(const GreyFilter&) = delete;

    void Apply(SDL_Renderer* renderer, const SDL_Rect& region, float amount);
    // Drops the device texture (device reset, renderer going away).
    void Release();

    // ARGB8888 pixels in place; amount 0..1.
    static void Convert(uint32_t* pixels, size_t count, float amount);

private:
    std::vector<uint32_t> _pixels;
    SDL_Texture* _texture = nullptr;
    int _width = 0;
    int _height = 0;
};

} // namespace engine
