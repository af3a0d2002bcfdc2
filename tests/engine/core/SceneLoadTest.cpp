/*
 * Loads small registered scenes and follows each change of scene through a journal and through
 * Refs that turn false when their object is destroyed. SetUp registers two builders, each making a
 * root with a probe and a child; LoadScene runs a builder on the spot, LoadSceneAsync at the start
 * of the next frame. The tests then check what died, what survived and in which frame the new
 * scene runs.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;
using coretest::Journal;
using coretest::Probe;

namespace {

class SceneLoading : public coretest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        for (const char* name : {"First", "Second"}) {
            // The builder runs later, when its scene is loaded, so name is captured by value; it
            // points to a literal and stays valid after the loop.
            World().RegisterScene(name, [this, name](Scene& scene) {
                _journal.Add(std::string("build ") + name + " into " + scene.Name());
                auto* root = SceneObject::Create(std::string(name) + "Root");
                root->AddComponent<Probe>(name, _journal);
                SceneObject::Create("Kid", root);
            });
        }
    }
    Journal _journal;
};

TEST_F(SceneLoading, SingleModeReplacesTheSceneButKeepsPersistentObjects) {
    ASSERT_TRUE(World().LoadScene("First"));
    EXPECT_EQ(World().ActiveScene().Name(), "First");
    Ref<SceneObject> firstRoot(World().ActiveScene().Find("FirstRoot"));
    Ref<SceneObject> firstKid(World().ActiveScene().Find("FirstRoot/Kid"));
    ASSERT_TRUE(firstRoot && firstKid);

    // Marking a child keeps its whole hierarchy.
    auto* keeper = SceneObject::Create("Keeper");
    auto* keeperKid = SceneObject::Create("KeeperKid", keeper);
    keeper->AddComponent<Probe>("keeper", _journal);
    SceneObject::DontDestroyOnLoad(keeperKid);
    Ref<SceneObject> keeperRef(keeper);
    EXPECT_EQ(keeper->GetScene(), &World().PersistentScene());
    EXPECT_EQ(keeperKid->GetScene(), &World().PersistentScene());
    Step();

    ASSERT_TRUE(World().LoadScene("Second"));
    EXPECT_FALSE(firstRoot);
    EXPECT_FALSE(firstKid);
    EXPECT_EQ(_journal.Count("First.OnDestroy"), 1u);
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(_journal.Count("keeper.OnDestroy"), 0u);
    EXPECT_EQ(World().ActiveScene().Name(), "Second");
    EXPECT_NE(World().ActiveScene().Find("SecondRoot/Kid"), nullptr);
    // Keeper lives in the persistent scene, so SecondRoot is the only root here.
    EXPECT_EQ(World().ActiveScene().Roots().size(), 1u);
    Step();
    EXPECT_TRUE(_journal.Has("keeper.Update@2"));
    EXPECT_TRUE(_journal.Has("Second.Update@2"));
}

TEST_F(SceneLoading, AsyncLoadHappensAtTheStartOfTheNextFrame) {
    ASSERT_TRUE(World().LoadScene("First"));
    Step();
    Ref<SceneObject> firstRoot(World().ActiveScene().Find("FirstRoot"));
    World().LoadSceneAsync("Second");
    EXPECT_EQ(World().ActiveScene().Name(), "First");
    EXPECT_TRUE(firstRoot);
    // Frame 2 drops First, builds Second, then gives it Start and Update, so First gets no update
    // in it.
    Step();
    EXPECT_FALSE(firstRoot);
    EXPECT_EQ(World().ActiveScene().Name(), "Second");
    // Loaded before the frame's starts, so the new scene runs its first frame at once.
    EXPECT_TRUE(_journal.Has("build Second into Second@2"));
    EXPECT_TRUE(_journal.Has("Second.Start@2"));
    EXPECT_TRUE(_journal.Has("Second.Update@2"));
    EXPECT_FALSE(_journal.Has("First.Update@2"));
}

TEST_F(SceneLoading, LoadFromAnUpdateOfTheOldSceneIsSafe) {
    ASSERT_TRUE(World().LoadScene("First"));
    auto* p = World().ActiveScene().Find("FirstRoot")->GetComponent<Probe>();
    // Replaces the scene that owns the probe while the probe's own update is still running. The
    // old scene gets no LateUpdate in frame 2, and the new one must be updating by frame 3.
    p->onUpdate = [this](Probe&) {
        if (Time::FrameCount() == 2)
            World().LoadScene("Second");
    };
    Step(3);
    EXPECT_EQ(World().ActiveScene().Name(), "Second");
    EXPECT_EQ(_journal.Count("First.OnDestroy"), 1u);
    EXPECT_FALSE(_journal.Has("First.LateUpdate@2"));
    EXPECT_TRUE(_journal.Has("Second.Update@3"));
}

TEST_F(SceneLoading, UnknownSceneIsAnErrorAndKeepsTheCurrentOne) {
    ASSERT_TRUE(World().LoadScene("First"));
    testsupport::ExpectErrors log({"Nowhere"});
    // The name has to be found before the old scene is torn down, so that a failed load leaves
    // FirstRoot in place.
    EXPECT_FALSE(World().LoadScene("Nowhere"));
    EXPECT_TRUE(log.HasError({"scene not found", "Nowhere"}));
    EXPECT_EQ(World().ActiveScene().Name(), "First");
    EXPECT_NE(World().ActiveScene().Find("FirstRoot"), nullptr);
}

} // namespace
