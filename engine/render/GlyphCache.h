#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/FontLibrary.h"

namespace engine {

class Texture;

// Glyphs of one face at one pixel size, rendered once and packed into atlas pages
// (a CPU surface each, uploaded to its texture as glyphs are added).
class GlyphCache {
public:
    struct Glyph {
        int page = -1;     // -1: nothing to draw (space)
        SDL_Rect rect{};   // in the page
        float offsetX = 0; // from the pen position to the left of the cell
        float advance = 0;
        float ascent = 0; // from the cell's top to the baseline
    };

    static GlyphCache& For(EnumFontFace face, int pixelSize);
    // Drops every cache (fonts changed; device textures go with their pages).
    static void ClearAll();

    GlyphCache(EnumFontFace face, int pixelSize);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    const Glyph& Get(uint32_t codepoint);
    int PixelSize() const { return _size; }
    float LineSkip() const { return _lineSkip; }
    float Ascent() const { return _ascent; }
    // The page's texture with every glyph added so far uploaded.
    Texture* PageTexture(int page);
    int PageSize() const { return PAGE_SIZE; }

    static constexpr int PAGE_SIZE = 512;

private:
    struct Page {
        SDL_Surface* surface = nullptr;
        std::shared_ptr<Texture> texture;
        SDL_Texture* uploadedTo = nullptr;
        SDL_Rect dirty{};
        int penX = 0, penY = 0, rowHeight = 0;
    };
    bool Place(int w, int h, int& page, SDL_Rect& at);

    EnumFontFace _face;
    int _size;
    float _lineSkip = 0;
    float _ascent = 0;
    std::unordered_map<uint32_t, Glyph> _glyphs;
    std::vector<std::unique_ptr<Page>> _pages;
};

} // namespace engine
