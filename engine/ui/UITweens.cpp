/*
 * Animates UI components in two ways: tweens started from code and named properties driven by
 * animation clips. Each tween shortcut hands Tweens::To a getter, a setter, an end value and a
 * duration, and sets the component as its target. The clip setters take an object and one float,
 * look up the component on each call and change one value of it. RegisterClipProperties binds them
 * to their names and has to run before clips can use those names.
 */
#include "engine/ui/UITweens.h"

#include "engine/anim/ClipPropertyRegistry.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The lambdas hold a bare pointer to the component, so SetTarget must stay: it is what ties the
// tween to the component's life.
Tween UITweens::Fade(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration).SetTarget(g);
}

Tween UITweens::Fade(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    return Tweens::To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration).SetTarget(g);
}

// Writes the whole colour, alpha included, so a Fade running on the same graphic would compete
// with it.
Tween UITweens::ColorTo(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    return Tweens::To([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, to, duration).SetTarget(g);
}

Tween UITweens::FillAmount(Image& image, float to, float duration) {
    Image* i = &image;
    return Tweens::To([i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, to, duration)
        .SetTarget(i);
}

// Writes both axes; use the single-axis versions to leave the other one free.
Tween UITweens::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->AnchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); }, to,
                      duration)
        .SetTarget(r);
}

// Reads y afresh at each step and writes it back, so an AnchorPosY tween can run on the same rect:
// x and y then move independently.
Tween UITweens::AnchorPosX(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->AnchoredPosition().x; },
                      [r](float x) { r->SetAnchoredPosition({x, r->AnchoredPosition().y}); }, to, duration)
        .SetTarget(r);
}

Tween UITweens::AnchorPosY(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->AnchoredPosition().y; },
                      [r](float y) { r->SetAnchoredPosition({r->AnchoredPosition().x, y}); }, to, duration)
        .SetTarget(r);
}

Tween UITweens::SizeDelta(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->SizeDelta(); }, [r](Vector2 s) { r->SetSizeDelta(s); }, to, duration)
        .SetTarget(r);
}

namespace {

// Channel indexes r, g, b, a as 0 to 3. The colour is copied, changed in one place and written
// back, so the other channels keep their values. An object without a graphic is left alone.
template <int Channel>
void SetChannel(SceneObject& o, float v) {
    if (auto* g = o.GetComponent<Graphic>()) {
        Color c = g->GetColor();
        float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
        *channels[Channel] = v;
        g->SetColor(c);
    }
}

template <int Axis>
void SetAnchored(SceneObject& o, float v) {
    // Ensure returns a reference, so there is no missing-component case here, unlike in the
    // graphic setters.
    RectTransform& rt = RectTransform::Ensure(o);
    Vector2 p = rt.AnchoredPosition();
    (Axis == 0 ? p.x : p.y) = v;
    rt.SetAnchoredPosition(p);
}

template <int Axis>
void SetSize(SceneObject& o, float v) {
    RectTransform& rt = RectTransform::Ensure(o);
    Vector2 s = rt.SizeDelta();
    (Axis == 0 ? s.x : s.y) = v;
    rt.SetSizeDelta(s);
}

// Only one component is written. On an object with both, "alpha" 0.5 goes to the group and the
// graphic keeps its own alpha, which "color.a" still reaches.
void SetAlpha(SceneObject& o, float v) {
    if (auto* group = o.GetComponent<CanvasGroup>())
        group->SetAlpha(v);
    else if (auto* g = o.GetComponent<Graphic>())
        g->SetAlpha(v);
}

void SetFill(SceneObject& o, float v) {
    if (auto* image = o.GetComponent<Image>())
        image->SetFillAmount(v);
}

} // namespace

void UITweens::RegisterClipProperties() {
    ClipPropertyRegistry::Register("alpha", SetAlpha);
    // The template arguments must match the order of the channel table in SetChannel.
    ClipPropertyRegistry::Register("color.r", SetChannel<0>);
    ClipPropertyRegistry::Register("color.g", SetChannel<1>);
    ClipPropertyRegistry::Register("color.b", SetChannel<2>);
    ClipPropertyRegistry::Register("color.a", SetChannel<3>);
    ClipPropertyRegistry::Register("anchoredPosition.x", SetAnchored<0>);
    ClipPropertyRegistry::Register("anchoredPosition.y", SetAnchored<1>);
    ClipPropertyRegistry::Register("sizeDelta.x", SetSize<0>);
    ClipPropertyRegistry::Register("sizeDelta.y", SetSize<1>);
    ClipPropertyRegistry::Register("fillAmount", SetFill);
}

} // namespace engine
