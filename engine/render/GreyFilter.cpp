/*
 * Greys a region of the render target on the CPU: Apply reads the pixels back, Convert changes
 * them in place, and a streaming texture carries them to the same region again. The pixel buffer
 * and the texture are kept between calls, as both are costly to make for every frame. Apply must
 * run after the drawing it should affect.
 */
#include "engine/render/GreyFilter.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

GreyFilter::~GreyFilter() {
    Release();
}

void GreyFilter::Release() {
    if (_texture)
        SDL_DestroyTexture(_texture);
    _texture = nullptr;
}

void GreyFilter::Convert(uint32_t* pixels, size_t count, float amount) {
    // Fixed-point amount from 0 to 256, so that full grey is exact after the shift by 8.
    int k = static_cast<int>(std::clamp(amount, 0.0f, 1.0f) * 256.0f + 0.5f);
    if (k == 0)
        return;
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = pixels[i];
        int r = static_cast<int>(p >> 16 & 0xFF), g = static_cast<int>(p >> 8 & 0xFF),
            b = static_cast<int>(p & 0xFF);
        // The weights add up to 256, so white stays 255. Pure red has luminance 76; at amount 0.5
        // (k = 128) it becomes 165, 38, 38.
        int lum = (77 * r + 150 * g + 29 * b) >> 8;
        r += ((lum - r) * k) >> 8;
        g += ((lum - g) * k) >> 8;
        b += ((lum - b) * k) >> 8;
        pixels[i] = (p & 0xFF000000u) | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
                    static_cast<uint32_t>(b);
    }
}

void GreyFilter::Apply(SDL_Renderer* renderer, const SDL_Rect& region, float amount) {
    if (!renderer || amount <= 0 || region.w <= 0 || region.h <= 0)
        return;
    size_t count = static_cast<size_t>(region.w) * static_cast<size_t>(region.h);
    // The buffer only grows; a smaller region uses its first count pixels, packed without gaps
    // between rows.
    if (_pixels.size() < count)
        _pixels.resize(count);
    if (SDL_RenderReadPixels(renderer, &region, SDL_PIXELFORMAT_ARGB8888, _pixels.data(), region.w * 4) !=
        0) {
        Log::Error(std::string("grey filter cannot read the screen: ") + SDL_GetError());
        return;
    }
    Convert(_pixels.data(), count, amount);
    // The texture must match the region exactly, since it is updated and copied whole.
    if (_texture && (_width != region.w || _height != region.h))
        Release();
    if (!_texture) {
        _texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     region.w, region.h);
        if (!_texture) {
            Log::Error(std::string("grey filter cannot make its texture: ") + SDL_GetError());
            return;
        }
        // The result replaces what is on screen; blending would let the coloured picture show
        // through where alpha is below 255.
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
        _width = region.w;
        _height = region.h;
    }
    SDL_UpdateTexture(_texture, nullptr, _pixels.data(), region.w * 4);
    SDL_RenderCopy(renderer, _texture, nullptr, &region);
}

} // namespace engine
