/*
 * Draws a component's text through Text::Draw with its world matrix, and fills the text and its
 * style from content fields.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/FieldReader.h"
#include "engine/render/Text.h"

namespace engine {

void TextRenderer::Draw(const DrawContext& ctx) {
    if (_text.empty())
        return;
    // The zero-sized rectangle makes the transform's origin the anchor in both directions, so the
    // style's alignments place the block around that point.
    Text::Draw(ctx, _text, WorldMatrix(), {0, 0, 0, 0}, _style);
}

void TextRenderer::ReadFields(const FieldReader& fields) {
    Renderable::ReadFields(fields);
    fields.Read("text", _text);
    fields.Read("size", _style.size);
    fields.Read("color", _style.color);
    fields.Read("wrapWidth", _style.wrapWidth);
    std::string align;
    // Any other word is reported through Fail and leaves the alignment unchanged.
    if (fields.Read("align", align)) {
        if (align == "left")
            _style.align = EnumTextAlign::Left;
        else if (align == "center")
            _style.align = EnumTextAlign::Center;
        else if (align == "right")
            _style.align = EnumTextAlign::Right;
        else
            fields.Fail("align", "must be \"left\", \"center\" or \"right\"");
    }
}

} // namespace engine
