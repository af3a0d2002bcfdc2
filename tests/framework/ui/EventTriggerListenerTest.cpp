/*
 * Checks how touch and button handlers are bound to a scene object, called and unbound. The
 * fixture puts a touchable target in the middle of the screen, and TapCentre sends a press and a
 * release through the input system to whatever is bound there. Handler records what it was given,
 * so the tests can compare call counts and payloads before and after a removal.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/EventTriggerListener.h"
#include "framework/input/GameObjectButtonExtensionMethods.h"
#include "framework/input/GameObjectTouchExtensionMethods.h"
#include "tests/framework/ui/ScreenTestApp.h"

namespace screentest {
namespace {

struct Seen {
    engine::SceneObject* root;
    int pointerId;
};

class Handler {
public:
    void OnClick(TouchData* data) { Record(clicks, data); }
    void OnDown(TouchData* data) { Record(downs, data); }
    void OnUp(TouchData* data) { Record(ups, data); }
    void OnPressed() { ++pressed; }
    void Record(std::vector<Seen>& into, TouchData* data) {
        // Root and the pointer id are copied out during the call, because the record no longer
        // holds them afterwards. An id of -1 marks missing event data, since 0 is a real pointer
        // id.
        into.push_back({data->Root, data->EventData ? data->EventData->pointerId : -1});
        // Holds the record's address past the event, so a test can look at the record again once
        // dispatch is over.
        kept = data;
    }
    std::vector<Seen> clicks, downs, ups;
    TouchData* kept = nullptr;
    int pressed = 0;
};

class EventTriggerListenerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        target = engine::SceneObject::Create("Target", uiRoot->Find("Canvas/UIParent/NormalLayer"));
        // TapCentre presses at the middle of the screen; the size and the image give the target an
        // area there that can be hit.
        engine::RectTransform::Ensure(*target).SetSizeDelta({400, 400});
        target->AddComponent<engine::Image>();
    }
    engine::SceneObject* target = nullptr;
    Handler handler;
};

TEST_F(EventTriggerListenerTest, InjectedPointerEventsReachTheHandlersWithAPooledRecord) {
    EventTriggerListener::AddClickListener(target, TouchHandle(&handler, &Handler::OnClick));
    GameObjectTouchExtensionMethods::AddTouchDown(target, TouchHandle(&handler, &Handler::OnDown));
    GameObjectTouchExtensionMethods::AddTouchDown(target, TouchHandle(&handler, &Handler::OnDown));
    GameObjectTouchExtensionMethods::AddTouchUp(target, TouchHandle(&handler, &Handler::OnUp));
    TapCentre();
    ASSERT_EQ(handler.clicks.size(), 1u);
    EXPECT_EQ(handler.clicks[0].root, target);
    EXPECT_EQ(handler.clicks[0].pointerId, 0);
    EXPECT_EQ(handler.downs.size(), 2u) << "a handler added twice runs twice";
    EXPECT_EQ(handler.ups.size(), 1u);
    ASSERT_NE(handler.kept, nullptr);
    EXPECT_EQ(handler.kept->Root, nullptr) << "the record is cleared after the event";
    EXPECT_EQ(handler.kept->EventData, nullptr);

    // The handle passed here is newly built, so a binding is matched by its object and method, not
    // by the handle instance. Two down bindings less one leave one, which takes the count from 2
    // to 3 on the next tap.
    GameObjectTouchExtensionMethods::RemoveTouchDown(target, TouchHandle(&handler, &Handler::OnDown));
    EventTriggerListener::RemoveClickListener(target, TouchHandle(&handler, &Handler::OnClick));
    TapCentre();
    EXPECT_EQ(handler.downs.size(), 3u) << "one removal takes one of the two";
    EXPECT_EQ(handler.clicks.size(), 1u);
}

TEST_F(EventTriggerListenerTest, RemovingFromAnObjectWithoutAListenerAddsNone) {
    // Three calls that must not create the component: removing from an object that has no
    // listener, adding an empty handle, and adding to a null object.
    EventTriggerListener::RemoveDownListener(target, TouchHandle(&handler, &Handler::OnDown));
    EXPECT_EQ(EventTriggerListener::DoFind(target), nullptr);
    EventTriggerListener::AddDownListener(target, TouchHandle{});
    EventTriggerListener::AddDownListener(nullptr, TouchHandle(&handler, &Handler::OnDown));
    EXPECT_EQ(EventTriggerListener::DoFind(target), nullptr);

    EventTriggerListener::AddDownListener(target, TouchHandle(&handler, &Handler::OnDown));
    EventTriggerListener* listener = EventTriggerListener::DoFind(target);
    ASSERT_NE(listener, nullptr);
    EventTriggerListener::RemoveDownListener(target, TouchHandle(&handler, &Handler::OnDown));
    // Removing the last handler empties the event but keeps the listener, so pointers to it stay
    // valid and a later DoFindOrAdd returns the same one.
    EXPECT_EQ(EventTriggerListener::DoFind(target), listener) << "the component stays";
    EXPECT_TRUE(listener->onDown.IsEmpty());
    EXPECT_EQ(EventTriggerListener::DoFindOrAdd(target), listener);
}

TEST_F(EventTriggerListenerTest, ButtonClickActionsAreAddedAndRemovedByObjectAndMethod) {
    target->AddComponent<engine::Button>();
    GameObjectButtonExtensionMethods::AddButtonClicked<Handler>(target, &handler, &Handler::OnPressed);
    TapCentre();
    EXPECT_EQ(handler.pressed, 1);
    GameObjectButtonExtensionMethods::RemoveButtonClicked<Handler>(target, &handler, &Handler::OnPressed);
    TapCentre();
    EXPECT_EQ(handler.pressed, 1);

    // This child has no Button of its own. Binding to it must neither add one nor fall back on the
    // parent's button.
    engine::SceneObject* plain = engine::SceneObject::Create("Plain", target);
    GameObjectButtonExtensionMethods::AddButtonClicked<Handler>(plain, &handler, &Handler::OnPressed);
    EXPECT_TRUE(plain->Components().empty()) << "no button, nothing bound";
}

} // namespace
} // namespace screentest
