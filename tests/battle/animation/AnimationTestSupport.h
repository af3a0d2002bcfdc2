/*
 * Runs an AnimationController in a headless application and records what it asks of effects and
 * sounds. A test calls StartWith with its own rows, plays animations, then calls Frames, which
 * advances the frame number and steps the application; the ticker on the role passes that step to
 * the controller. The controller's cues come back through AnimationCueHooks to the spawner and the
 * sound callback, which append them to one shared list stamped with the current frame. That list,
 * the frame number and the pause flag are globals, so StartWith resets them for each test.
 * TearDown clears the hooks, because they point into the fixture.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationCueHooks.h"
#include "battle/animation/EffectInfo.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/config/AnimationTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EffectTemplate.h"
#include "tests/engine/anim/SkeletonFixture.h"

namespace animtest {

// What the tracks asked of the effects and sounds, with the frame it happened in.
struct Cue {
    char kind; // 'e' effect shown, 's' sound played, 'r' effect released
    int id;
    int frame;
    // Lets a test compare the whole log at once, order included, with a list such as {'e', 1, 6},
    // {'r', 1, 12}.
    bool operator==(const Cue&) const = default;
};
// Inline variables in a header are one object for the whole program, so the callbacks and each
// test file that includes this see the same log.
inline std::vector<Cue> g_cues;
// Still 0 for cues raised after StartWith but before the first step; the first step is frame 1.
inline int g_frame = 0;
inline bool g_paused = false;

// Hands out a fresh object per effect and logs every showing and release.
class RecordingSpawner : public IEffectSpawner {
public:
    // The serial is the number of effects taken so far, so it starts at 1 and the id is found at
    // serial - 1. Ids are not removed on release, which keeps earlier serials pointing at their
    // own entry. Taking an effect is not logged; the object stays inactive until it is shown.
    EffectHandle TakeEffect(const EffectInfo& info) override {
        engine::SceneObject* object = engine::SceneObject::Create("Effect" + std::to_string(info.EffectID()));
        object->SetActive(false);
        _ids.push_back(info.EffectID());
        return {engine::Ref<engine::SceneObject>(object), static_cast<uint32_t>(_ids.size())};
    }
    void ShowEffect(const EffectHandle& effect) override {
        effect.Object->SetActive(true);
        g_cues.push_back({'e', _ids[effect.Serial - 1], g_frame});
    }
    void ReleaseEffect(const EffectHandle& effect) override {
        // The object is only switched off, not destroyed, so a test can still look at it after the
        // release.
        effect.Object->SetActive(false);
        g_cues.push_back({'r', _ids[effect.Serial - 1], g_frame});
    }

private:
    std::vector<int> _ids;
};

// Ticks a controller from the frame loop, as a role's owning module does.
class ControllerTicker : public engine::Component {
public:
    AnimationController* Controller = nullptr;
    void Update() override {
        // The component exists for a moment before its pointer is filled in, and a ticker without
        // a controller does nothing.
        if (Controller)
            Controller->UpdateByModule();
    }
};

// A headless app with the animation and effect tables given, a role root turned 90 degrees and
// mirrored, the fixture skeleton on its child "Spine", and a controller ticked every frame.
class AnimationTest : public ::testing::Test {
protected:
    // Called from the test body because the rows differ from test to test. A failed ASSERT in here
    // only returns from this method, so the calling test goes on unless it checks for a fatal
    // failure itself.
    void StartWith(const char* animationRows, const char* effectRows) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep the directories of tests that run side by side
        // apart.
        _root = std::filesystem::temp_directory_path() /
                ("battle-anim-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::create_directories(_root / "content");
        std::ofstream(_root / "content" / "settings.json") << "{}";
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = (_root / "data").string();
        options.contentDir = (_root / "content").string();
        app = std::make_unique<engine::Application>(options);
        ASSERT_TRUE(app->Init());

        _animations = std::make_unique<AnimationConfig>();
        ASSERT_EQ(_animations->ParseJson(animationRows, "AnimationTemplate.json").Value(),
                  EnumConfigLoadStatus::Loaded);
        _effects = std::make_unique<EffectConfig>();
        ASSERT_EQ(_effects->ParseJson(effectRows, "EffectTemplate.json").Value(),
                  EnumConfigLoadStatus::Loaded);

        g_cues.clear();
        g_frame = 0;
        g_paused = false;
        // The hooks are given the address of a fixture member, so they must be reset before the
        // fixture is destroyed.
        AnimationCueHooks::SetEffectSpawner(&spawner);
        AnimationCueHooks::SetSoundPlayer([](int id) { g_cues.push_back({'s', id, g_frame}); });
        // The flag is read at each query, so a test can pause and resume between frames just by
        // setting it.
        AnimationCueHooks::SetPausedQuery([] { return g_paused; });

        role = engine::SceneObject::Create("Role");
        // Offset, turned and mirrored on purpose: an effect position that skipped one of these
        // transforms would come out different from the right one.
        role->GetTransform().SetLocalPosition({3, 1, 0});
        role->GetTransform().SetLocalEulerAngles({0, 0, 90});
        role->GetTransform().SetLocalScale({-1, 1, 1});
        engine::SceneObject* spine = engine::SceneObject::Create("Spine", role);
        spine->GetTransform().SetLocalPosition({0, 2, 0});
        skeleton = spine->AddComponent<engine::SkeletonAnimation>();
        skeleton->Loop = false;
        skeleton->SetSkeletonData(LoadFixture());
        controller = std::make_unique<AnimationController>(role);
        controller->Initialize(skeleton);
        role->AddComponent<ControllerTicker>()->Controller = controller.get();
    }
    void TearDown() override {
        // The controller is destroyed while the role and skeleton it was given still exist; the
        // application goes after it.
        controller.reset();
        AnimationCueHooks::Reset();
        _effects.reset();
        _animations.reset();
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted up before the step, so cues raised during the step carry that step's own
            // number.
            ++g_frame;
            app->Step();
        }
    }
    // Dereferences without a check, so the index must be one the controller has a track for.
    const AnimationTrackInfo& Track(int index) const { return *controller->Track(index); }
    // An empty string stands for both no entry on the track and an entry without an animation.
    std::string SkeletonTrackName(int index) const {
        const engine::SkeletonTrackEntry* entry = skeleton->AnimationState()->GetCurrent(index);
        return entry && entry->Animation() ? entry->Animation()->Name : "";
    }

    std::unique_ptr<engine::Application> app;
    RecordingSpawner spawner;
    engine::SceneObject* role = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    std::unique_ptr<AnimationController> controller;

private:
    std::filesystem::path _root;
    std::unique_ptr<AnimationConfig> _animations;
    std::unique_ptr<EffectConfig> _effects;
};

} // namespace animtest
