#pragma once
#include <memory>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFillMesh.h"

namespace engine {

struct Sprite;

enum class EnumImageType { Undefined = 0, Simple, Sliced, Tiled, Filled };

// A sprite (or, without one, a plain colour) filling its rect: stretched, nine-sliced, tiled,
// or filled part-way (see ImageFillMesh for methods and origins). Sprite pixels map to canvas
// units at 100 pixels per unit over the sprite's own pixels per unit.
//
// Template fields: Graphic's, sprite (content-relative picture), imageType ("simple" | "sliced" |
// "tiled" | "filled"), fillMethod ("horizontal" | "vertical" | "radial90" | "radial180" |
// "radial360"), fillOrigin (int), fillAmount (0..1), fillClockwise, preserveAspect (bools).
class Image : public Graphic {
public:
    static constexpr const char* TYPE = "Image";
    static constexpr float REFERENCE_PIXELS_PER_UNIT = 100;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    EnumImageType Type() const { return _type; }
    void SetType(EnumImageType type) { _type = type; }
    EnumFillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(EnumFillMethod m) { _fillMethod = m; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int o) { _fillOrigin = o; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool c) { _fillClockwise = c; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool p) { _preserveAspect = p; }

    // The sprite's size in canvas units (nothing without a sprite).
    Vector2 NativeSize() const;
    // Sizes the rect to the sprite's own size.
    void SetNativeSize();

    // The geometry that would be drawn for a rect (local units); textured by the sprite's uv.
    void BuildFill(const RectF& rect, std::vector<UIVertex>& out) const;

    void Draw(const DrawContext& ctx, const UIDrawEntry& entry) override;
    Vector2 PreferredSize() const override;
    void ReadFields(const FieldReader& fields) override;

private:
    RectF DrawRect(const RectF& rect) const;
    RectF SpriteUv() const;

    std::shared_ptr<Sprite> _sprite;
    EnumImageType _type = EnumImageType::Simple;
    EnumFillMethod _fillMethod = EnumFillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

} // namespace engine
