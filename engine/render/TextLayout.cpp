/*
 * Turns text into placed glyphs in stages: decode, look up a cache and an advance for each code
 * point, cut the sequence into lines, then position the glyphs. Build runs the stages in that
 * order and refills the member buffers, so earlier results are gone after a new build. A line is
 * an index range into _shaped with an exclusive end. Placed glyphs hold raw cache pointers that
 * the layout does not own.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"

namespace engine {

// A bad sequence costs one byte, and decoding resumes at the next one. The bytes E2 82 at the end
// of a text thus give two U+FFFD.
void TextLayout::DecodeUtf8(std::string_view text, std::vector<uint32_t>& out) {
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    for (size_t i = 0; i < n;) {
        unsigned char c = s[i];
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1Fu) : extra == 2 ? (c & 0x0Fu) : (c & 0x07u);
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < n;
        for (int k = 1; ok && k <= extra; ++k) {
            if ((s[i + static_cast<size_t>(k)] & 0xC0) != 0x80)
                ok = false;
            else
                cp = cp << 6 | (s[i + static_cast<size_t>(k)] & 0x3Fu);
        }
        // Refuses overlong forms, surrogates and values past U+10FFFF. C0 80, for example, decodes
        // to 0, below the 0x80 that a two-byte form must reach.
        if (ok && ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
                   cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
}

bool TextLayout::IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Trailing spaces and the newline are left out, so they do not shift a centred or right-aligned
// line.
float TextLayout::LineWidth(size_t start, size_t end) const {
    while (end > start && (_shaped[end - 1].cp == ' ' || _shaped[end - 1].cp == '\n'))
        --end;
    float w = 0;
    for (size_t i = start; i < end; ++i)
        w += _shaped[i].advance;
    return w;
}

void TextLayout::Build(std::string_view utf8, int pixelSize, float wrapWidth, EnumTextAlign align,
                       float lineSpacing, float alignWidth) {
    _pixelSize = FontLibrary::ClampSize(pixelSize);
    DecodeUtf8(utf8, _codepoints);
    FontLibrary& fonts = FontLibrary::Instance();
    _shaped.clear();
    for (uint32_t cp : _codepoints) {
        GlyphCache* cache = &GlyphCache::For(fonts.FaceFor(cp), _pixelSize);
        float advance = cp == '\n' ? 0 : cache->Get(cp).advance;
        _shaped.push_back({cp, cache, advance});
    }

    _lines.clear();
    size_t n = _shaped.size(), start = 0, breakAt = 0;
    float width = 0;
    for (size_t i = 0; i < n; ++i) {
        uint32_t cp = _shaped[i].cp;
        if (cp == '\n') {
            _lines.push_back({start, i + 1, 0});
            start = i + 1;
            width = 0;
            breakAt = start;
            continue;
        }
        if (i > start && (_shaped[i - 1].cp == ' ' || IsCjk(cp) || IsCjk(_shaped[i - 1].cp)))
            breakAt = i;
        float advance = _shaped[i].advance;
        if (wrapWidth > 0 && cp != ' ' && i > start && width + advance > wrapWidth) {
            // Cuts at the last allowed break, or before this character if the line has none. With
            // advances of 10 and a wrap width of 50, "aaa bbb" overflows at index 5: the line is
            // [0, 4), the next starts at 4, and width is recounted as 10 for the "b" already
            // passed.
            size_t cut = breakAt > start ? breakAt : i;
            _lines.push_back({start, cut, 0});
            start = cut;
            while (start < i && _shaped[start].cp == ' ')
                ++start;
            breakAt = start;
            width = 0;
            for (size_t k = start; k < i; ++k)
                width += _shaped[k].advance;
        }
        width += advance;
    }
    // The last line is added even when it is empty, so empty text has one line and "a\n" has two.
    _lines.push_back({start, n, 0});

    GlyphCache& base = GlyphCache::For(EnumFontFace::Latin, _pixelSize);
    float lineHeight = base.LineSkip() * lineSpacing;
    _width = 0;
    for (Line& line : _lines) {
        line.width = LineWidth(line.start, line.end);
        _width = std::max(_width, line.width);
    }
    _height = lineHeight * static_cast<float>(_lines.size());
    float frame = alignWidth > 0 ? alignWidth : _width;

    _placed.clear();
    for (size_t l = 0; l < _lines.size(); ++l) {
        const Line& line = _lines[l];
        float pen = align == EnumTextAlign::Center  ? (frame - line.width) * 0.5f
                    : align == EnumTextAlign::Right ? frame - line.width
                                                    : 0.0f;
        // With a line height of 20 and an ascent of 15, the second baseline is at 35. Subtracting
        // a glyph's own ascent then gives its top edge.
        float baseline = lineHeight * static_cast<float>(l) + base.Ascent();
        for (size_t i = line.start; i < line.end; ++i) {
            const Shaped& s = _shaped[i];
            const GlyphCache::Glyph& g = s.cache->Get(s.cp);
            if (g.page >= 0)
                _placed.push_back({s.cache, g.page, g.rect, pen + g.offsetX, baseline - g.ascent});
            pen += s.advance;
        }
    }
}

} // namespace engine
