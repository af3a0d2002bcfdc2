#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/render/TextStyle.h"

namespace engine {

class GlyphCache;

// Lines and glyph positions of a UTF-8 text at one pixel size, in pixels from the block's
// top-left (y down). Breaks at "\n", and when wrapping, after spaces and around CJK and
// Hangul characters (or inside a word too long for a line). Keeps its buffers between builds.
class TextLayout {
public:
    struct PlacedGlyph {
        GlyphCache* cache;
        int page;
        SDL_Rect source;
        float x, y;
    };

    // alignWidth: the width lines are aligned in (0: the widest line).
    void Build(std::string_view utf8, int pixelSize, float wrapWidth, EnumTextAlign align, float lineSpacing,
               float alignWidth = 0);

    float Width() const { return _width; }
    float Height() const { return _height; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    int PixelSize() const { return _pixelSize; }
    const std::vector<PlacedGlyph>& Glyphs() const { return _placed; }

    // Invalid bytes become U+FFFD.
    static void DecodeUtf8(std::string_view text, std::vector<uint32_t>& out);
    static bool IsCjk(uint32_t cp);

private:
    struct Line {
        size_t start, end;
        float width;
    };
    struct Shaped {
        uint32_t cp;
        GlyphCache* cache;
        float advance;
    };
    float LineWidth(size_t start, size_t end) const;

    std::vector<uint32_t> _codepoints;
    std::vector<Shaped> _shaped;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _placed;
    float _width = 0;
    float _height = 0;
    int _pixelSize = 0;
};

} // namespace engine
