/*
 * Turns a sprite, or a plain colour, into canvas geometry in one of four ways. Draw takes the
 * tinted colour, fits the rect through DrawRect, then hands filled images to ImageFillMesh, sliced
 * and tiled ones to SpriteMesh, and the rest to a single textured rect. The native size uses the
 * same pixel-to-unit scale as the sliced and tiled meshes, and also serves as the preferred size
 * for layout.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/render/ContentPath.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawEntry.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Vector2 Image::NativeSize() const {
    if (!_sprite || _sprite->pixelsPerUnit <= 0)
        return {};
    // A sprite 64 pixels wide at 50 pixels per unit is 64 * 100 / 50 = 128 canvas units wide.
    float k = REFERENCE_PIXELS_PER_UNIT / _sprite->pixelsPerUnit;
    return {_sprite->rect.w * k, _sprite->rect.h * k};
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!_sprite || !rt)
        return;
    // With both anchors at one point the rect no longer stretches with its parent, so the size
    // delta is the size itself.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(NativeSize());
}

Vector2 Image::PreferredSize() const {
    if (_sprite)
        return NativeSize();
    return Graphic::PreferredSize();
}

RectF Image::SpriteUv() const {
    // Without a usable texture size the whole 0..1 range is returned, which also avoids dividing
    // by zero.
    if (!_sprite || !_sprite->texture || _sprite->texture->Width() <= 0 || _sprite->texture->Height() <= 0)
        return {0, 0, 1, 1};
    float tw = static_cast<float>(_sprite->texture->Width()), th = static_cast<float>(_sprite->texture->Height());
    return {_sprite->rect.x / tw, _sprite->rect.y / th, _sprite->rect.w / tw, _sprite->rect.h / th};
}

RectF Image::DrawRect(const RectF& rect) const {
    // Sliced and tiled images ignore preserveAspect and take the whole rect.
    bool keepsAspect = _preserveAspect && _sprite && _sprite->rect.w > 0 && _sprite->rect.h > 0 &&
                       (_type == EnumImageType::Simple || _type == EnumImageType::Filled);
    if (!keepsAspect || rect.w <= 0 || rect.h <= 0)
        return rect;
    float aspect = _sprite->rect.w / _sprite->rect.h;
    RectF r = rect;
    // The rect is wider than the sprite, so height decides: a square sprite in 200 x 100 becomes
    // 100 x 100, moved 50 to the right.
    if (rect.w / rect.h > aspect) {
        r.w = rect.h * aspect;
        r.x += (rect.w - r.w) * 0.5f;
    } else {
        r.h = rect.w / aspect;
        r.y += (rect.h - r.h) * 0.5f;
    }
    return r;
}

void Image::BuildFill(const RectF& rect, std::vector<UIVertex>& out) const {
    // Applies DrawRect itself, so callers pass the full rect; Draw therefore hands over
    // entry.local and not its fitted r.
    ImageFillMesh::Build(DrawRect(rect), SpriteUv(), _fillMethod, _fillOrigin, _fillAmount, _fillClockwise, out);
}

void Image::Draw(const DrawContext& ctx, const UIDrawEntry& entry) {
    SDL_Color color = DrawColor(entry);
    if (color.a == 0)
        return;
    Texture* texture = _sprite ? _sprite->texture.get() : nullptr;
    RectF r = DrawRect(entry.local);
    if (_type == EnumImageType::Filled) {
        std::vector<UIVertex>& tris = UIGeometry::Scratch();
        BuildFill(entry.local, tris);
        UIGeometry::Push(ctx, texture, entry.toCanvas, tris, color);
        return;
    }
    // Without a sprite there is nothing to slice or tile, so these types fall through to the plain
    // rect at the end.
    if (_sprite && (_type == EnumImageType::Sliced || _type == EnumImageType::Tiled)) {
        // The mesh places the sprite around its pivot; put the pivot where the rect wants it.
        Vector2 at{r.x + _sprite->pivot.x * r.w, r.y + _sprite->pivot.y * r.h};
        Affine2 m = entry.toCanvas * Affine2::Translation(at);
        // A sprite without a positive pixelsPerUnit is drawn at one unit per pixel.
        float unitsPerPixel = _sprite->pixelsPerUnit > 0 ? REFERENCE_PIXELS_PER_UNIT / _sprite->pixelsPerUnit : 1;
        SpriteMesh::Draw(ctx, *_sprite, m,
                         _type == EnumImageType::Sliced ? EnumSpriteDrawMode::Sliced : EnumSpriteDrawMode::Tiled,
                         {r.w, r.h}, unitsPerPixel, color, false, false);
        return;
    }
    ctx.PushRect(texture, entry.toCanvas, r, SpriteUv(), color);
}

void Image::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    std::string text;
    // An empty name keeps the current sprite, while a path that cannot be resolved or loaded
    // leaves none and reports the field.
    if (fields.Read("sprite", text) && !text.empty()) {
        std::string path = ContentPath::Resolve(text);
        _sprite = path.empty() ? nullptr : Sprite::Load(path);
        if (!_sprite)
            fields.Fail("sprite", "cannot be loaded: " + text);
    }
    if (fields.Read("imageType", text)) {
        // Must keep the order of EnumImageType; the + 1 below skips Undefined, so "tiled" at index
        // 2 becomes 3, Tiled. An unknown name leaves the type as it was.
        static constexpr const char* NAMES[] = {"simple", "sliced", "tiled", "filled"};
        auto* at = std::find(std::begin(NAMES), std::end(NAMES), text);
        if (at == std::end(NAMES))
            fields.Fail("imageType", "expected \"simple\", \"sliced\", \"tiled\" or \"filled\"");
        else
            _type = static_cast<EnumImageType>(at - std::begin(NAMES) + 1);
    }
    if (fields.Read("fillMethod", text)) {
        // Same rule as for imageType: the order follows EnumFillMethod, after Undefined.
        static constexpr const char* NAMES[] = {"horizontal", "vertical", "radial90", "radial180", "radial360"};
        auto* at = std::find(std::begin(NAMES), std::end(NAMES), text);
        if (at == std::end(NAMES))
            fields.Fail("fillMethod", "expected \"horizontal\", \"vertical\", \"radial90\", \"radial180\" or "
                                      "\"radial360\"");
        else
            _fillMethod = static_cast<EnumFillMethod>(at - std::begin(NAMES) + 1);
    }
    fields.Read("fillOrigin", _fillOrigin);
    // Read into a local so that the value passes through the clamp in SetFillAmount.
    float amount = _fillAmount;
    if (fields.Read("fillAmount", amount))
        SetFillAmount(amount);
    fields.Read("fillClockwise", _fillClockwise);
    fields.Read("preserveAspect", _preserveAspect);
}

} // namespace engine
