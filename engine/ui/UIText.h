#pragma once
#include <string>

#include "engine/render/RectF.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A text in its rect, through the renderer's text layout: aligned on both axes, wrapped at the
// rect's width or not, and with best fit shrinking the size (never below minSize) until the
// block fits. The fitted size is worked out again only when the text, size or rect changes.
//
// Template fields: Graphic's, text, fontSize, alignment ("upperLeft" | "upperCenter" |
// "upperRight" | "middleLeft" | "middleCenter" | "middleRight" | "lowerLeft" | "lowerCenter" |
// "lowerRight"), wrap (bool, default true), lineSpacing, bestFit (bool), minSize, maxSize.
class UIText : public Graphic {
public:
    static constexpr const char* TYPE = "UIText";

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    EnumTextAlign Align() const { return _align; }
    EnumTextVerticalAlign VerticalAlign() const { return _verticalAlign; }
    void SetAlignment(EnumTextAlign align, EnumTextVerticalAlign vertical);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s);
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool on, float minSize = 10, float maxSize = 0);

    // The size drawn (the font size, or the best fit for the current rect).
    float DrawnSize();
    // Size of the laid-out text at the font size (wrapped at the rect's width when wrapping).
    Vector2 PreferredSize() const override;

    void Draw(const DrawContext& ctx, const UIDrawEntry& entry) override;
    void ReadFields(const FieldReader& fields) override;

private:
    TextStyle Style(float size, float wrapWidth) const;
    float Fit(const RectF& rect);

    std::string _text;
    float _fontSize = 32;
    EnumTextAlign _align = EnumTextAlign::Left;
    EnumTextVerticalAlign _verticalAlign = EnumTextVerticalAlign::Top;
    bool _wrap = true;
    float _lineSpacing = 1;
    bool _bestFit = false;
    float _minSize = 10;
    float _maxSize = 0;
    // Best fit, valid for the rect size it was made for.
    bool _fitDirty = true;
    float _fitW = -1, _fitH = -1, _fitSize = 0;
};

} // namespace engine
