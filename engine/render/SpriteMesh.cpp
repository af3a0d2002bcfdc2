/*
 * Cuts a sprite into textured quads and pushes them to the draw context. Draw settles the target
 * size and pivot origin, sends one quad for a plain sprite, and otherwise walks a 3x3 grid that
 * pairs local cells with pixel regions. Local y goes up while texture rows go down, so the two row
 * tables run in opposite directions. Flips are part of the matrix and do not affect the grid.
 */
#include "engine/render/SpriteMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Pixel region of the sprite (top-left origin) to 0..1 texture coordinates.
RectF ToUv(const Sprite& s, float px, float py, float pw, float ph) {
    // Adding the sprite's rect makes atlas regions work: px 0 in a rect at x = 64 of a 256 pixel
    // wide texture gives u = 0.25.
    float tw = static_cast<float>(s.texture->Width()), th = static_cast<float>(s.texture->Height());
    return {(s.rect.x + px) / tw, (s.rect.y + py) / th, pw / tw, ph / th};
}
} // namespace

void SpriteMesh::Draw(const DrawContext& ctx, const Sprite& sprite, const Affine2& localToSpace,
                      EnumSpriteDrawMode mode, Vector2 size, float unitsPerPixel, SDL_Color color, bool flipX,
                      bool flipY) {
    if (!sprite.texture || sprite.rect.w <= 0 || sprite.rect.h <= 0)
        return;
    Texture* tex = sprite.texture.get();
    if (mode == EnumSpriteDrawMode::Simple || mode == EnumSpriteDrawMode::Undefined) {
        size = {sprite.rect.w * unitsPerPixel, sprite.rect.h * unitsPerPixel};
    }
    // Puts the pivot at local (0, 0): size 4x2 with pivot (0.5, 0.5) starts at (-2, -1).
    Vector2 origin{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y};
    // Flips mirror the quads about the pivot, which mirrors the picture with them.
    Affine2 m = localToSpace * Affine2::Scaling(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
    // Tiled without borders stays on the grid path, where only the centre cell has any size and
    // repeats the whole picture.
    if (mode == EnumSpriteDrawMode::Simple || mode == EnumSpriteDrawMode::Undefined ||
        (mode == EnumSpriteDrawMode::Sliced && !sprite.HasBorder())) {
        ctx.PushRect(tex, m, {origin.x, origin.y, size.x, size.y},
                     ToUv(sprite, 0, 0, sprite.rect.w, sprite.rect.h), color);
        return;
    }
    float l = sprite.border[0], b = sprite.border[1], r = sprite.border[2], t = sprite.border[3];
    float midPw = std::max(0.0f, sprite.rect.w - l - r), midPh = std::max(0.0f, sprite.rect.h - b - t);
    // Borders shrink together when the target is smaller than both borders.
    float lu = l * unitsPerPixel, ru = r * unitsPerPixel, bu = b * unitsPerPixel, tu = t * unitsPerPixel;
    if (lu + ru > size.x && lu + ru > 0) {
        // Borders of 3 and 1 in a width of 2 give k = 0.5, so they become 1.5 and 0.5 and the
        // middle column closes.
        float k = size.x / (lu + ru);
        lu *= k;
        ru *= k;
    }
    if (bu + tu > size.y && bu + tu > 0) {
        float k = size.y / (bu + tu);
        bu *= k;
        tu *= k;
    }
    const float colX[4] = {origin.x, origin.x + lu, origin.x + size.x - ru, origin.x + size.x};
    const float rowY[4] = {origin.y, origin.y + bu, origin.y + size.y - tu, origin.y + size.y};
    // Pixel columns and rows of the sprite (rows from the top of the texture).
    const float pixX[3] = {0, l, l + midPw}, pixW[3] = {l, midPw, r};
    // Index 0 is the bottom row, as in rowY: with height 100, bottom 10 and top 20, the rows start
    // at pixels 90, 20 and 0.
    const float pixY[3] = {t + midPh, t, 0}, pixH[3] = {b, midPh, t};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float x0 = colX[col], x1 = colX[col + 1], y0 = rowY[row], y1 = rowY[row + 1];
            if (x1 <= x0 || y1 <= y0 || pixW[col] <= 0 || pixH[row] <= 0)
                continue;
            // Corners skip this branch and are drawn once. Edge cells repeat along one axis only,
            // as their tile fills the cell on the other.
            if (mode == EnumSpriteDrawMode::Tiled && (row == 1 || col == 1)) {
                // Repeat the stretchable parts at their own pixel size, cropping the last tile.
                float tileW = col == 1 ? midPw * unitsPerPixel : x1 - x0;
                float tileH = row == 1 ? midPh * unitsPerPixel : y1 - y0;
                if (tileW <= 0 || tileH <= 0)
                    continue;
                // The small deduction stops rounding errors from adding a sliver: 3.00001 tiles
                // count as 3, while 3.2 count as 4.
                int nx = static_cast<int>(std::ceil((x1 - x0) / tileW - 1e-4f));
                int ny = static_cast<int>(std::ceil((y1 - y0) / tileH - 1e-4f));
                // A cell needing more than 4096 quads is not drawn; the product is widened first
                // because it could overflow an int.
                if (static_cast<long long>(nx) * ny > 4096)
                    continue;
                for (int iy = 0; iy < ny; ++iy) {
                    for (int ix = 0; ix < nx; ++ix) {
                        float tx0 = x0 + ix * tileW, ty0 = y0 + iy * tileH;
                        float tw = std::min(tileW, x1 - tx0), th = std::min(tileH, y1 - ty0);
                        // The last of 2.5 tiles gets fu = 0.5. Vertically, fv = 0.25 of 40 pixel
                        // rows skips the upper 30 and shows the lower 10.
                        float fu = tw / tileW, fv = th / tileH;
                        // Cropped tiles keep their left and bottom part.
                        RectF uv = ToUv(sprite, pixX[col], pixY[row] + pixH[row] * (1 - fv), pixW[col] * fu,
                                        pixH[row] * fv);
                        ctx.PushRect(tex, m, {tx0, ty0, tw, th}, uv, color);
                    }
                }
                continue;
            }
            ctx.PushRect(tex, m, {x0, y0, x1 - x0, y1 - y0},
                         ToUv(sprite, pixX[col], pixY[row], pixW[col], pixH[row]), color);
        }
    }
}

} // namespace engine
