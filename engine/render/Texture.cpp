/*
 * Keeps a static list of the existing textures so that their device copies can be dropped together
 * when the renderer changes. Handle builds a device copy on demand by running the texture's
 * source, and Release forgets it so that the next Handle call builds it again. The list, the path
 * cache and the current renderer are shared static state with no locking here.
 */
#include "engine/render/Texture.h"

#include <map>
#include <vector>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/PictureFile.h"

namespace engine {

namespace {
std::vector<Texture*>& LiveTextures() {
    static std::vector<Texture*> live;
    return live;
}
// Weak pointers let a texture die with its last holder. The expired entry stays until a later load
// of the same path replaces it.
std::map<std::string, std::weak_ptr<Texture>>& PathCache() {
    static std::map<std::string, std::weak_ptr<Texture>> cache;
    return cache;
}
} // namespace

Texture::Texture(std::string name, Source source, int width, int height)
    : _name(std::move(name)), _source(std::move(source)), _width(width), _height(height) {
    auto& live = LiveTextures();
    _slot = live.size();
    live.push_back(this);
}

Texture::~Texture() {
    Release();
    auto& live = LiveTextures();
    // Removes the entry without shifting the others: with four textures, deleting slot 1 moves the
    // one from slot 3 there and updates its _slot. If this texture is the last entry, the
    // assignments only touch itself.
    live[_slot] = live.back();
    live[_slot]->_slot = _slot;
    live.pop_back();
}

std::shared_ptr<Texture> Texture::Create(std::string name, Source source) {
    if (!source)
        return nullptr;
    SDL_Surface* surface = source();
    if (!surface)
        return nullptr;
    int w = surface->w, h = surface->h;
    // The first surface is used for the first upload, so the source is not run twice.
    auto first = std::make_shared<SDL_Surface*>(surface);
    Source wrapped = [first, source = std::move(source)]() -> SDL_Surface* {
        if (SDL_Surface* s = *first) {
            *first = nullptr;
            return s;
        }
        return source();
    };
    // The deleter frees the first surface if no upload ever took it. It holds its own reference to
    // `first`, which therefore outlives the source destroyed by the delete.
    auto texture =
        std::shared_ptr<Texture>(new Texture(std::move(name), std::move(wrapped), w, h), [first](Texture* t) {
            delete t;
            if (*first)
                SDL_FreeSurface(*first);
            *first = nullptr;
        });
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    auto& cache = PathCache();
    if (auto it = cache.find(path); it != cache.end())
        if (auto held = it->second.lock())
            return held;
    auto texture = Create(path, [path] { return PictureFile::Read(path); });
    if (texture)
        cache[path] = texture;
    return texture;
}

SDL_Texture* Texture::Handle() {
    // Once _failed is set, further calls return null without running the source or logging again,
    // until Release clears the flag.
    if (_handle || !_renderer || _failed)
        return _handle;
    SDL_Surface* surface = _source ? _source() : nullptr;
    if (!surface) {
        _failed = true;
        Log::Error("cannot remake texture " + _name);
        return nullptr;
    }
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
        _handle = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, argb->w,
                                    argb->h);
        if (_handle) {
            SDL_UpdateTexture(_handle, nullptr, argb->pixels, argb->pitch);
            SDL_SetTextureBlendMode(_handle, SDL_BLENDMODE_BLEND);
        } else {
            Log::Error("cannot create texture " + _name + ": " + SDL_GetError());
            _failed = true;
        }
        // A converted copy is a second surface and needs its own free; without conversion both
        // names point to the same one, which is freed once below.
        if (argb != surface)
            SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(surface);
    return _handle;
}

void Texture::Update(const SDL_Rect& region, const void* pixels, int pitch) {
    if (_handle)
        SDL_UpdateTexture(_handle, &region, pixels, pitch);
}

void Texture::Release() {
    if (_handle && _renderer)
        SDL_DestroyTexture(_handle);
    _handle = nullptr;
    _failed = false;
}

void Texture::ReleaseAll() {
    for (Texture* t : LiveTextures())
        t->Release();
}

void Texture::SetRenderer(SDL_Renderer* renderer) {
    if (renderer == _renderer)
        return;
    // Must come before the assignment: Release destroys a handle only while _renderer is set, so
    // switching to null first would drop the handles without destroying them.
    ReleaseAll();
    _renderer = renderer;
}

int Texture::LiveCount() {
    return static_cast<int>(LiveTextures().size());
}

} // namespace engine
