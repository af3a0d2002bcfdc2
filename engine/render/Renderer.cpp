/*
 * Runs the frame: the application's Render phase calls OnRenderPhase, which decides whether
 * RenderFrame draws and whether a screenshot is saved. RenderFrame updates the screen size, clears
 * the output, draws the sorted world through the main camera, then the overlays, and finally
 * flushes or presents. World and overlays share one RenderBatch, each with its own Begin and
 * Flush. Setup connects the renderer to the application and the texture code, and the destructor
 * undoes those links before freeing the SDL objects.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderable.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteAssetKind.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Larger z is further from the camera and drawn first.
uint32_t FarFirst(float z) {
    // Makes an unsigned key that falls as z rises. Bits of positive floats already ascend with the
    // value, so setting the top bit lifts them above the negatives, whose bits are inverted
    // because a larger magnitude means a smaller value. The last inversion reverses the order: z 1
    // gives 0x407FFFFF and z 2 gives 0x3FFFFFFF, so z 2 sorts first.
    uint32_t u;
    std::memcpy(&u, &z, sizeof u);
    u = (u & 0x80000000u) ? ~u : (u | 0x80000000u);
    return ~u;
}

SDL_Rect ToPixels(const RectF& r) {
    // Edges are rounded, not the size, so rectangles sharing an edge still meet: x 0.4 with w 10.2
    // becomes 0 to 11.
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.Right())), y1 = static_cast<int>(std::lround(r.Bottom()));
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

Renderer::Renderer(Application& app) {
    const AppOptions& options = app.Options();
    int w = Settings::GetInt("window.width", 540), h = Settings::GetInt("window.height", 960);
    if (!options.screenshot.empty() || app.IsHeadless() || !app.Window()) {
        CreateOffscreen(w, h);
        // A run with a window that draws offscreen for a screenshot still draws every frame; a
        // headless one waits for the requested frame.
        _drawEveryFrame = !app.IsHeadless() && app.Window();
        if (!options.screenshot.empty())
            RequestScreenshot(options.frames > 0 ? options.frames : 1, options.screenshot);
    } else {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        _renderer = SDL_CreateRenderer(app.Window(), -1, SDL_RENDERER_ACCELERATED);
        // Falls back from accelerated to software, and then to an offscreen surface, where
        // _drawEveryFrame keeps its default of true.
        if (!_renderer)
            _renderer = SDL_CreateRenderer(app.Window(), -1, SDL_RENDERER_SOFTWARE);
        if (!_renderer) {
            Log::Error(std::string("cannot make a renderer for the window, drawing offscreen: ") +
                       SDL_GetError());
            CreateOffscreen(w, h);
        }
    }
    Setup(app);
}

Renderer::Renderer(Application& app, int width, int height) {
    CreateOffscreen(width, height);
    Setup(app);
}

bool Renderer::CreateOffscreen(int width, int height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (_surface)
        _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        Log::Error(std::string("cannot make the offscreen renderer: ") + SDL_GetError());
        return false;
    }
    return true;
}

Renderer& Renderer::Install(Application& app) {
    // The old service is removed before the new one is made: the destructor calls
    // Texture::SetRenderer(nullptr), which would undo the new renderer's Setup if it ran
    // afterwards.
    app.RemoveService<Renderer>();
    return app.AddService(std::make_unique<Renderer>(app));
}

void Renderer::Setup(Application& app) {
    _app = &app;
    _instance = this;
    RegisterRenderComponents();
    if (AssetStore* store = AssetStore::Instance())
        RegisterSpriteAssetKind(*store);
    _items.reserve(4096);
    _drawOrder.reserve(4096);
    if (_renderer)
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    Texture::SetRenderer(_renderer);
    UpdateScreen();
    // Both handlers capture this, so their ids are kept for the destructor to remove them.
    _phaseHandler = app.AddPhaseHandler(FramePhase::Render, [this] { OnRenderPhase(); });
    _eventHandler = app.AddEventHandler([this](const SDL_Event& e) { HandleEvent(e); });
}

Renderer::~Renderer() {
    // The handlers are removed only while the application they were added to is still the current
    // one.
    if (_app && Application::Instance() == _app) {
        _app->RemoveHandler(_phaseHandler);
        _app->RemoveHandler(_eventHandler);
    }
    // SDL textures belong to their renderer, so the filter lets go of its own before the renderer
    // is destroyed. The surface goes after the renderer that draws into it.
    _grey.Release();
    Texture::SetRenderer(nullptr);
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
    if (_instance == this)
        _instance = nullptr;
}

void Renderer::UpdateScreen() {
    if (!_renderer)
        return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    if (w != Screen::Width() || h != Screen::Height())
        Screen::SetSize(w, h);
    // The point scale is output pixels per window point: a window 540 points wide with 1080 pixels
    // of output gives 2. A minimised window of size zero leaves the old scale, avoiding a division
    // by zero.
    if (!_surface && _app && _app->Window()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(_app->Window(), &ww, &wh);
        if (ww > 0 && wh > 0)
            Screen::SetPointScale({static_cast<float>(w) / static_cast<float>(ww),
                                   static_cast<float>(h) / static_cast<float>(wh)});
    } else {
        Screen::SetPointScale({1, 1});
    }
}

void Renderer::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_RENDER_DEVICE_RESET) {
        // A device reset loses every texture, whereas a target reset loses only the contents of
        // render targets, so that case releases just the grey filter.
        Log::Info("render device reset: textures are made again");
        _grey.Release();
        Texture::ReleaseAll();
    } else if (e.type == SDL_RENDER_TARGETS_RESET) {
        _grey.Release();
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        UpdateScreen();
    }
}

void Renderer::OnRenderPhase() {
    // Counted before the comparison, so the first phase is frame 1 and a _shotFrame of 0 means no
    // request. Skipped frames count too, and a request for a frame already past does not fire.
    ++_frame;
    bool shoot = _shotFrame > 0 && _frame == _shotFrame;
    if (_drawEveryFrame || shoot)
        RenderFrame();
    if (shoot)
        SaveScreenshot(_shotFile);
}

void Renderer::RequestScreenshot(long long frame, std::string file) {
    _shotFrame = frame;
    _shotFile = std::move(file);
}

SDL_Surface* Renderer::Capture() const {
    return ScreenCapture::Read(_renderer);
}

bool Renderer::SaveScreenshot(const std::string& file) {
    SDL_Surface* s = Capture();
    bool ok = ScreenCapture::SavePng(s, file);
    if (s)
        SDL_FreeSurface(s);
    return ok;
}

int Renderer::AddOverlayDrawer(int order, OverlayDrawer drawer) {
    int id = _nextOverlayId++;
    Overlay o{id, order, std::move(drawer), false};
    // upper_bound places the new drawer after those of equal order, so ties draw in the order they
    // were added.
    auto at = std::upper_bound(_overlays.begin(), _overlays.end(), order,
                               [](int value, const Overlay& x) { return value < x.order; });
    _overlays.insert(at, std::move(o));
    return id;
}

void Renderer::RemoveOverlayDrawer(int id) {
    for (Overlay& o : _overlays)
        if (o.id == id)
            o.removed = true;
    // During the overlay walk the entry is only marked, since erasing it would shift the entries
    // still to be visited; DrawOverlays erases it afterwards.
    if (!_drawingOverlays)
        std::erase_if(_overlays, [](const Overlay& o) { return o.removed; });
}

void Renderer::BuildDrawList() {
    _items.clear();
    for (Renderable* r : Renderable::Live()) {
        // One integer compares all three sort criteria: layer in bits 48 to 63, order in 32 to 47,
        // depth in the low 32. Adding 32768 keeps negative orders below positive ones: -1 becomes
        // 32767 and 0 becomes 32768. Values out of range are clamped so they cannot spill into the
        // neighbouring field.
        uint64_t layer = static_cast<uint64_t>(std::clamp(r->SortingLayerIndex(), 0, 0xFFFF));
        uint64_t order = static_cast<uint64_t>(std::clamp(r->SortingOrder(), -32768, 32767) + 32768);
        uint64_t key = layer << 48 | order << 32 | FarFirst(r->GetTransform().Position().z);
        _items.push_back({key, r->Sequence(), r});
    }
    // std::sort does not keep equal items in place, so the sequence settles ties and prevents
    // flicker between frames.
    std::sort(_items.begin(), _items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
    });
    _drawOrder.clear();
    for (const DrawItem& item : _items)
        _drawOrder.push_back(item.renderable);
}

void Renderer::DrawWorld(Camera* camera, const SDL_Rect& viewport, bool letterboxed) {
    // RenderFrame clears a letterboxed output to black for the bars, so the camera's background is
    // filled in here, inside the viewport only.
    if (letterboxed) {
        SDL_Color bg = DrawContext::ToSdl(camera->BackgroundColor());
        SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(_renderer, &viewport);
    }
    BuildDrawList();
    _stats.renderables = static_cast<int>(_drawOrder.size());
    _batch.Begin(_renderer, Screen::Viewport());
    DrawContext ctx(_batch, camera->WorldToPixel(), camera->PixelsPerUnit());
    for (Renderable* r : _drawOrder)
        r->Draw(ctx);
    // The filter works on the output drawn so far, so the queued geometry must be submitted first.
    // Overlays come later and keep their colour.
    _batch.Flush();
    if (camera->GreyScaleAmount() > 0)
        _grey.Apply(_renderer, viewport, camera->GreyScaleAmount());
}

void Renderer::DrawOverlays() {
    if (_overlays.empty())
        return;
    RectF vp = Screen::Viewport();
    float s = Screen::CanvasScale();
    // Puts the canvas origin at the viewport's bottom-left corner and turns y upwards: with scale
    // 0.5 and a bottom of 960, canvas y 100 lands on pixel row 910.
    Affine2 canvasToPixel{s, 0, 0, -s, vp.x, vp.Bottom()};
    _batch.Begin(_renderer, vp);
    DrawContext ctx(_batch, canvasToPixel, s);
    // A drawer may add or remove drawers while drawing: removals wait for the end of the walk.
    _drawingOverlays = true;
    for (size_t i = 0; i < _overlays.size(); ++i)
        if (!_overlays[i].removed)
            _overlays[i].drawer(ctx);
    _drawingOverlays = false;
    std::erase_if(_overlays, [](const Overlay& o) { return o.removed; });
    _batch.Flush();
}

void Renderer::RenderFrame() {
    if (!_renderer)
        return;
    UpdateScreen();
    _batch.ResetCounters();
    _stats = {};
    SDL_Rect viewport = ToPixels(Screen::Viewport());
    // Bars and clipping only when the output is not of the reference aspect.
    bool letterboxed =
        viewport.x > 0 || viewport.y > 0 || viewport.w < Screen::Width() || viewport.h < Screen::Height();
    Camera* camera = Camera::Main();
    SDL_Color clear =
        camera && !letterboxed ? DrawContext::ToSdl(camera->BackgroundColor()) : SDL_Color{0, 0, 0, 255};
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(_renderer);
    // Keeps both the world and the overlays off the bars. Without a main camera the overlays are
    // still drawn, over black.
    if (letterboxed)
        SDL_RenderSetClipRect(_renderer, &viewport);
    if (camera)
        DrawWorld(camera, viewport, letterboxed);
    DrawOverlays();
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Begin does not reset the counters, so these totals cover the world and the overlays
    // together.
    _stats.drawCalls = _batch.DrawCalls();
    _stats.quads = _batch.QuadsDrawn();
    _stats.culled = _batch.QuadsCulled();
    // An offscreen frame has nothing to present; the flush makes SDL carry out its queued commands
    // so that the surface holds the finished picture.
    if (_surface)
        SDL_RenderFlush(_renderer);
    else
        SDL_RenderPresent(_renderer);
}

} // namespace engine
