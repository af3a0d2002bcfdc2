/*
 * Checks the two ways of destroying scene objects and components: Destroy, which marks now and
 * frees in a later pass, and DestroyImmediate, which has freed its target by the time an outermost
 * call returns. The tests build small trees with Probe components, destroy parts of them from
 * outside or from within hooks, and then read the journal for which hooks ran and how often. Ref
 * handles show when an object is gone, because they turn null where a raw pointer would dangle.
 * The first Step of a test is frame 1, which the "@frame" checks rely on.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;
using coretest::Journal;
using coretest::Probe;

namespace {

class Destroying : public coretest::AppTest {
protected:
    // Destroyed before the base fixture's members, but TearDown has already reset _app by then, so
    // a hook that runs during shutdown still has a journal to write to.
    Journal _journal;
};

TEST_F(Destroying, DeferredDestroyWorksUntilTheFrameEndsThenEveryRefReadsNull) {
    auto* root = SceneObject::Create("Root");
    auto* rootProbe = root->AddComponent<Probe>("root", _journal);
    auto* child = SceneObject::Create("Child", root);
    auto* childProbe = child->AddComponent<Probe>("child", _journal);
    Ref<SceneObject> rootRef(root), childRef(child);
    Ref<Probe> rootProbeRef(rootProbe);
    // Refs typed as Component and Object follow the same probe through its base classes and must
    // go null with it.
    Ref<Component> childProbeRef(childProbe);
    Ref<Object> asObject(childProbe);
    Step();

    // Destroyed from another object's Update; a later LateUpdate still sees it whole.
    bool seenInLateUpdate = false;
    auto* killer = SceneObject::Create("Killer")->AddComponent<Probe>("killer", _journal);
    killer->onUpdate = [&](Probe&) {
        // The Step above was frame 1, so Step(2) covers frames 2 and 3 and the destroy falls in
        // the last of them.
        if (Time::FrameCount() != 3)
            return;
        SceneObject::Destroy(root);
        SceneObject::Destroy(root); // twice is once
    };
    killer->onLateUpdate = [&](Probe&) {
        if (Time::FrameCount() == 3)
            seenInLateUpdate =
                rootRef && childProbeRef && childRef->Name() == "Child" && Object::AnyDestroying();
    };
    EXPECT_FALSE(Object::AnyDestroying());
    Step(2);
    EXPECT_TRUE(seenInLateUpdate);
    EXPECT_FALSE(Object::AnyDestroying()); // freed, so no longer counted
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(rootProbeRef);
    EXPECT_FALSE(childProbeRef);
    EXPECT_FALSE(asObject);
    EXPECT_EQ(rootProbeRef.Get(), nullptr);
    EXPECT_EQ(_journal.Count("root.OnDestroy"), 1u);
    EXPECT_EQ(_journal.Count("child.OnDestroy"), 1u);
    EXPECT_LT(_journal.IndexOf("child.OnDisable"), _journal.IndexOf("child.OnDestroy"));
    EXPECT_TRUE(_journal.Has("root.LateUpdate@3"));
    EXPECT_FALSE(_journal.Has("root.Update@4"));
    EXPECT_TRUE(World().ActiveScene().Find("Root") == nullptr);
    // Two more frames show that no later pass runs the hooks of the freed tree again.
    Step(2);
    EXPECT_EQ(_journal.Count("root.OnDestroy"), 1u);
}

TEST_F(Destroying, DestroyImmediateIsAtOnceEvenAfterADeferredDestroy) {
    auto* o = SceneObject::Create("A");
    o->AddComponent<Probe>("a", _journal);
    Ref<SceneObject> ref(o);
    Step();
    SceneObject::Destroy(o);
    EXPECT_TRUE(ref);
    // The object is already marked here, so the next Step must cope with a target that is gone: it
    // runs no hook a second time.
    SceneObject::DestroyImmediate(o);
    EXPECT_FALSE(ref);
    EXPECT_EQ(_journal.Count("a.OnDestroy"), 1u);
    Step();
    EXPECT_EQ(_journal.Count("a.OnDestroy"), 1u);
}

TEST_F(Destroying, DestroyingAComponentLeavesItsObject) {
    auto* o = SceneObject::Create("A");
    auto* p = o->AddComponent<Probe>("a", _journal);
    auto* q = o->AddComponent<Probe>("b", _journal);
    Ref<Probe> pRef(p);
    Step();
    SceneObject::Destroy(p);
    EXPECT_EQ(o->GetComponent<Probe>(), q); // one marked for destroy is no longer found
    Step();
    EXPECT_FALSE(pRef);
    EXPECT_EQ(o->Components().size(), 1u);
    EXPECT_EQ(_journal.Count("a.OnDestroy"), 1u);
    EXPECT_TRUE(_journal.Has("b.Update@2"));
    EXPECT_FALSE(_journal.Has("a.Update@3"));
}

TEST_F(Destroying, NeverWokenComponentIsFreedWithoutHooks) {
    auto* o = SceneObject::Create("A");
    // Switched off before the probe is added, so Awake never runs. OnDestroy is owed only to a
    // component that has woken, hence the empty journal.
    o->SetActive(false);
    Ref<Probe> p(o->AddComponent<Probe>("a", _journal));
    SceneObject::Destroy(o);
    Step();
    EXPECT_FALSE(p);
    EXPECT_TRUE(_journal.Lines().empty());
}

TEST_F(Destroying, ComponentDestroyedDuringItsOwnStartNeverUpdates) {
    auto* p = SceneObject::Create("A")->AddComponent<Probe>("a", _journal);
    // This frees the probe while its Start is still on the stack, along with the onStart it was
    // called through; the copy made in Probe::Hook keeps the running lambda alive.
    p->onStart = [](Probe& self) { SceneObject::DestroyImmediate(self.GetSceneObject()); };
    auto* q = SceneObject::Create("B")->AddComponent<Probe>("b", _journal);
    // Creating and destroying an object here changes the scene while starts are being run; b must
    // come through that and still update in frame 2.
    q->onStart = [](Probe&) { SceneObject::DestroyImmediate(SceneObject::Create("Spare")); };
    Step(2);
    EXPECT_EQ(_journal.Count("a.OnDestroy"), 1u);
    EXPECT_EQ(_journal.Count("a.Update"), 0u);
    EXPECT_TRUE(_journal.Has("b.Update@2"));
}

TEST_F(Destroying, PendingStartOfADestroyedComponentIsDropped) {
    auto* killer = SceneObject::Create("Killer")->AddComponent<Probe>("killer", _journal);
    auto* victim = SceneObject::Create("Victim")->AddComponent<Probe>("victim", _journal);
    // Both wait for their first Start; the first one destroys the second before it starts.
    killer->onStart = [victim](Probe&) { SceneObject::DestroyImmediate(victim->GetSceneObject()); };
    Step(2);
    // The victim had already woken, so it still gets OnDestroy although its Start was dropped.
    EXPECT_EQ(_journal.Count("victim.Start"), 0u);
    EXPECT_EQ(_journal.Count("victim.OnDestroy"), 1u);
}

// Destroy hooks that destroy again: each object still gets its hooks exactly once, and nothing
// is touched after it is freed.
TEST_F(Destroying, DestroyFromDestroyHooksRunsEachHookOnce) {
    auto* parent = SceneObject::Create("Parent");
    parent->AddComponent<Probe>("parent", _journal);
    auto* child = SceneObject::Create("Child", parent);
    auto* childProbe = child->AddComponent<Probe>("child", _journal);
    auto* sibling = child->AddComponent<Probe>("sibling", _journal);
    auto* other = SceneObject::Create("Other");
    other->AddComponent<Probe>("other", _journal);
    Ref<SceneObject> parentRef(parent), otherRef(other);
    // The child, destroyed on its own, takes its parent, its own sibling component and an
    // unrelated object with it, and tries itself again.
    childProbe->onDestroy = [&](Probe& self) {
        SceneObject::DestroyImmediate(self.GetSceneObject()->Parent());
        // The parent's destroy takes in this child and its sibling probe, yet this line and the
        // next still use both, so nested calls must not free them while this hook runs.
        SceneObject::DestroyImmediate(sibling);
        SceneObject::DestroyImmediate(self.GetSceneObject());
        SceneObject::DestroyImmediate(other);
    };
    Step();
    SceneObject::DestroyImmediate(child);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(otherRef);
    for (const char* tag : {"parent", "child", "sibling", "other"})
        EXPECT_EQ(_journal.Count(std::string(tag) + ".OnDestroy"), 1u) << tag;
    Step();
}

// A deferred destroy asked for from a destroy hook joins the pass under way: when the pass
// returns, the whole chain is gone, not left for a later pass or frame.
TEST_F(Destroying, DeferredDestroyFromADestroyHookCompletesInTheSamePass) {
    auto* first = SceneObject::Create("First");
    auto* firstProbe = first->AddComponent<Probe>("first", _journal);
    auto* second = SceneObject::Create("Second");
    auto* secondProbe = second->AddComponent<Probe>("second", _journal);
    auto* third = SceneObject::Create("Third");
    third->AddComponent<Probe>("third", _journal);
    Ref<SceneObject> secondRef(second), thirdRef(third);
    firstProbe->onDestroy = [second](Probe&) { SceneObject::Destroy(second); };
    secondProbe->onDestroy = [third](Probe&) { SceneObject::Destroy(third); };
    Step();
    SceneObject::Destroy(first);
    // Runs the pass directly instead of through Step, so the checks below see the result of
    // exactly one pass. The hook of first marks second, whose hook marks third, and all must be
    // freed before this returns.
    World().RunDestroys();
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(thirdRef);
    for (const char* tag : {"first", "second", "third"})
        EXPECT_EQ(_journal.Count(std::string(tag) + ".OnDestroy"), 1u) << tag;
    EXPECT_FALSE(Object::AnyDestroying());
}

TEST_F(Destroying, ObjectsMadeUnderADyingParentGoWithItUnwoken) {
    auto* parent = SceneObject::Create("Parent");
    auto* p = parent->AddComponent<Probe>("parent", _journal);
    p->onDestroy = [this](Probe& self) {
        auto* late = SceneObject::Create("Late", self.GetSceneObject());
        late->AddComponent<Probe>("late", _journal);
        self.GetSceneObject()->AddComponent<Probe>("added", _journal);
    };
    Step();
    SceneObject::Destroy(parent);
    Step(2);
    // The trailing dot makes the prefix match whichever hook late might have run, Awake included.
    EXPECT_EQ(_journal.Count("late."), 0u);
    EXPECT_EQ(_journal.Count("added."), 0u);
    EXPECT_TRUE(World().ActiveScene().Roots().empty());
    EXPECT_FALSE(Object::AnyDestroying());
}

TEST_F(Destroying, RefsCompareAndResetByTarget) {
    auto* a = SceneObject::Create("A");
    Ref<SceneObject> r1(a), r2;
    r2 = a;
    EXPECT_TRUE(r1 == r2);
    EXPECT_TRUE(r1 == a);
    Ref<SceneObject> moved(std::move(r2));
    EXPECT_FALSE(r2);
    EXPECT_TRUE(moved);
    r1.Reset();
    EXPECT_FALSE(r1);
    // moved must still follow the object after the move, even though the ref it came from is
    // empty.
    SceneObject::DestroyImmediate(a);
    EXPECT_FALSE(moved);
    EXPECT_TRUE(moved == nullptr);
}

} // namespace
