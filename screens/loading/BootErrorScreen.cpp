/*
 * Puts an error text on the screen with objects made entirely in code. The first call builds a
 * canvas with one text child; a later call finds that canvas by name in the active scene and
 * changes its text.
 */
#include "screens/loading/BootErrorScreen.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace {
// The game's reference screen, as the UI root's scaler has it.
constexpr float REFERENCE_WIDTH = 1080;
constexpr float REFERENCE_HEIGHT = 1920;
constexpr float MARGIN = 60;
constexpr float FONT_SIZE = 36;
} // namespace

engine::SceneObject* BootErrorScreen::Show(const std::string& error) {
    engine::World* world = engine::World::Current();
    // Without a world there is no scene to search, so root stays null and a new screen is built.
    engine::SceneObject* root = world ? world->ActiveScene().Find(OBJECT_NAME) : nullptr;
    if (!root) {
        root = engine::SceneObject::Create(OBJECT_NAME);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>()->SetSortingOrder(SORTING_ORDER);
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetScaleMode(engine::EnumCanvasScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({REFERENCE_WIDTH, REFERENCE_HEIGHT});

        engine::SceneObject* textObject = engine::SceneObject::Create(TEXT_NAME, root);
        auto* rect = textObject->AddComponent<engine::RectTransform>();
        // The text stretches with the canvas and keeps 60 units free on each side: at 1080 by 1920
        // that leaves 960 by 1800.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({MARGIN, MARGIN});
        rect->SetOffsetMax({-MARGIN, -MARGIN});
        auto* text = textObject->AddComponent<engine::UIText>();
        text->SetFontSize(FONT_SIZE);
        text->SetWrap(true);
        text->SetAlignment(engine::EnumTextAlign::Center, engine::EnumTextVerticalAlign::Middle);
    }
    // Looked up by name so that a new screen and a reused one take the same path.
    if (engine::SceneObject* textObject = root->Find(TEXT_NAME))
        if (auto* text = textObject->GetComponent<engine::UIText>())
            text->SetText(error);
    return root;
}
