/*
 * Covers the path from bytes to measured text: decoding UTF-8 into code points, choosing a font
 * face for a code point, and breaking lines to a width. Sizes are mostly compared with other
 * measured sizes, so the tests depend little on the exact metrics of the fonts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Text.h"
#include "engine/render/TextLayout.h"
#include "tests/engine/render/RenderTestApp.h"

namespace {

using namespace engine;

TEST(TextTest, FallbackPicksTheCjkFaceForChineseAndKorean) {
    RenderTestApp app; // the fonts are a service of the running application
    FontLibrary& fonts = FontLibrary::Instance();
    ASSERT_FALSE(fonts.FacePath(EnumFontFace::Latin).empty());
    ASSERT_FALSE(fonts.FacePath(EnumFontFace::Cjk).empty());
    const std::pair<uint32_t, EnumFontFace> cases[] = {
        {'A', EnumFontFace::Latin},    {0x00E9, EnumFontFace::Latin}, // é
        {0x0416, EnumFontFace::Latin},                                // Ж
        {0x4E2D, EnumFontFace::Cjk},                                  // 中
        {0xD55C, EnumFontFace::Cjk},                                  // 한
        {0x3042, EnumFontFace::Cjk},                                  // あ
    };
    for (auto [cp, face] : cases)
        EXPECT_EQ(fonts.FaceFor(cp), face) << std::hex << cp;
}

TEST(TextTest, Utf8DecodingReplacesBrokenSequences) {
    std::vector<uint32_t> out;
    // One character of each encoded length, from one byte to four. Later calls expect only their
    // own characters, so decoding replaces what the vector held.
    TextLayout::DecodeUtf8("a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", out);
    EXPECT_EQ(out, (std::vector<uint32_t>{'a', 0xE9, 0x4E2D, 0x1F600}));
    // The three-byte sequence is cut short after two bytes, and each of these becomes its own
    // replacement character.
    TextLayout::DecodeUtf8("x\xE4\xB8", out);
    EXPECT_EQ(out, (std::vector<uint32_t>{'x', 0xFFFD, 0xFFFD}));
    TextLayout::DecodeUtf8("\xC0\xAF", out); // overlong '/'
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], 0xFFFDu);
}

TextStyle Sized(float size) {
    TextStyle s;
    s.size = size;
    return s;
}

TEST(TextTest, WrappingBreaksAtSpacesAndBetweenCjkCharacters) {
    RenderTestApp app;
    TextStyle style;
    style.size = 40;
    Vector2 one = Text::Measure("hello world", style);
    EXPECT_GT(one.x, 150);
    EXPECT_NEAR(one.y, 40 * 1.17f, 10);
    // At 70 percent of the full width either word fits alone but not both together, so the line
    // must break at the space.
    style.wrapWidth = one.x * 0.7f;
    Vector2 two = Text::Measure("hello world", style);
    EXPECT_NEAR(two.y, one.y * 2, 1);
    EXPECT_LT(two.x, style.wrapWidth);
    EXPECT_NEAR(Text::Measure("hello\nworld", Sized(40)).y, one.y * 2, 1);

    TextStyle cjk = Sized(40);
    Vector2 line = Text::Measure("你好世界你好世界", cjk);
    // Half the width of eight equal characters holds four of them. The extra pixel keeps rounding
    // from pushing the fourth one to the next line.
    cjk.wrapWidth = line.x / 2 + 1;
    Vector2 wrapped = Text::Measure("你好世界你好世界", cjk);
    EXPECT_NEAR(wrapped.y, line.y * 2, 1);
    EXPECT_NEAR(wrapped.x, line.x / 2, 2);
    // A word longer than the line is cut rather than overflowing.
    TextStyle narrow = Sized(40);
    // There is no space to break at, so the word itself has to be split to stay within 60.
    narrow.wrapWidth = 60;
    EXPECT_LE(Text::Measure("abcdefghij", narrow).x, 60);
}

} // namespace
