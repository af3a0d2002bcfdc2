/*
 * Measures and draws one block of text, choosing its size by best fit when that is on. The setters
 * store values and mark the cached fit stale; Fit searches again when it is stale or the rect's
 * size differs. Draw and DrawnSize both go through Fit, and Style builds the settings used for
 * measuring as well as drawing, so the two agree on wrapping and line spacing.
 */
#include "engine/ui/UIText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/render/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawEntry.h"

namespace engine {

// Setting the same text again keeps the cached fit, so callers may do it every frame without a new
// search.
void UIText::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text.assign(text);
    _fitDirty = true;
}

void UIText::SetFontSize(float size) {
    _fontSize = std::max(1.0f, size);
    _fitDirty = true;
}

// Unlike the other setters, this one leaves the cached fit valid.
void UIText::SetAlignment(EnumTextAlign align, EnumTextVerticalAlign vertical) {
    _align = align;
    _verticalAlign = vertical;
}

void UIText::SetWrap(bool wrap) {
    _wrap = wrap;
    _fitDirty = true;
}

void UIText::SetLineSpacing(float s) {
    _lineSpacing = s;
    _fitDirty = true;
}

void UIText::SetBestFit(bool on, float minSize, float maxSize) {
    _bestFit = on;
    _minSize = std::max(1.0f, minSize);
    // Zero or less makes the font size the upper limit in Fit.
    _maxSize = maxSize;
    _fitDirty = true;
}

TextStyle UIText::Style(float size, float wrapWidth) const {
    TextStyle s;
    s.size = size;
    s.color = GetColor();
    s.align = _align;
    s.verticalAlign = _verticalAlign;
    s.wrapWidth = _wrap ? std::max(0.0f, wrapWidth) : 0;
    s.lineSpacing = _lineSpacing;
    return s;
}

// Binary search over whole sizes, which relies on a larger size never measuring smaller. With
// minSize 10 and font size 32 it tries 21 first, then 27 if that fits or 15 if not. When nothing
// fits, the lower limit is returned and the text overflows.
float UIText::Fit(const RectF& rect) {
    if (!_bestFit)
        return _fontSize;
    if (!_fitDirty && rect.w == _fitW && rect.h == _fitH)
        return _fitSize;
    _fitDirty = false;
    _fitW = rect.w;
    _fitH = rect.h;
    float hi = _maxSize > 0 ? _maxSize : _fontSize;
    // An upper limit below minSize wins: minSize 40 with font size 32 leaves only 32 to try.
    int lo = static_cast<int>(std::min(_minSize, hi)), top = static_cast<int>(hi);
    // Largest whole size whose block fits the rect.
    int best = lo;
    while (lo <= top) {
        int mid = (lo + top) / 2;
        Vector2 m = Text::Measure(_text, Style(static_cast<float>(mid), rect.w));
        // Half a unit of slack keeps rounding in the measurement from rejecting a size that just
        // fits.
        if (m.x <= rect.w + 0.5f && m.y <= rect.h + 0.5f) {
            best = mid;
            lo = mid + 1;
        } else {
            top = mid - 1;
        }
    }
    _fitSize = static_cast<float>(best);
    return _fitSize;
}

float UIText::DrawnSize() {
    RectTransform* rt = GetRectTransform();
    return rt ? Fit(rt->Rect()) : _fontSize;
}

// Ignores best fit, so the preferred size does not depend on the fitted one.
Vector2 UIText::PreferredSize() const {
    RectTransform* rt = GetRectTransform();
    float width = rt && _wrap ? rt->Rect().w : 0;
    return Text::Measure(_text, Style(_fontSize, width));
}

void UIText::Draw(const DrawContext& ctx, const UIDrawEntry& entry) {
    if (_text.empty())
        return;
    TextStyle s = Style(Fit(entry.local), entry.local.w);
    Color tint = Tint();
    // Tint and entry alpha multiply in: alpha 0.8 with tint 0.5 and entry alpha 0.5 draws at 0.2.
    s.color = {s.color.r * tint.r, s.color.g * tint.g, s.color.b * tint.b, s.color.a * tint.a * entry.alpha};
    if (s.color.a <= 0)
        return;
    Text::Draw(ctx, _text, entry.toCanvas, entry.local, s);
}

void UIText::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    fields.Read("text", _text);
    float v = 0;
    if (fields.Read("fontSize", v))
        SetFontSize(v);
    std::string a;
    if (fields.Read("alignment", a)) {
        // Ordered row by row, because the index is split into row and column below.
        static constexpr const char* NAMES[] = {"upperLeft",  "upperCenter",  "upperRight",
                                                "middleLeft", "middleCenter", "middleRight",
                                                "lowerLeft",  "lowerCenter",  "lowerRight"};
        auto* at = std::find(std::begin(NAMES), std::end(NAMES), a);
        if (at == std::end(NAMES)) {
            fields.Fail("alignment", "expected upper|middle|lower + Left|Center|Right, e.g. \"middleCenter\"");
        } else {
            int i = static_cast<int>(at - std::begin(NAMES));
            // "middleRight" is index 5, giving vertical 5 / 3 + 1 = 2 and horizontal 5 % 3 + 1 =
            // 3. Both enums must therefore count from 1 in the table's order.
            _verticalAlign = static_cast<EnumTextVerticalAlign>(i / 3 + 1);
            _align = static_cast<EnumTextAlign>(i % 3 + 1);
        }
    }
    fields.Read("wrap", _wrap);
    fields.Read("lineSpacing", _lineSpacing);
    fields.Read("bestFit", _bestFit);
    fields.Read("minSize", _minSize);
    fields.Read("maxSize", _maxSize);
    // The reads above write members directly, past the setters that would mark the fit stale.
    _fitDirty = true;
}

} // namespace engine
