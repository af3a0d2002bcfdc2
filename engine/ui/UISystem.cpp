/*
 * Ties the UI to the application and turns laid-out canvases into draw calls. Install replaces the
 * current instance, registers what templates and clips look up by name, and hooks Draw into the
 * renderer's overlay when a renderer exists. Draw runs the layout, then walks the canvases in draw
 * order, while ClipState switches the SDL clip rect wherever neighbouring entries are masked
 * differently. The constructor sets the static instance pointer and the destructor clears it, so
 * an old system has to go before a new one is built.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/GridView.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void UISystem::RegisterComponents() {
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasScaler>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<RawImage>();
    ComponentRegistry::Register<UIText>();
    ComponentRegistry::Register<SkeletonGraphic>();
    ComponentRegistry::Register<RectMask2D>();
    ComponentRegistry::Register<Mask>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<InputField>();
    ComponentRegistry::Register<ScrollRect>();
    ComponentRegistry::Register<ListView>();
    ComponentRegistry::Register<GridView>();
    ComponentRegistry::Register<HorizontalLayoutGroup>();
    ComponentRegistry::Register<VerticalLayoutGroup>();
    ComponentRegistry::Register<GridLayoutGroup>();
    ComponentRegistry::Register<ContentSizeFitter>();
    ComponentRegistry::Register<EventTrigger>();
}

UISystem& UISystem::Install(Application& app) {
    // The old system goes first: its destructor unhooks the overlay drawer and resets _instance,
    // which the new constructor then sets.
    Uninstall();
    RegisterComponents();
    UITweens::RegisterClipProperties();
    // The constructor is private, so std::make_unique could not reach it; plain new in a member
    // can.
    UISystem& ui = app.AddService(std::unique_ptr<UISystem>(new UISystem(app)));
    // Without a renderer the system still installs, but draws nothing until AttachRenderer is
    // called.
    if (Renderer* r = Renderer::Instance())
        ui.AttachRenderer(*r);
    return ui;
}

void UISystem::Uninstall() {
    if (_instance)
        _instance->_app->RemoveService<UISystem>();
}

UISystem::UISystem(Application& app) : _app(&app), _events(std::make_unique<EventSystem>(app)) {
    _instance = this;
}

UISystem::~UISystem() {
    DetachRenderer();
    // Leaves the pointer alone if it already names another system.
    if (_instance == this)
        _instance = nullptr;
}

void UISystem::AttachRenderer(Renderer& renderer) {
    DetachRenderer();
    _renderer = &renderer;
    _overlay = renderer.AddOverlayDrawer(OVERLAY_ORDER, [this](const DrawContext& ctx) { Draw(ctx); });
}

void UISystem::DetachRenderer() {
    // _renderer may be gone by now, so it is only compared with the current renderer and used when
    // the two match.
    if (_renderer && Renderer::Instance() == _renderer)
        _renderer->RemoveOverlayDrawer(_overlay);
    _renderer = nullptr;
    _overlay = 0;
}

namespace {

// Strict comparisons: rects that merely share an edge do not overlap, so x 0 to 10 against x 10 to
// 20 gives false.
bool Overlaps(const RectF& a, const RectF& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// Clipping through the device clip rect, within whatever clip the renderer had set.
class ClipState {
public:
    explicit ClipState(SDL_Renderer* r) : _renderer(r) {
        if (_renderer && SDL_RenderIsClipEnabled(_renderer)) {
            SDL_RenderGetClipRect(_renderer, &_base);
            _hasBase = true;
        }
    }
    ~ClipState() {
        if (_renderer && _active)
            SDL_RenderSetClipRect(_renderer, _hasBase ? &_base : nullptr);
    }
    void Set(const DrawContext& ctx, const UIDrawEntry& e) {
        // Entries under the same clip go on sharing a batch; the stored rect counts only while
        // clipping is on.
        if (e.clipped == _active && (!e.clipped || e.clip == _clip))
            return;
        // What is batched so far belongs to the old clip, so it must go out before the device clip
        // changes.
        ctx.Batch().Flush();
        _active = e.clipped;
        _clip = e.clip;
        if (!_renderer)
            return;
        if (!e.clipped) {
            SDL_RenderSetClipRect(_renderer, _hasBase ? &_base : nullptr);
            return;
        }
        RectF px = UILayout::Bounds(ctx.SpaceToPixel(), e.clip);
        // Rounds outwards so partly covered pixels stay visible: 10.3 to 20.2 becomes x 10, width
        // 11.
        SDL_Rect r{static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)), 0, 0};
        r.w = std::max(0, static_cast<int>(std::ceil(px.Right())) - r.x);
        r.h = std::max(0, static_cast<int>(std::ceil(px.Bottom())) - r.y);
        if (_hasBase) {
            SDL_Rect both;
            // With no area in common the clip shrinks to zero size instead of falling back to
            // either rect.
            if (!SDL_IntersectRect(&r, &_base, &both))
                both = {r.x, r.y, 0, 0};
            r = both;
        }
        SDL_RenderSetClipRect(_renderer, &r);
    }

private:
    SDL_Renderer* _renderer;
    SDL_Rect _base{};
    bool _hasBase = false;
    bool _active = false;
    RectF _clip;
};

} // namespace

void UISystem::Draw(const DrawContext& ctx) {
    UILayout::Run();
    ClipState clip(_renderer ? _renderer->Handle() : nullptr);
    for (Canvas* canvas : UILayout::DrawOrder()) {
        for (const UIDrawEntry& e : canvas->Entries()) {
            if (!e.visible || (e.clipped && !Overlaps(e.bounds, e.clip)))
                continue;
            clip.Set(ctx, e);
            e.graphic->Draw(ctx, e);
        }
    }
    // Flushes while the last clip is still set; the destructor of clip puts the renderer's own
    // clip back after this.
    ctx.Batch().Flush();
}

} // namespace engine
