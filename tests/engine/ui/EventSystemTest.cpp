/*
 * Drives the event system with simulated pointer input and checks which object is hit and which
 * handlers run. The tests place rectangles in canvas units around the centre, step frames so that
 * layout and state catch up, and then ask for a ray-cast at a screen point or press, move and
 * release the pointer. Creation order matters, because a later sibling lies on top. Handlers count
 * or log their calls into locals of the test, which the expectations read.
 */
#include <vector>

#include "tests/engine/ui/UITestApp.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectMask2D.h"

namespace uitest {
namespace {

SceneObject* Top(EventSystem& events, Vector2 screen) {
    return events.Raycast(screen).object;
}

TEST_F(UITest, RaycastsHitTheTopmostTargetAndRespectGroupsMasksAndSorting) {
    RectTransform& below = Rect("Below", nullptr, {0, 0}, {200, 200});
    RectTransform& above = Rect("Above", nullptr, {0, 0}, {200, 200});
    Frame();
    Vector2 centre = ScreenAt({0, 0});
    EXPECT_EQ(Top(Events(), centre), above.GetSceneObject()) << "later siblings draw and hit on top";

    above.GetGraphic()->SetRaycastTarget(false);
    Frame();
    EXPECT_EQ(Top(Events(), centre), below.GetSceneObject()) << "not a ray-cast target";
    above.GetGraphic()->SetRaycastTarget(true);

    // A group that lets ray-casts through: everything under it is passed through.
    SceneObject* overlay = SceneObject::Create("Overlay", canvasObject);
    RectTransform::Ensure(*overlay).SetSizeDelta({1080, 1920});
    auto* group = overlay->AddComponent<CanvasGroup>();
    Rect("Cover", overlay, {0, 0}, {1080, 1920});
    Frame();
    EXPECT_EQ(Top(Events(), centre)->Name(), "Cover");
    // Cover stays in the scene at full canvas size for the rest of the test. The later checks for
    // three hits, and for no hit outside the mask, both depend on this setting staying false.
    group->SetBlocksRaycasts(false);
    Frame();
    EXPECT_EQ(Top(Events(), centre), above.GetSceneObject());

    // A canvas of a higher sorting order is on top, although made earlier than nothing here.
    SceneObject* popupCanvas = SceneObject::Create("PopupCanvas");
    popupCanvas->AddComponent<Canvas>()->SetSortingOrder(5);
    popupCanvas->AddComponent<CanvasScaler>();
    canvas->SetSortingOrder(1);
    Rect("Popup", popupCanvas, {0, 0}, {50, 50});
    Frame();
    EXPECT_EQ(Top(Events(), centre)->Name(), "Popup");
    std::vector<RaycastResult> all;
    Events().RaycastAll(centre, all);
    // The hits come front to back: Popup from the canvas with order 5, then Above and Below from
    // the one with order 1.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].object, above.GetSceneObject());
    EXPECT_EQ(all[2].object, below.GetSceneObject());
    EXPECT_EQ(all[2].depth, 2);

    // A mask hides what sticks out of it from ray-casts too.
    RectTransform& window = Rect("Window", nullptr, {400, 0}, {100, 100}, false);
    window.GetSceneObject()->AddComponent<RectMask2D>();
    Rect("Wide", window.GetSceneObject(), {0, 0}, {300, 50});
    Frame();
    // Window spans x 350 to 450 and Wide spans 250 to 550. At 420 the point is inside both; at 520
    // it is still inside Wide but past the mask's edge.
    EXPECT_EQ(Top(Events(), ScreenAt({420, 0}))->Name(), "Wide");
    EXPECT_EQ(Top(Events(), ScreenAt({520, 0})), nullptr) << "outside the mask";
}

TEST_F(UITest, AButtonClickedWithPointerEventsCallsItsHandlerOnce) {
    RectTransform& rt = Rect("Button", nullptr, {0, 0}, {200, 100});
    auto* button = rt.GetSceneObject()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    Frame();

    Down({10, 10});
    Frame();
    EXPECT_EQ(button->State(), EnumSelectionState::Pressed);
    Up({12, 10});
    Frame();
    EXPECT_EQ(clicks, 1);

    // Pressed, dragged off and released elsewhere: no click.
    Down({0, 0});
    Frame();
    Move({500, 500});
    Frame();
    Up({500, 500});
    Frame();
    EXPECT_EQ(clicks, 1);
    // Pressed elsewhere and released on it: no click either.
    Down({500, 500});
    Up({0, 0});
    Frame();
    EXPECT_EQ(clicks, 1);

    // Not interactable, directly or through a group: no click.
    button->SetInteractable(false);
    Down({0, 0});
    Up({0, 0});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->State(), EnumSelectionState::Disabled);
    // The button is made interactable again before the group is added, so that the group alone has
    // to stop the next click.
    button->SetInteractable(true);
    rt.GetSceneObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    Frame();
    Down({0, 0});
    Up({0, 0});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, PointerEnterAndExitFollowTheMouseAcrossNestedObjects) {
    RectTransform& panel = Rect("Panel", nullptr, {0, 0}, {400, 400});
    RectTransform& child = Rect("Child", panel.GetSceneObject(), {0, 0}, {100, 100});
    auto* onPanel = panel.GetSceneObject()->AddComponent<EventTrigger>();
    auto* onChild = child.GetSceneObject()->AddComponent<EventTrigger>();
    std::vector<std::string> log;
    // The first character of the label picks the event, and the whole label is appended to the
    // object's name, giving entries such as "Panel+". t and what are captured by value because
    // these parameters are gone when the event fires; log is captured by reference and must
    // outlive the events.
    auto record = [&](EventTrigger* t, const char* what) {
        t->Trigger(what[0] == '+' ? EnumUIEvent::PointerEnter : EnumUIEvent::PointerExit)
            .AddListener([&log, t, what](PointerEventData&) { log.push_back(t->GetSceneObject()->Name() + what); });
    };
    record(onPanel, "+");
    record(onPanel, "-");
    record(onChild, "+");
    record(onChild, "-");
    Frame();
    Move({150, 150}); // panel only
    Frame();
    Move({0, 0}); // into the child: the panel is not left
    Frame();
    // Leaving both at once reports the inner object first, so Child- comes before Panel-.
    Move({900, 0}); // off both
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Panel+", "Child+", "Child-", "Panel-"}));
}

TEST_F(UITest, ExecuteEventsRunsAnEventOnAChosenTarget) {
    RectTransform& rt = Rect("Button", nullptr, {300, 300}, {100, 100});
    auto* button = rt.GetSceneObject()->AddComponent<Button>();
    SceneObject* icon = Rect("Icon", rt.GetSceneObject(), {0, 0}, {20, 20}).GetSceneObject();
    SceneObject* elsewhere = Rect("Elsewhere", nullptr, {0, 0}, {20, 20}).GetSceneObject();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    Frame();
    PointerEventData data;
    data.position = ScreenAt({0, 0}); // not over the button: the target is chosen, not hit
    EXPECT_TRUE(ExecuteEvents::Execute(rt.GetSceneObject(), data, EnumUIEvent::PointerClick));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ExecuteEvents::Execute(icon, data, EnumUIEvent::PointerClick)) << "the icon has no handler";
    // The icon has no click handler, so the search climbs to its parent, runs the button's handler
    // and returns the object that took the event. With no handler on the way up, the result is
    // null and nothing runs.
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(icon, data, EnumUIEvent::PointerClick), rt.GetSceneObject());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(elsewhere, data, EnumUIEvent::PointerClick), nullptr);
    rt.GetSceneObject()->SetActive(false);
    EXPECT_FALSE(ExecuteEvents::Execute(rt.GetSceneObject(), data, EnumUIEvent::PointerClick));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UITest, AClickPassedThroughACoverReachesOnlyTheControlBelowIt) {
    // The tutorial's pass-through: the cover takes the touch and hands it to the one target.
    RectTransform& target = Rect("Target", nullptr, {0, 0}, {100, 100});
    auto* button = target.GetSceneObject()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    RectTransform& cover = Rect("Cover", nullptr, {0, 0}, {1080, 1920});
    auto* trigger = cover.GetSceneObject()->AddComponent<EventTrigger>();
    std::vector<RaycastResult> hits;
    // The cover was made after the target and so takes the click first. Its handler casts again at
    // the same position, skips the object under the pointer and forwards the click to the target.
    // hits is shared between clicks, so RaycastAll must start it afresh: a leftover target entry
    // would make the second press, at 300, 300, count too.
    trigger->Trigger(EnumUIEvent::PointerClick).AddListener([&](PointerEventData& d) {
        Events().RaycastAll(d, hits);
        for (const RaycastResult& r : hits)
            if (r.object != d.pointerEnter.Get() && r.object == target.GetSceneObject())
                ExecuteEvents::Execute(r.object, d, EnumUIEvent::PointerClick);
    });
    Frame();
    Down({0, 0});
    Up({0, 0});
    Frame();
    EXPECT_EQ(clicks, 1);
    Down({300, 300});
    Up({300, 300});
    Frame();
    EXPECT_EQ(clicks, 1) << "beside the target nothing gets through";
}

} // namespace
} // namespace uitest
