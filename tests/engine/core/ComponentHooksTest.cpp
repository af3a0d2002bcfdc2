/*
 * Checks when components receive their hooks as they are created, updated, disabled, destroyed or
 * told to quit. Most tests attach probes that write each hook to a shared journal with the frame
 * number, step the application and compare the lines. Hooks caused by a change of activity run
 * inside the call that makes the change, while Start and the updates wait for the next step.
 * Parameterized tests put the same expectations to several ways of disabling a component and to
 * several throwing hooks. The closing tests cover messages and searches through the object
 * hierarchy.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;
using coretest::Journal;
using coretest::Probe;

namespace {

class ComponentHooks : public coretest::AppTest {
protected:
    // Shared by the probes of one test; a line such as "a.Update@2" names the probe, the hook and
    // the frame.
    Journal _journal;
};

TEST_F(ComponentHooks, FirstFramesRunWakeEnableStartUpdateLateUpdateInOrder) {
    auto* o = SceneObject::Create("A");
    o->AddComponent<Probe>("a", _journal);
    // Awake and OnEnable run inside AddComponent, before any frame, hence frame 0. Start is left
    // for the first step, where it comes directly ahead of the first Update.
    EXPECT_EQ(_journal.Lines(), (std::vector<std::string>{"a.Awake@0", "a.OnEnable@0"}));
    Step(2);
    EXPECT_EQ(_journal.Lines(),
              (std::vector<std::string>{"a.Awake@0", "a.OnEnable@0", "a.Start@1", "a.Update@1",
                                        "a.LateUpdate@1", "a.Update@2", "a.LateUpdate@2"}));
}

TEST_F(ComponentHooks, EveryUpdateOfAFrameComesBeforeItsLateUpdates) {
    SceneObject::Create("A")->AddComponent<Probe>("a", _journal);
    SceneObject::Create("B")->AddComponent<Probe>("b", _journal);
    Step();
    // Takes the later of the two updates and the earlier of the two late updates, so the check
    // does not depend on which object goes first.
    int lastUpdate = std::max(_journal.IndexOf("a.Update"), _journal.IndexOf("b.Update"));
    int firstLate = std::min(_journal.IndexOf("a.LateUpdate"), _journal.IndexOf("b.LateUpdate"));
    EXPECT_LT(lastUpdate, firstLate);
}

TEST_F(ComponentHooks, ComponentAddedDuringUpdateStartsAndUpdatesOnTheNextFrame) {
    auto* host = SceneObject::Create("Host");
    auto* adder = host->AddComponent<Probe>("adder", _journal);
    // Keeps the adder's own updates out of the journal, which leaves the lines of the late
    // component.
    adder->recordUpdates = false;
    bool added = false;
    adder->onUpdate = [this, &added](Probe&) {
        // Adds the component in frame 2, while the updates are being walked and the adder has long
        // been started.
        if (Time::FrameCount() != 2 || added)
            return;
        added = true;
        SceneObject::Create("Late")->AddComponent<Probe>("late", _journal);
    };
    Step(3);
    EXPECT_TRUE(_journal.Has("late.Awake@2"));
    // The new component wakes at once, in the middle of the walk, but joins neither that frame's
    // updates nor its late updates.
    EXPECT_TRUE(_journal.Has("late.OnEnable@2"));
    EXPECT_FALSE(_journal.Has("late.Update@2"));
    EXPECT_FALSE(_journal.Has("late.LateUpdate@2"));
    EXPECT_TRUE(_journal.Has("late.Start@3"));
    EXPECT_LT(_journal.IndexOf("late.Start@3"), _journal.IndexOf("late.Update@3"));
    // Counted without a frame number, so a second Start in any of the three frames would show.
    EXPECT_EQ(_journal.Count("late.Start"), 1u);
}

// Each way of taking a component out of the frame: it gets OnDisable once, no updates while out,
// and OnEnable once (without a second Start) when back.
// Components that keep the base's Update or LateUpdate are left out of those walks after their
// first call; the others keep their order, and every live one is still counted.
TEST_F(ComponentHooks, IdleHooksDropOutWithoutDisturbingTheOthers) {
    // Overrides neither update hook, so it is the kind of component that both walks leave out.
    struct Idle : Component {};
    // Overrides LateUpdate alone and sits between the two probes, to show that leaving the update
    // walk costs it neither its late updates nor its place among them.
    struct LateOnly : Component {
        Journal* journal = nullptr;
        void LateUpdate() override { journal->Add("late.LateUpdate@" + std::to_string(Time::FrameCount())); }
    };
    auto* idle = SceneObject::Create("Idle")->AddComponent<Idle>();
    SceneObject::Create("A")->AddComponent<Probe>("a", _journal);
    SceneObject::Create("L")->AddComponent<LateOnly>()->journal = &_journal;
    SceneObject::Create("B")->AddComponent<Probe>("b", _journal);
    Step(2);
    // Switching the idle component off and on puts it through disabling and enabling after it has
    // left the walks; the order in frame 3 must not change because of it.
    idle->SetEnabled(false);
    idle->SetEnabled(true);
    Step();
    for (int frame = 1; frame <= 3; ++frame) {
        const std::string at = "@" + std::to_string(frame);
        EXPECT_LT(_journal.IndexOf("a.Update" + at), _journal.IndexOf("b.Update" + at)) << at;
        EXPECT_LT(_journal.IndexOf("a.LateUpdate" + at), _journal.IndexOf("late.LateUpdate" + at)) << at;
        EXPECT_LT(_journal.IndexOf("late.LateUpdate" + at), _journal.IndexOf("b.LateUpdate" + at)) << at;
    }
    // The idle component, the late-only one and the two probes: leaving a walk is not the same as
    // leaving the world.
    EXPECT_EQ(World::Current()->LiveComponentCount(), 4u);
}

struct DisableCase {
    const char* name;
    // One signature serves the three ways, each using only the argument it needs. A plain function
    // pointer is enough, because the lambdas capture nothing.
    void (*disable)(SceneObject* parent, SceneObject* self, Component* c, bool on);
};

// Adds only the parameter interface, because TestWithParam would bring in a second copy of gtest's
// Test base next to the fixture's. The throwing-hook fixture below is built the same way.
class DisableWays : public ComponentHooks, public ::testing::WithParamInterface<DisableCase> {};

TEST_P(DisableWays, OutOfTheFrameWhileDisabledAndBackWhenEnabled) {
    auto* parent = SceneObject::Create("Parent");
    auto* self = SceneObject::Create("Self", parent);
    auto* probe = self->AddComponent<Probe>("p", _journal);
    Step(2);
    GetParam().disable(parent, self, probe, false);
    // Checked before the next step, so OnDisable has to come from the disabling call itself.
    EXPECT_EQ(_journal.Count("p.OnDisable"), 1u);
    EXPECT_FALSE(probe->IsActiveAndEnabled());
    _journal.Clear();
    // Frames 3 to 5 pass while the probe is out, which is why it comes back with @5 below.
    Step(3);
    EXPECT_EQ(_journal.Count("p.Update"), 0u);
    EXPECT_EQ(_journal.Count("p.LateUpdate"), 0u);
    GetParam().disable(parent, self, probe, true);
    EXPECT_EQ(_journal.Lines(), (std::vector<std::string>{"p.OnEnable@5"}));
    Step();
    // No Start between OnEnable and Update: it already ran in frame 1 and is not repeated.
    EXPECT_EQ(_journal.Lines(), (std::vector<std::string>{"p.OnEnable@5", "p.Update@6", "p.LateUpdate@6"}));
}

// With the parent switched off, neither the object's own flag nor the component's is touched, yet
// the component must count as disabled all the same.
INSTANTIATE_TEST_SUITE_P(
    Ways, DisableWays,
    ::testing::Values(DisableCase{"ObjectSetActive", [](SceneObject*, SceneObject* self, Component*,
                                                        bool on) { self->SetActive(on); }},
                      DisableCase{"ParentSetActive", [](SceneObject* parent, SceneObject*, Component*,
                                                        bool on) { parent->SetActive(on); }},
                      DisableCase{"ComponentSetEnabled", [](SceneObject*, SceneObject*, Component* c,
                                                            bool on) { c->SetEnabled(on); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComponentHooks, ObjectMadeInactiveWakesOnlyWhenActivated) {
    auto* parent = SceneObject::Create("Parent");
    // Done before the child exists, so the probe is added to an object that is inactive only
    // through its parent, and its Awake is held back.
    parent->SetActive(false);
    auto* child = SceneObject::Create("Child", parent);
    child->AddComponent<Probe>("c", _journal);
    Step(2);
    EXPECT_TRUE(_journal.Lines().empty());
    // Toggling the child under an inactive parent changes nothing.
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_TRUE(_journal.Lines().empty());
    // The child's own flag is on again, but the inactive parent still decides.
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    // The delayed Awake runs now, in frame 2, followed by OnEnable, both inside the parent's
    // SetActive. Start then waits for the next step as usual.
    EXPECT_EQ(_journal.Lines(), (std::vector<std::string>{"c.Awake@2", "c.OnEnable@2"}));
    Step();
    EXPECT_TRUE(_journal.Has("c.Start@3"));
    EXPECT_TRUE(_journal.Has("c.Update@3"));
}

TEST_F(ComponentHooks, DisabledBeforeItsFirstFrameStartsOnlyWhenEnabled) {
    auto* probe = SceneObject::Create("A")->AddComponent<Probe>("a", _journal);
    // Awake and OnEnable have already run at this point, but Start has not, and two frames spent
    // disabled must not trigger it.
    probe->SetEnabled(false);
    Step(2);
    EXPECT_EQ(_journal.Count("a.Start"), 0u);
    probe->SetEnabled(true);
    Step();
    EXPECT_TRUE(_journal.Has("a.Start@3"));
    EXPECT_TRUE(_journal.Has("a.Update@3"));
}

// A hook that throws is logged with the hook and object; that call ends, nothing else does.
struct ThrowCase {
    // Serves as the test's name and as the hook name expected in the log.
    const char* hook;
    // Sets the throwing action on a probe whose object is still inactive.
    void (*arm)(Probe& p);
};

class ThrowingHook : public ComponentHooks, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowingHook, IsLoggedAndEndsOnlyThatCall) {
    testsupport::ExpectErrors log({"boom"});
    auto* thrower = SceneObject::Create("Thrower");
    // AddComponent on an active object would run Awake before there was a chance to arm it. Kept
    // inactive, the object wakes only at SetActive(true) below, with the action in place.
    thrower->SetActive(false);
    GetParam().arm(*thrower->AddComponent<Probe>("t", _journal));
    SceneObject::Create("Neighbour")->AddComponent<Probe>("n", _journal);
    thrower->SetActive(true);
    Step(2);
    EXPECT_TRUE(log.HasError({GetParam().hook, "Thrower", "boom"})) << log.Dump();
    // Exactly one error. Awake and Start run once anyway, and the two update hooks throw in frame
    // 1 only, so frame 2 can show them being called again.
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(_journal.Has("n.Update@1"));
    EXPECT_TRUE(_journal.Has("n.Update@2"));
    // The thrower's other hooks still run, and the throwing one is called again next time.
    EXPECT_TRUE(_journal.Has("t.OnEnable@0"));
    EXPECT_TRUE(_journal.Has("t.Update@2"));
    EXPECT_TRUE(_journal.Has("t.LateUpdate@2"));
}

// For Start the checks also show that a component whose Start threw still gets its updates in the
// following frame.
INSTANTIATE_TEST_SUITE_P(
    Hooks, ThrowingHook,
    ::testing::Values(
        ThrowCase{"Awake", [](Probe& p) { p.onAwake = [](Probe&) { throw std::runtime_error("boom"); }; }},
        ThrowCase{"Start", [](Probe& p) { p.onStart = [](Probe&) { throw std::runtime_error("boom"); }; }},
        ThrowCase{"Update",
                  [](Probe& p) {
                      p.onUpdate = [](Probe&) {
                          if (Time::FrameCount() == 1)
                              throw std::runtime_error("boom");
                      };
                  }},
        ThrowCase{"LateUpdate",
                  [](Probe& p) {
                      p.onLateUpdate = [](Probe&) {
                          if (Time::FrameCount() == 1)
                              throw std::runtime_error("boom");
                      };
                  }}),
    [](const auto& info) { return std::string(info.param.hook); });

TEST_F(ComponentHooks, HookThatDestroysItsOwnObjectAndThrowsIsLoggedWithoutCrashing) {
    testsupport::ExpectErrors log({"after destroy"});
    auto* probe = SceneObject::Create("Doomed")->AddComponent<Probe>("d", _journal);
    probe->onUpdate = [](Probe& self) {
        // Takes effect at once, unlike Destroy, so the exception leaves a hook whose component no
        // longer exists. The error must therefore be reported without reading the component again.
        SceneObject::DestroyImmediate(self.GetSceneObject());
        throw std::runtime_error("after destroy");
    };
    SceneObject::Create("Other")->AddComponent<Probe>("o", _journal);
    Step(2);
    EXPECT_TRUE(log.HasError({"Update", "after destroy"})) << log.Dump();
    // The destruction happens once, and a throw right after it does not repeat the hook.
    EXPECT_EQ(_journal.Count("d.OnDestroy"), 1u);
    EXPECT_TRUE(_journal.Has("o.Update@2"));
}

// An OnEnable or OnDisable run by a change of activity may destroy its own object or the parent
// whose change it is: the destruction runs its hooks, and the change runs none on the dead
// objects afterwards (nor touches them: they are freed).
TEST_F(ComponentHooks, AnActivityHookThatDestroysItsObjectEndsTheChangeThere) {
    struct Case {
        const char* name;
        bool activate;     // the parent is turned on, else off
        bool childHook;    // the destroying hook is the child's first component's, else the parent's
        bool destroyChild; // it destroys the child, else the parent
        std::vector<std::string> expected;
    };
    // Destroying a parent takes its children first, and a component gets OnDisable on the way only
    // if it is enabled at that moment. With "off, parent's hook destroys the parent", p1 is
    // already disabled and gets OnDestroy alone, while p2 still gets both. With "on, parent's hook
    // destroys the parent", only p1 has been enabled so far, so c1, c2 and p2 go straight to
    // OnDestroy.
    const Case cases[] = {
        {"off, parent's hook destroys the parent", false, false, false,
         {"p1.OnDisable", "c1.OnDisable", "c1.OnDestroy", "c2.OnDisable", "c2.OnDestroy", "p1.OnDestroy",
          "p2.OnDisable", "p2.OnDestroy"}},
        {"off, child's hook destroys the child", false, true, true,
         {"p1.OnDisable", "p2.OnDisable", "c1.OnDisable", "c1.OnDestroy", "c2.OnDisable", "c2.OnDestroy"}},
        {"off, child's hook destroys the parent", false, true, false,
         {"p1.OnDisable", "p2.OnDisable", "c1.OnDisable", "c1.OnDestroy", "c2.OnDisable", "c2.OnDestroy",
          "p1.OnDestroy", "p2.OnDestroy"}},
        {"on, parent's hook destroys the parent", true, false, false,
         {"p1.OnEnable", "c1.OnDestroy", "c2.OnDestroy", "p1.OnDisable", "p1.OnDestroy", "p2.OnDestroy"}},
        {"on, child's hook destroys the parent", true, true, false,
         {"p1.OnEnable", "p2.OnEnable", "c1.OnEnable", "c1.OnDisable", "c1.OnDestroy", "c2.OnDestroy",
          "p1.OnDisable", "p1.OnDestroy", "p2.OnDisable", "p2.OnDestroy"}},
    };
    for (const Case& c : cases) {
        auto* parent = SceneObject::Create("Parent");
        auto* p1 = parent->AddComponent<Probe>("p1", _journal);
        parent->AddComponent<Probe>("p2", _journal);
        auto* child = SceneObject::Create("Child", parent);
        auto* c1 = child->AddComponent<Probe>("c1", _journal);
        child->AddComponent<Probe>("c2", _journal);
        // These turn false once their object is destroyed, whereas the raw pointers would be left
        // dangling.
        Ref<SceneObject> parentLife(parent), childLife(child);
        // Turning on needs an object that is off. This happens before the destroying hook is set,
        // so it cannot fire early, and the lines it writes are cleared next.
        if (c.activate)
            parent->SetActive(false);
        _journal.Clear();
        SceneObject* doomed = c.destroyChild ? child : parent;
        Probe::Action destroy = [doomed](Probe&) { SceneObject::DestroyImmediate(doomed); };
        // The hook goes on the first component of its object, so the second one shows whether the
        // interrupted change went on.
        Probe* hooked = c.childHook ? c1 : p1;
        (c.activate ? hooked->onEnable : hooked->onDisable) = destroy;
        parent->SetActive(c.activate);
        // No frame is stepped in this test, so each line carries frame 0; the suffix is added here
        // to keep the table readable.
        std::vector<std::string> expected;
        for (const std::string& line : c.expected)
            expected.push_back(line + "@0");
        EXPECT_EQ(_journal.Lines(), expected) << c.name;
        // The child is gone in each case, either destroyed itself or taken along with its parent.
        EXPECT_FALSE(childLife) << c.name;
        EXPECT_EQ(bool(parentLife), c.destroyChild) << c.name;
        // Only the case that destroys just the child leaves a parent behind; it is removed here
        // and its closing lines are cleared before the next case.
        if (parentLife)
            SceneObject::DestroyImmediate(parent);
        _journal.Clear();
    }
}

TEST_F(ComponentHooks, PauseFocusAndQuitReachLiveComponentsOnly) {
    struct Focus : Component {
        int gained = 0, lost = 0;
        // The conditional yields the counter itself, so the increment lands on whichever member
        // was picked.
        void OnApplicationFocus(bool f) override { ++(f ? gained : lost); }
    };
    auto* live = SceneObject::Create("Live")->AddComponent<Focus>();
    auto* off = SceneObject::Create("Off")->AddComponent<Focus>();
    off->SetEnabled(false);
    // Focus is sent directly, without a step, so delivery does not depend on a frame running.
    _app->SendFocus(false);
    _app->SendFocus(true);
    EXPECT_EQ(live->lost, 1);
    EXPECT_EQ(live->gained, 1);
    EXPECT_EQ(off->lost + off->gained, 0);
}

TEST_F(ComponentHooks, QuitAtTheEndOfTheFrameSendsPauseThenQuit) {
    SceneObject::Create("A")->AddComponent<Probe>("a", _journal);
    Step();
    _app->Quit(3);
    // Quit only records the request and the exit code; the frame in progress or the next one is
    // finished first.
    EXPECT_FALSE(_app->HasQuit());
    Step();
    EXPECT_TRUE(_app->HasQuit());
    EXPECT_EQ(_app->ExitCode(), 3);
    int update = _journal.IndexOf("a.LateUpdate@2"), pause = _journal.IndexOf("a.Pause@2"),
        quit = _journal.IndexOf("a.Quit@2");
    // Rules out a negative index, which would satisfy the comparison below without a LateUpdate
    // having run.
    ASSERT_GE(update, 0);
    EXPECT_LT(update, pause);
    EXPECT_LT(pause, quit);
    Step();
    EXPECT_EQ(Time::FrameCount(), 2); // no frames after quitting
}

TEST_F(ComponentHooks, BroadcastMessageReachesLiveComponentsUnderTheRoot) {
    struct Listener : Component {
        std::vector<std::string> heard;
        void OnMessage(std::string_view name) override { heard.emplace_back(name); }
    };
    // Four listeners cover the cases: the root itself, an active child, an inactive child and an
    // object outside the root.
    auto* root = SceneObject::Create("Root");
    auto* a = root->AddComponent<Listener>();
    auto* kid = SceneObject::Create("Kid", root);
    auto* b = kid->AddComponent<Listener>();
    auto* hidden = SceneObject::Create("Hidden", root);
    auto* c = hidden->AddComponent<Listener>();
    hidden->SetActive(false);
    auto* outside = SceneObject::Create("Outside")->AddComponent<Listener>();
    root->BroadcastMessage("Ping");
    // The second argument extends the message to inactive objects, so the hidden listener hears
    // "All" but not "Ping".
    root->BroadcastMessage("All", true);
    EXPECT_EQ(a->heard, (std::vector<std::string>{"Ping", "All"}));
    EXPECT_EQ(b->heard, (std::vector<std::string>{"Ping", "All"}));
    EXPECT_EQ(c->heard, (std::vector<std::string>{"All"}));
    EXPECT_TRUE(outside->heard.empty());
}

TEST_F(ComponentHooks, FindAndComponentQueriesFollowTheHierarchy) {
    struct Mark : Component {};
    auto* root = SceneObject::Create("Root");
    auto* a = SceneObject::Create("A", root);
    auto* b = SceneObject::Create("B", a);
    auto* deep = SceneObject::Create("Deep", b);
    auto* m = deep->AddComponent<Mark>();
    // An object's path starts below the object, so "Root" is not part of it. The scene's Find
    // further down starts at the top and does name the root.
    EXPECT_EQ(root->Find("A/B/Deep"), deep);
    EXPECT_EQ(root->Find("A/X"), nullptr);
    // Finds a descendant by name alone, three levels down, with no path given.
    EXPECT_EQ(root->FindDeep("Deep"), deep);
    EXPECT_EQ(World().ActiveScene().Find("Root/A/B"), b);
    EXPECT_EQ(root->GetComponentInChildren<Mark>(), m);
    EXPECT_EQ(deep->GetComponentInParent<Mark>(), m);
    // Deactivates an object halfway down. The object holding the mark keeps its own flag but is
    // inactive through its parent, so the plain search skips it and passing true finds it.
    b->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Mark>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Mark>(true), m);
    std::vector<Mark*> all;
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 1u);
    // Sibling order.
    auto* c = SceneObject::Create("C", root);
    // C was created after A and moves to the front, which pushes A from index 0 to 1.
    c->SetAsFirstSibling();
    EXPECT_EQ(c->SiblingIndex(), 0);
    EXPECT_EQ(a->SiblingIndex(), 1);
}

} // namespace
