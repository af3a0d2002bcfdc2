#pragma once
#include <string>

#include "engine/render/Renderable.h"
#include "engine/render/TextStyle.h"

namespace engine {

// A text in the world, anchored on its transform: the alignment decides whether the block
// starts, centres or ends there horizontally; vertically it is centred. Size is the line
// height in world units.
class TextRenderer : public Renderable {
public:
    static constexpr const char* TYPE = "TextRenderer";

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    TextStyle& Style() { return _style; }
    const TextStyle& Style() const { return _style; }
    void SetColor(Color c) { _style.color = c; }

    void Draw(const DrawContext& ctx) override;
    // Base fields plus text, size, color, align ("left", "center", "right"), wrapWidth.
    void ReadFields(const FieldReader& fields) override;

private:
    std::string _text;
    TextStyle _style{0.5f, Color{}, EnumTextAlign::Center, EnumTextVerticalAlign::Middle, 0, 1};
};

} // namespace engine
