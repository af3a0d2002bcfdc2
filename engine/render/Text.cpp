/*
 * Measures text and draws it as glyph quads. Both paths lay the text out at a whole pixel size and
 * scale back to local units by k; Measure takes the style size, Draw the size the text has on the
 * output. They share one scratch layout, so each result must be used before the next Build, and
 * calls must not overlap across threads.
 */
#include "engine/render/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {
// Created on first use and never deleted, so it remains valid while other static objects are
// destroyed at exit.
TextLayout& Scratch() {
    static auto* layout = new TextLayout();
    return *layout;
}
// Layout pixel size used for measuring: the style size itself.
int MeasureSize(float size) {
    return FontLibrary::ClampSize(static_cast<int>(std::lround(size)));
}
} // namespace

Vector2 Text::Measure(std::string_view utf8, const TextStyle& style) {
    if (style.size <= 0)
        return {};
    int px = MeasureSize(style.size);
    // Makes up for rounding: size 20.4 laid out at 20 pixels gives k = 1.02. Lengths going into
    // the layout are divided by k, and results multiplied by it.
    float k = style.size / static_cast<float>(px);
    TextLayout& layout = Scratch();
    layout.Build(utf8, px, style.wrapWidth / k, style.align, style.lineSpacing);
    return {layout.Width() * k, layout.Height() * k};
}

int Text::RasterSize(const DrawContext& ctx, const Affine2& localToSpace, float size) {
    Affine2 m = ctx.SpaceToPixel() * localToSpace;
    // The scale comes from c and d of the combined matrix: a result of 2 makes size 24 ask for 48
    // pixel glyphs.
    float pixelsPerUnit = std::sqrt(m.c * m.c + m.d * m.d);
    return FontLibrary::ClampSize(static_cast<int>(std::lround(size * pixelsPerUnit)));
}

void Text::Draw(const DrawContext& ctx, std::string_view utf8, const Affine2& localToSpace, const RectF& rect,
                const TextStyle& style) {
    if (style.size <= 0 || utf8.empty() || style.color.a <= 0)
        return;
    int px = RasterSize(ctx, localToSpace, style.size);
    // Local units per layout pixel.
    float k = style.size / static_cast<float>(px);
    TextLayout& layout = Scratch();
    layout.Build(utf8, px, style.wrapWidth / k, style.align, style.lineSpacing, rect.w / k);
    float blockH = layout.Height() * k;
    // A rect without width is an anchor line: the block starts, centres or ends on it.
    float left = rect.x;
    if (rect.w <= 0) {
        float blockW = layout.Width() * k;
        // A block 10 wide on an anchor at x = 50 starts at 45 when centred and at 40 when
        // right-aligned.
        left -= style.align == EnumTextAlign::Center  ? blockW * 0.5f
                : style.align == EnumTextAlign::Right ? blockW
                                                      : 0;
    }
    // This is the block's upper edge with y up: a 40 high block in the middle of a rect from 0 to
    // 100 gets 70, leaving 30 on both sides.
    float top = style.verticalAlign == EnumTextVerticalAlign::Bottom   ? rect.y + blockH
                : style.verticalAlign == EnumTextVerticalAlign::Middle ? rect.y + (rect.h + blockH) * 0.5f
                                                                       : rect.Bottom();
    SDL_Color color = DrawContext::ToSdl(style.color);
    const float inv = 1.0f / static_cast<float>(GlyphCache::PAGE_SIZE);
    for (const TextLayout::PlacedGlyph& g : layout.Glyphs()) {
        Texture* page = g.cache->PageTexture(g.page);
        if (!page)
            continue;
        float w = static_cast<float>(g.source.w) * k, h = static_cast<float>(g.source.h) * k;
        // Layout y counts down from the top, and the quad starts at its lower edge: top 70, g.y 10
        // and height 12 give 48 at k = 1.
        RectF local{left + g.x * k, top - g.y * k - h, w, h};
        RectF uv{static_cast<float>(g.source.x) * inv, static_cast<float>(g.source.y) * inv,
                 static_cast<float>(g.source.w) * inv, static_cast<float>(g.source.h) * inv};
        ctx.PushRect(page, localToSpace, local, uv, color);
    }
}

} // namespace engine
