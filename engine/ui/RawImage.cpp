/*
 * Draws part of a texture over the rect, sizes the rect to that part's pixels and reads both from
 * template fields.
 */
#include "engine/ui/RawImage.h"

#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/render/ContentPath.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawEntry.h"

namespace engine {

Vector2 RawImage::PreferredSize() const {
    if (!_texture)
        return Graphic::PreferredSize();
    // Half of a 256 pixel wide texture, w 0.5, asks for 128.
    return {static_cast<float>(_texture->Width()) * _uvRect.w, static_cast<float>(_texture->Height()) * _uvRect.h};
}

void RawImage::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!_texture || !rt)
        return;
    // With both anchors on one point their span is zero, so sizeDelta is the whole size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(PreferredSize());
}

void RawImage::Draw(const DrawContext& ctx, const UIDrawEntry& entry) {
    SDL_Color color = DrawColor(entry);
    if (color.a == 0)
        return;
    // Our uv rect counts from the bottom; the batch's from the top.
    RectF uv{_uvRect.x, 1 - _uvRect.y - _uvRect.h, _uvRect.w, _uvRect.h};
    // The bottom quarter, y 0 and h 0.25, starts at 1 - 0 - 0.25 = 0.75 from the top.
    ctx.PushRect(_texture.get(), entry.toCanvas, entry.local, uv, color);
}

void RawImage::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    std::string path;
    if (fields.Read("texture", path) && !path.empty()) {
        std::string file = ContentPath::Resolve(path);
        // A path that cannot be resolved or loaded also clears the texture held before.
        _texture = file.empty() ? nullptr : Texture::Load(file);
        if (!_texture)
            fields.Fail("texture", "cannot be loaded: " + path);
    }
    std::vector<float> uv;
    if (fields.Read("uvRect", uv)) {
        if (uv.size() == 4)
            _uvRect = {uv[0], uv[1], uv[2], uv[3]};
        else
            fields.Fail("uvRect", "expected [x, y, w, h]");
    }
}

} // namespace engine
