/*
 * Lowers a view by a fixed amount on tall screens.
 */
#include "framework/ui/UIUtil.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

void UIUtil::AdaptScreenSize(engine::Transform* adaptTransform) {
    auto* rect =
        adaptTransform ? adaptTransform->GetSceneObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || engine::Screen::Width() <= 0)
        return;
    // The casts keep the fraction: 1080 by 2340 gives about 2.17 and moves the view, 1080 by 1920
    // gives about 1.78 and leaves it.
    const float ratio =
        static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    if (ratio < 2.0f)
        return;
    engine::Vector2 position = rect->AnchoredPosition();
    position.y -= NOTCH_HEIGHT;
    rect->SetAnchoredPosition(position);
}
