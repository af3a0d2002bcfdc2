#pragma once

namespace engine {
class Graphic;
}

// Helpers on images (and raw images, texts: any graphic).
class ImageExtensions {
public:
    // Keeps the colour and sets its alpha; nothing for null.
    static void SetAlpha(engine::Graphic* image, float alpha);
};
