/*
 * Changes a graphic's alpha by editing a copy of its colour and setting it back.
 */
#include "framework/input/ImageExtensions.h"

#include "engine/ui/Graphic.h"

void ImageExtensions::SetAlpha(engine::Graphic* image, float alpha) {
    if (!image)
        return;
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}
