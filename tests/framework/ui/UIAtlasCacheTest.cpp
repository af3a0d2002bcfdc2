/*
 * Checks how sprites and textures reach UI images through the atlas cache, along with atlas
 * parsing and the screen-height adjustment of views. The fixture writes small picture and atlas
 * files into the content folder, and a call to Frame lets a pending load finish. The tests follow
 * an image from transparent to visible and count callbacks, for loads that succeed and loads that
 * fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/SpriteAtlas.h"
#include "framework/ui/UIAtlasCache.h"
#include "framework/ui/UIUtil.h"
#include "support/LogCapture.h"
#include "tests/framework/ui/ScreenTestApp.h"

namespace screentest {
namespace {

// The 64 by 32 size matters: the sheet's "Left" sprite takes half of it, and the native-size test
// expects exactly these numbers.
constexpr const char* PICTURE =
    R"({"width": 64, "height": 32, "shapes": [{"type": "rect", "x": 0, "y": 0, "w": 64, "h": 32, "fill": "#ff0000"}]})";

class UIAtlasCacheTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        WriteFile("UI/Icons/Sword.json", PICTURE);
        WriteFile("UI/Icons/Sheet.json", PICTURE);
        // Shows both kinds of atlas entry: "Sword" is a picture file of its own, while "Left" is a
        // 32 by 32 piece cut out of the shared sheet texture.
        WriteFile("Weapon.atlas.json", R"({"texture": "UI/Icons/Sheet", "sprites": [
            {"name": "Sword", "picture": "UI/Icons/Sword"},
            {"name": "Left", "rect": [0, 0, 32, 32], "pivot": [0, 0]}]})");
        engine::SceneObject* object = engine::SceneObject::Create("Icon", Layer("NormalLayer"));
        image = object->AddComponent<engine::Image>();
    }
    engine::Image* image = nullptr;
    int called = 0;
};

TEST_F(UIAtlasCacheTest, AFirstSpriteWaitsForItsAtlasThenShowsAtFullAlpha) {
    // GetSprite answers at once and gives null while the atlas is not loaded; unlike SetSprite, it
    // takes no callback to wait with.
    EXPECT_EQ(UIAtlasCache::GetSprite(UIAtlasCache::AtlasType::Role, "Sword"), nullptr);
    UIAtlasCache::SetSprite(image, UIAtlasCache::AtlasType::Weapon, "Sword", [this] { ++called; });
    EXPECT_FLOAT_EQ(image->Alpha(), 0.0f) << "invisible until the atlas arrives";
    EXPECT_EQ(called, 0);
    Frame();
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->name, "Sword");
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0f);
    EXPECT_EQ(called, 1);

    // Loaded now: the whole call completes before it returns, without lowering the alpha.
    UIAtlasCache::SetSprite(image, UIAtlasCache::AtlasType::Weapon, "Left", [this] { ++called; });
    EXPECT_EQ(called, 2);
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->rect, (engine::RectF{0, 0, 32, 32}));
    UIAtlasCache::SetSprite(image, UIAtlasCache::AtlasType::Weapon, "NoSuchSprite", [this] { ++called; });
    // An unknown name in a loaded atlas clears the previous sprite and still calls back, but the
    // image stays opaque. A failed atlas, in contrast, leaves the image transparent.
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0f);
    EXPECT_EQ(called, 3);
}

TEST_F(UIAtlasCacheTest, AnAtlasThatFailsStillCallsBackAndIsTriedAgainLater) {
    {
        // The errors are logged while the frame runs, so this object has to live across the Frame
        // call; the block ends its scope right after.
        testsupport::ExpectErrors log(
            {"no sprite atlas asset at address \"Role\"", "ATLAS Role is not exist, please check "});
        UIAtlasCache::SetSprite(image, UIAtlasCache::AtlasType::Role, "Hero", [this] { ++called; });
        Frame();
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "ATLAS Role is not exist, please check "));
    }
    EXPECT_EQ(called, 1) << "the caller is not left waiting";
    EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
    EXPECT_EQ(image->GetSprite(), nullptr);
    // The failure is not remembered as loaded, which is what leaves room for the second attempt
    // below.
    EXPECT_FALSE(UIAtlasCache::IsLoaded(UIAtlasCache::AtlasType::Role));

    // The file appears only now. This atlas names no sheet texture, as its one sprite brings its
    // own picture.
    WriteFile("Role.atlas.json", R"({"sprites": [{"name": "Hero", "picture": "UI/Icons/Sword"}]})");
    UIAtlasCache::LoadAtlas(UIAtlasCache::AtlasType::Role);
    Frame();
    EXPECT_NE(UIAtlasCache::GetSprite(UIAtlasCache::AtlasType::Role, "Hero"), nullptr);
}

TEST_F(UIAtlasCacheTest, ABrokenAtlasNamesItsFileEntryAndField) {
    // Entries are counted from 0, so a fault in the second sprite is reported as "sprite 1". A
    // root that is no object has no entry to name, and the message stops at the file.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"sprites": [{"picture": "UI/Icons/Sword"}]})", "Game.atlas.json: sprite 0, field name"},
        {R"({"sprites": [{"name": "A", "picture": "../outside"}]})",
         "Game.atlas.json: sprite 0, field picture"},
        {R"({"sprites": [{"name": "A", "picture": "UI/Icons/Sword"}, {"name": "B", "rect": [1, 2]}]})",
         "Game.atlas.json: sprite 1, field rect"},
        {R"([1, 2])", "Game.atlas.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        // Parses the text directly, without going through the store. The file name serves for the
        // error messages and need not exist on disk.
        auto atlas = SpriteAtlas::Parse(c.text, "Game.atlas.json", Content().string());
        ASSERT_FALSE(atlas) << c.text;
        std::string error = atlas.Error().Text();
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST_F(UIAtlasCacheTest, TexturesArriveTransparentThenAtTheirOwnSize) {
    auto* raw = engine::SceneObject::Create("Raw", Layer("NormalLayer"))->AddComponent<engine::RawImage>();
    // With true as the last argument, the rect takes on the texture's size when it arrives, here
    // 64 by 32.
    UIAtlasCache::SetTexture(raw, "UI/Icons/Sword", true);
    EXPECT_FLOAT_EQ(raw->Alpha(), 0.0f);
    Frame();
    ASSERT_NE(raw->GetTexture(), nullptr);
    EXPECT_FLOAT_EQ(raw->Alpha(), 1.0f);
    EXPECT_EQ(raw->GetRectTransform()->SizeDelta(), (engine::Vector2{64, 32}));

    auto* missing =
        engine::SceneObject::Create("Missing", Layer("NormalLayer"))->AddComponent<engine::RawImage>();
    {
        testsupport::ExpectErrors log({"no sprite asset at address \"UI/Icons/None\""});
        UIAtlasCache::SetTexture(missing, "UI/Icons/None", true);
        Frame();
        EXPECT_EQ(log.Errors(), 1u);
    }
    EXPECT_EQ(missing->GetTexture(), nullptr);
    // A texture that cannot be loaded leaves the image transparent, just as it was while waiting.
    EXPECT_FLOAT_EQ(missing->Alpha(), 0.0f);
}

TEST_F(UIAtlasCacheTest, TallScreensMoveTheViewDownByTheNotch) {
    struct Case {
        int width, height;
        float expectedY;
    } cases[] = {{540, 1080, -90}, {540, 1079, 0}, {1080, 1920, 0}, {500, 1200, -90}};
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        // A new view for each size, so an offset from the previous case cannot add to this one.
        engine::SceneObject* view = engine::SceneObject::Create("View", Layer("NormalLayer"));
        engine::RectTransform::Ensure(*view);
        UIUtil::AdaptScreenSize(&view->GetTransform());
        EXPECT_FLOAT_EQ(view->GetComponent<engine::RectTransform>()->AnchoredPosition().y, c.expectedY)
            << c.width << "x" << c.height;
    }
    engine::SceneObject* plain = engine::SceneObject::Create("Plain");
    UIUtil::AdaptScreenSize(&plain->GetTransform());
    EXPECT_EQ(plain->GetTransform().LocalPosition().y, 0.0f) << "no rect transform, nothing moves";
}

} // namespace
} // namespace screentest
