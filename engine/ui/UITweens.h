#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Vector.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tween shortcuts for the UI, each bound to its component (it dies with it); start values are
// read when the tween starts.
class UITweens {
public:
    static Tween Fade(CanvasGroup& group, float to, float duration);
    // A graphic's colour alpha.
    static Tween Fade(Graphic& graphic, float to, float duration);
    static Tween ColorTo(Graphic& graphic, Color to, float duration);
    static Tween FillAmount(Image& image, float to, float duration);
    static Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
    static Tween AnchorPosX(RectTransform& rect, float to, float duration);
    static Tween AnchorPosY(RectTransform& rect, float to, float duration);
    static Tween SizeDelta(RectTransform& rect, Vector2 to, float duration);

    // Clip properties: "alpha" (the object's canvas group, else its graphic), "color.r|g|b|a"
    // (its graphic), "anchoredPosition.x|y", "sizeDelta.x|y" and "fillAmount" (its image).
    static void RegisterClipProperties();
};

} // namespace engine
