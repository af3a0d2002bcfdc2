/*
 * Renders glyphs on demand, packs them into atlas pages in memory and uploads the changed parts to
 * the page textures. For hands out one cache per face and size; Get renders a glyph, places it
 * through Place and marks its area dirty; PageTexture sends the dirty area to the device. Text
 * code should therefore Get all the glyphs it needs before it asks for the page texture, or the
 * newest ones are missing from it.
 */
#include "engine/render/GlyphCache.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "engine/render/Texture.h"

namespace engine {

namespace {
std::map<std::pair<int, int>, std::unique_ptr<GlyphCache>>& Caches() {
    // The map is allocated and never deleted, so no surface or texture is destroyed during static
    // destruction, when SDL may already be shut down. ClearAll is the way to release them.
    static auto* caches = new std::map<std::pair<int, int>, std::unique_ptr<GlyphCache>>();
    return *caches;
}
constexpr int PADDING = 1;
} // namespace

GlyphCache& GlyphCache::For(EnumFontFace face, int pixelSize) {
    // The size is clamped as FontLibrary does it, so the key, the metrics and the opened font
    // agree.
    pixelSize = FontLibrary::ClampSize(pixelSize);
    auto key = std::make_pair(static_cast<int>(face), pixelSize);
    auto& caches = Caches();
    auto it = caches.find(key);
    if (it == caches.end())
        it = caches.emplace(key, std::make_unique<GlyphCache>(face, pixelSize)).first;
    return *it->second;
}

void GlyphCache::ClearAll() {
    Caches().clear();
}

GlyphCache::GlyphCache(EnumFontFace face, int pixelSize) : _face(face), _size(pixelSize) {
    if (TTF_Font* font = FontLibrary::Instance().Font(face, pixelSize)) {
        _lineSkip = static_cast<float>(TTF_FontLineSkip(font));
        _ascent = static_cast<float>(TTF_FontAscent(font));
    } else {
        // Without a font, text still gets a plausible layout: size 20 gives a line skip of 24 and
        // an ascent of 20.
        _lineSkip = static_cast<float>(pixelSize) * 1.2f;
        _ascent = static_cast<float>(pixelSize);
    }
    _glyphs.reserve(256);
}

GlyphCache::~GlyphCache() {
    for (auto& p : _pages)
        if (p->surface)
            SDL_FreeSurface(p->surface);
}

// Fills pages in rows from left to right. A row is as high as its tallest glyph, and only the last
// page is tried, so space left on earlier pages stays empty. Returns false for a glyph too big for
// a page or when no surface can be made.
bool GlyphCache::Place(int w, int h, int& pageIndex, SDL_Rect& at) {
    if (w + PADDING > PAGE_SIZE || h + PADDING > PAGE_SIZE)
        return false;
    Page* page = _pages.empty() ? nullptr : _pages.back().get();
    // With the pen at 490, a glyph 30 wide needs 490 + 30 + 1 = 521 of 512 pixels, so it starts a
    // new row.
    if (page && page->penX + w + PADDING > PAGE_SIZE) {
        page->penX = 0;
        page->penY += page->rowHeight;
        page->rowHeight = 0;
    }
    if (!page || page->penY + h + PADDING > PAGE_SIZE) {
        auto fresh = std::make_unique<Page>();
        fresh->surface =
            SDL_CreateRGBSurfaceWithFormat(0, PAGE_SIZE, PAGE_SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!fresh->surface)
            return false;
        // Transparent white, not transparent black: filtering at a glyph's edge then mixes in no
        // dark colour.
        SDL_FillRect(fresh->surface, nullptr, 0x00FFFFFF);
        SDL_Surface* pixels = fresh->surface;
        // Remade from the page's pixels after a device reset.
        fresh->texture = Texture::Create("glyphs", [pixels] { return SDL_DuplicateSurface(pixels); });
        _pages.push_back(std::move(fresh));
        page = _pages.back().get();
    }
    pageIndex = static_cast<int>(_pages.size()) - 1;
    at = {page->penX, page->penY, w, h};
    page->penX += w + PADDING;
    page->rowHeight = std::max(page->rowHeight, h + PADDING);
    return true;
}

// The reference stays valid while the cache lives, since unordered_map does not move its elements
// when it grows. Glyphs that could not be rendered or placed are stored too, with page -1, and
// still advance the pen.
const GlyphCache::Glyph& GlyphCache::Get(uint32_t codepoint) {
    if (auto it = _glyphs.find(codepoint); it != _glyphs.end())
        return it->second;
    Glyph g;
    TTF_Font* font = FontLibrary::Instance().Font(_face, _size);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (font && TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0) {
        g.advance = static_cast<float>(advance);
        // Only a glyph reaching left of the pen is shifted: minx -2 gives -2, while minx 3 gives
        // 0.
        g.offsetX = static_cast<float>(std::min(0, minx));
        g.ascent = static_cast<float>(TTF_FontAscent(font));
        bool blank = codepoint == ' ' || codepoint == 0x3000 || codepoint == '\t' || maxx <= minx;
        SDL_Surface* s =
            blank ? nullptr : TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
        if (s) {
            int page = -1;
            SDL_Rect at{};
            if (Place(s->w, s->h, page, at)) {
                // Copies colour and alpha as they are; blending would mix the glyph with the
                // page's transparent pixels.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                Page& p = *_pages[static_cast<size_t>(page)];
                SDL_BlitSurface(s, nullptr, p.surface, &at);
                SDL_UnionRect(&p.dirty, &at, &p.dirty);
                g.page = page;
                g.rect = at;
            }
            SDL_FreeSurface(s);
        }
    } else {
        g.advance = static_cast<float>(_size) * 0.5f;
    }
    return _glyphs.emplace(codepoint, g).first->second;
}

Texture* GlyphCache::PageTexture(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(_pages.size()))
        return nullptr;
    Page& p = *_pages[static_cast<size_t>(pageIndex)];
    if (!p.texture)
        return nullptr;
    SDL_Texture* handle = p.texture->Handle();
    if (!handle)
        return nullptr;
    // A changed handle means the old device contents are gone, so the dirty area alone would not
    // be enough.
    if (handle != p.uploadedTo) {
        // A new device texture: send the whole page as it is now.
        p.uploadedTo = handle;
        p.texture->Update({0, 0, PAGE_SIZE, PAGE_SIZE}, p.surface->pixels, p.surface->pitch);
        p.dirty = {};
    } else if (p.dirty.w > 0 && p.dirty.h > 0) {
        const auto* base = static_cast<const uint8_t*>(p.surface->pixels);
        // The source pointer starts at the dirty area's first pixel, at 4 bytes each; the pitch
        // stays that of the whole page.
        p.texture->Update(p.dirty, base + p.dirty.y * p.surface->pitch + p.dirty.x * 4, p.surface->pitch);
        p.dirty = {};
    }
    return p.texture.get();
}

} // namespace engine
