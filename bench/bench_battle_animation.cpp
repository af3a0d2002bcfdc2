// A crowded battle's animation work per frame: 300 roles, each with a controller running three
// tracks whose rows loop and chain and cue effects and sounds, and about 500 pooled effects alive
// at once, cued, aged, parked and taken again. Timed as whole headless frames. Targets: under
// 0.5 ms a frame, and no heap allocation per frame once running (the "allocs/frame" counter).
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/BenchFolder.h"

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationCueHooks.h"
#include "battle/animation/EffectModule.h"
#include "battle/control/GameControlModule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Problem.h"
#include "engine/core/SceneObject.h"
#include "framework/config/AnimationTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EffectTemplate.h"
#include "framework/core/GameObjectPool.h"

namespace {

constexpr int ROLES = 300;
// Roles start over this many frames, so that their cues spread over the frames as in a battle.
constexpr int START_SPREAD_FRAMES = 72;
// Long enough for every row to have looped or chained a few times and every pool to be full.
constexpr int WARM_FRAMES = 360;

// Track 0 idles, track 1 alternates an attack and a move, track 2 flickers a hit. Cue effects:
// 1 on the role with a lifetime, 2 at the role's position until its row ends, 3 on a bone (named
// per skeleton) until its row loops. Together a little over 5/3 effects a role are alive at any time.
constexpr const char* ANIMATIONS = R"([
  {"ID": 1, "Track": 0, "AnimationName": "idle", "Duration": 1000, "IsLoop": true, "Sound": "1", "SoundTime": "500"},
  {"ID": 2, "Track": 1, "AnimationName": "attack", "Duration": 600, "NextAnimation": 3,
   "Effect": "1", "EffectTime": "0", "Sound": "2", "SoundTime": "250"},
  {"ID": 3, "Track": 1, "AnimationName": "move", "Duration": 600, "NextAnimation": 2, "Effect": "2", "EffectTime": "0"},
  {"ID": 4, "Track": 2, "AnimationName": "hit", "Duration": 500, "IsLoop": true, "Effect": "3", "EffectTime": "0"}
])";

std::string EffectRows(const std::string& followBone) {
    return R"([
  {"ID": 1, "AssetAddress": "Effects/Flash", "Duration": 300, "HierachyType": 1, "PositionOffset": "0,0.5",
   "RotationOffset": 0, "FollowBoneName": ""},
  {"ID": 2, "AssetAddress": "Effects/Dust", "Duration": 0, "HierachyType": 4, "PositionOffset": "0.3,-0.2",
   "RotationOffset": 15, "FollowBoneName": ""},
  {"ID": 3, "AssetAddress": "Effects/Spark", "Duration": 0, "HierachyType": 3, "PositionOffset": "",
   "RotationOffset": 0, "FollowBoneName": ")" +
           followBone + R"("}
])";
}

constexpr int PLAYED_ROWS[] = {1, 2, 4};

long long g_sounds = 0;

void CountSound(int) {
    ++g_sounds;
}

std::shared_ptr<engine::SkeletonData> LoadContentSkeleton(const std::string& name) {
    const std::string file = std::string(GAME_SOURCE_DIR) + "/content/Skeletons/" + name + ".skel.json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    auto data = engine::SkeletonData::Parse(text.str(), name + ".skel.json");
    return data ? std::move(data).Value() : nullptr;
}

// The battle's animation tick in the order the role modules and the module centre keep: every
// role's controller, then the effects.
class BattleTicker : public engine::Component {
public:
    std::vector<AnimationController*> Controllers;
    EffectModule* Effects = nullptr;
    void Update() override {
        for (AnimationController* controller : Controllers)
            controller->UpdateByModule();
        Effects->Update();
    }
};

class Battle {
public:
    bool Start(benchmark::State& state, const std::string& skeletonName, const std::string& followBone) {
        _folder.WriteEmptyContent();
        app = benchsupport::StartHeadlessEngine(_folder, false);
        if (!app)
            return Fail(state, "the application did not start");

        _animations = std::make_unique<AnimationConfig>();
        _effectRows = std::make_unique<EffectConfig>();
        auto loaded = [](engine::Result<EnumConfigLoadStatus> status) {
            return status && status.Value() == EnumConfigLoadStatus::Loaded;
        };
        if (!loaded(_animations->ParseJson(ANIMATIONS, "AnimationTemplate.json")) ||
            !loaded(_effectRows->ParseJson(EffectRows(followBone), "EffectTemplate.json")))
            return Fail(state, "the fixture rows did not parse");
        auto data = LoadContentSkeleton(skeletonName);
        if (!data)
            return Fail(state, "the content skeleton did not load");

        _pool = std::make_unique<GameObjectPool>();
        _pool->InitModule();
        effects = std::make_unique<EffectModule>();
        effects->InitModule();
        for (const char* address : {"Effects/Flash", "Effects/Dust", "Effects/Spark"}) {
            auto effect = engine::ObjectTemplate::Parse(
                R"({"name": "Effect", "components": [{"type": "EffectObject"}]})", "Effect.json");
            if (!effect)
                return Fail(state, "the effect template did not parse");
            GameObjectPool::RegisterTemplate(address, *effect);
        }
        _control = std::make_unique<GameControlModule>();
        _control->InitModule();
        GameControlModule::StartBattle();
        AnimationCueHooks::SetSoundPlayer(&CountSound);

        auto* ticker = engine::SceneObject::Create("BattleTicker")->AddComponent<BattleTicker>();
        ticker->Effects = effects.get();
        for (int i = 0; i < ROLES; ++i) {
            engine::SceneObject* role = engine::SceneObject::Create("Role" + std::to_string(i));
            role->GetTransform().SetLocalPosition(
                {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 8, 0});
            engine::SceneObject* spine = engine::SceneObject::Create("Spine", role);
            auto* skeleton = spine->AddComponent<engine::SkeletonAnimation>();
            skeleton->SetSkeletonData(data);
            auto controller = std::make_unique<AnimationController>(role);
            controller->Initialize(skeleton);
            ticker->Controllers.push_back(controller.get());
            _controllers.push_back(std::move(controller));
        }
        bones = static_cast<int>(data->Bones.size());
        for (int frame = 0; frame < WARM_FRAMES; ++frame) {
            for (int i = frame; frame < START_SPREAD_FRAMES && i < ROLES; i += START_SPREAD_FRAMES)
                for (int row : PLAYED_ROWS)
                    _controllers[static_cast<size_t>(i)]->PlayAnimation(row);
            app->Step();
        }
        return true;
    }

    ~Battle() {
        _controllers.clear();
        if (_control)
            _control->DeinitModule();
        if (effects)
            effects->DeinitModule();
        AnimationCueHooks::Reset();
        app.reset();
        effects.reset();
        _pool.reset();
        _control.reset();
    }

    std::unique_ptr<engine::Application> app;
    std::unique_ptr<EffectModule> effects;
    int bones = 0;

private:
    bool Fail(benchmark::State& state, const char* why) {
        state.SkipWithError(why);
        return false;
    }

    benchsupport::BenchFolder _folder{"bench-battle-animation"};
    std::unique_ptr<AnimationConfig> _animations;
    std::unique_ptr<EffectConfig> _effectRows;
    std::unique_ptr<GameObjectPool> _pool;
    std::unique_ptr<GameControlModule> _control;
    std::vector<std::unique_ptr<AnimationController>> _controllers;
};

void AnimatedBattleFrame(benchmark::State& state, const char* skeletonName, const char* followBone) {
    engine::Log::SetConsoleEnabled(false);
    Battle battle;
    if (!battle.Start(state, skeletonName, followBone))
        return;
    size_t fewestEffects = EffectModule::LiveCount(), mostEffects = fewestEffects;
    const long long soundsBefore = g_sounds;
    const long long before = benchsupport::g_allocations.load();
    for (auto _ : state) {
        battle.app->Step();
        const size_t live = EffectModule::LiveCount();
        fewestEffects = std::min(fewestEffects, live);
        mostEffects = std::max(mostEffects, live);
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(benchsupport::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["effects_min"] = static_cast<double>(fewestEffects);
    state.counters["effects_max"] = static_cast<double>(mostEffects);
    state.counters["sounds/frame"] =
        benchmark::Counter(static_cast<double>(g_sounds - soundsBefore), benchmark::Counter::kAvgIterations);
    state.counters["bones"] = battle.bones;
}
BENCHMARK_CAPTURE(AnimatedBattleFrame, Blob, "Blob", "body")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnimatedBattleFrame, Role1, "Role1", "hull")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
