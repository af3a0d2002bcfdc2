/*
 * Drives an input field, tweens and a page template through the UI test fixture. Input is injected
 * as events, and a call to Frame lets the UI act on it before the results are checked, so the
 * order of injecting, stepping and checking matters. The last two tests set the same kinds of UI
 * values by other routes: by tween, by clip property name and from JSON.
 */
#include <string>
#include <vector>

#include <SDL.h>

#include "tests/engine/ui/UITestApp.h"

#include "engine/anim/ClipPropertyRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"

namespace uitest {
namespace {

TEST_F(UITest, AnInputFieldTakesTypedAndImeTextUpToItsLimit) {
    RectTransform& rt = Rect("Name", nullptr, {0, 0}, {400, 80});
    SceneObject* label = Rect("Text", rt.GetSceneObject(), {0, 0}, {400, 80}, false).GetSceneObject();
    auto* text = label->AddComponent<UIText>();
    SceneObject* hint = Rect("Placeholder", rt.GetSceneObject(), {0, 0}, {400, 80}, false).GetSceneObject();
    // Built in code, so point the field at its parts by hand as a template would.
    auto* field = rt.GetSceneObject()->AddComponent<InputField>();
    field->SetCharacterLimit(5);
    // Both lists record each callback with its text, so the end of the test can check how often
    // they fired as well as the last value.
    std::vector<std::string> changes, ends;
    field->OnValueChanged().AddListener([&](const std::string& s) { changes.push_back(s); });
    field->OnEndEdit().AddListener([&](const std::string& s) { ends.push_back(s); });
    (void)text;
    (void)hint;
    Frame();

    // Typed text is dropped while the field has no focus, and it must not turn up later once the
    // field is focused.
    Events().InjectText("ab");
    Frame();
    EXPECT_EQ(field->GetText(), "") << "not focused yet";
    Down({0, 0});
    Up({0, 0});
    Frame();
    ASSERT_TRUE(field->IsFocused());
    // Text still being composed is kept apart from the field's value until it is committed.
    Events().InjectComposition("ni");
    Frame();
    EXPECT_EQ(field->Composition(), "ni");
    Events().InjectText("\xE4\xBD\xA0"); // committed IME text
    Events().InjectText("abcdef");
    Frame();
    // The limit counts characters, not bytes: the committed three-byte character and "abcd" make
    // five characters in seven bytes, and "ef" is dropped. The literal is split because the hex
    // escape would otherwise take in the letters that follow it.
    EXPECT_EQ(field->GetText(), "\xE4\xBD\xA0" "abcd") << "five characters";
    EXPECT_EQ(InputField::CountCharacters(field->GetText()), 5);
    EXPECT_TRUE(field->Composition().empty());
    input->InjectKeyDown(SDLK_BACKSPACE);
    Frame();
    EXPECT_EQ(field->GetText(), "\xE4\xBD\xA0" "abc");
    input->InjectKeyDown(SDLK_RETURN);
    Frame();
    EXPECT_FALSE(field->IsFocused());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], "\xE4\xBD\xA0" "abc");
    EXPECT_EQ(changes.back(), "\xE4\xBD\xA0" "abc");
    // The three changes are the committed character, the clipped "abcd" and the backspace. The
    // unfocused text, the composition and the return key add none.
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(UITest, UITweensAndClipPropertiesDriveTheUIValues) {
    RectTransform& rt = Rect("Panel", nullptr, {0, 0}, {100, 100});
    auto* group = rt.GetSceneObject()->AddComponent<CanvasGroup>();
    // The cast is unchecked, so it relies on Rect having given the panel an Image.
    auto* image = static_cast<Image*>(rt.GetGraphic());
    image->SetType(EnumImageType::Filled);
    image->SetFillAmount(0);
    UITweens::Fade(*group, 0.0f, 0.5f).SetEase(EnumEase::Linear);
    UITweens::FillAmount(*image, 1.0f, 0.5f).SetEase(EnumEase::Linear);
    UITweens::AnchorPos(rt, {200, -100}, 0.5f).SetEase(EnumEase::Linear);
    // The cast selects the Graphic version of Fade, which changes the image's own alpha and not
    // the group's.
    UITweens::Fade(static_cast<Graphic&>(*image), 0.25f, 0.5f).SetEase(EnumEase::Linear);
    Frame(15);
    // After 15 frames the fade from 1 to 0 is halfway, which fits 0.25 of its 0.5 seconds at 60
    // frames a second.
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
    // Makes 35 frames in all, beyond the 30 the tweens need, so each must have stopped exactly on
    // its end value.
    Frame(20);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.25f);
    EXPECT_EQ(rt.AnchoredPosition(), (Vector2{200, -100}));
    Vector2 expected = ScreenAt({200, -100});
    EXPECT_NEAR(rt.GetTransform().Position().x, expected.x, 1e-3);

    // An unknown name gives null, so all the names are checked before the setters below are called
    // straight from Find.
    for (const char* name : {"alpha", "color.a", "anchoredPosition.x", "anchoredPosition.y", "fillAmount"})
        ASSERT_NE(ClipPropertyRegistry::Find(name), nullptr) << name;
    SceneObject& o = *rt.GetSceneObject();
    ClipPropertyRegistry::Find("alpha")(o, 0.75f);
    ClipPropertyRegistry::Find("color.a")(o, 0.5f);
    ClipPropertyRegistry::Find("anchoredPosition.y")(o, 42);
    ClipPropertyRegistry::Find("fillAmount")(o, 0.3f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f) << "alpha drives the canvas group when there is one";
    EXPECT_FLOAT_EQ(image->Alpha(), 0.5f);
    // Setting y alone must keep the x of 200 that the tween left.
    EXPECT_EQ(rt.AnchoredPosition(), (Vector2{200, 42}));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.3f);
}

TEST_F(UITest, PageTemplatesBuildUIFromJson) {
    const char* page = R"({
      "name": "Page",
      "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                        "sizeDelta": [0, 0] } ],
      "children": [
        { "name": "BtnOk",
          "components": [
            { "type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
              "anchoredPosition": [0, 100], "sizeDelta": [300, 120] },
            { "type": "Image", "color": "#3366ffff" },
            { "type": "Button", "transition": "scale", "pressedScale": 0.8 } ],
          "children": [
            { "name": "Label", "components": [
              { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
              { "type": "UIText", "text": "OK", "fontSize": 40, "alignment": "middleCenter",
                "raycastTarget": false } ] } ] },
        { "name": "Bar", "components": [
          { "type": "RectTransform", "sizeDelta": [400, 20] },
          { "type": "Image", "imageType": "filled", "fillMethod": "horizontal", "fillAmount": 0.25 } ] }
      ]
    })";
    auto tmpl = ObjectTemplate::Parse(page, "Page.json");
    ASSERT_TRUE(tmpl) << tmpl.Error().Text();
    SceneObject* root = (*tmpl)->Instantiate(canvasObject);
    ASSERT_NE(root, nullptr);
    Frame();
    SceneObject* ok = root->Find("BtnOk");
    ASSERT_NE(ok, nullptr);
    auto* button = ok->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    // The button's bottom edge is 100 above the canvas bottom; its middle 160 above.
    Vector2 at{0, -960 + 160};
    EXPECT_EQ(Events().Raycast(ScreenAt(at)).object, ok) << "the label lets ray-casts through";
    Down(at);
    // A frame between press and release makes the pressed scale of 0.8 visible; the click is
    // counted only after the release.
    Frame();
    EXPECT_FLOAT_EQ(ok->GetTransform().LocalScale().x, 0.8f);
    Up(at);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(ok->GetTransform().LocalScale().x, 1);
    auto* label = root->Find("BtnOk/Label")->GetComponent<UIText>();
    EXPECT_EQ(label->GetText(), "OK");
    // Anchors from 0 to 1 with a zero sizeDelta stretch the label over its parent, so it takes the
    // button's 300 by 120.
    EXPECT_EQ(RectTransform::Ensure(*label->GetSceneObject()).Size(), (Vector2{300, 120}));
    auto* bar = root->Find("Bar")->GetComponent<Image>();
    EXPECT_EQ(bar->Type(), EnumImageType::Filled);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
}

} // namespace
} // namespace uitest
