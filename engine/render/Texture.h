#pragma once
#include <functional>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

// A picture on the GPU side, made from a source that can be run again: when the render device
// is lost (phones) every texture is released and made anew from its source on next use.
// Loading works without a renderer (sizes are known at once); the device texture is created
// lazily for the renderer current at draw time.
class Texture {
public:
    // Returns a new ARGB8888 surface the caller frees, or null (with the reason logged).
    using Source = std::function<SDL_Surface*()>;

    // Runs the source once to learn the size. Null when the source fails.
    static std::shared_ptr<Texture> Create(std::string name, Source source);
    // A PNG file or a vector picture (.json); cached by path while anyone holds it.
    static std::shared_ptr<Texture> Load(const std::string& path);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The device texture for the current renderer; null without a renderer.
    SDL_Texture* Handle();
    // Copies pixels (ARGB8888) of a region into the device texture if it exists.
    void Update(const SDL_Rect& region, const void* pixels, int pitch);
    void Release();

    // Every live texture drops its device texture (device reset, renderer shut down).
    static void ReleaseAll();
    static void SetRenderer(SDL_Renderer* renderer);
    static SDL_Renderer* CurrentRenderer() { return _renderer; }
    static int LiveCount();

private:
    Texture(std::string name, Source source, int width, int height);

    static inline SDL_Renderer* _renderer = nullptr;
    std::string _name;
    Source _source;
    SDL_Texture* _handle = nullptr;
    int _width = 0;
    int _height = 0;
    bool _failed = false;
    size_t _slot = 0;
};

} // namespace engine
