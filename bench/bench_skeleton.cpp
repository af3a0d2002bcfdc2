// Skeletons advanced and applied per frame, as a crowded battle does, with heap allocations
// counted through a replaced global operator new (target: under 1 ms and 0 per frame).
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonMaker.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Log.h"

using benchsupport::g_allocations;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// A creature of `bones` parts: a body with two legs that wiggle, and animations that loop,
// lunge and fire events.
std::shared_ptr<engine::SkeletonData> MakeCreature(int bones) {
    using Json = nlohmann::json;
    Json parts = Json::array();
    parts.push_back({{"name", "body"},
                     {"shape", "ellipse"},
                     {"size", {1, 0.6}},
                     {"color", "#336699"},
                     {"outline", "#000000"}});
    // i runs from 1 to bones - 2, so 15 gives the body and 13 limbs, p1 to p13. The idle animation
    // names p1 and p2, which exist from bones = 4 up.
    for (int i = 1; i < bones - 1; ++i) {
        bool left = i % 2 == 1;
        // p1 and p2 hang on the body, and each later part on the one two before it: p3 on p1, p4
        // on p2. That makes two chains, odd numbers left and even right, growing deeper with
        // bones.
        std::string parent = i <= 2 ? "body" : "p" + std::to_string(i - 2);
        parts.push_back({{"name", "p" + std::to_string(i)},
                         {"shape", "roundedRect"},
                         {"size", {0.3, 0.15}},
                         {"parent", parent},
                         {"offset", {left ? -0.25 : 0.25, -0.2}},
                         {"anchor", {0.15, 0}}});
    }
    Json description = {{"name", "Bench"},
                        {"parts", parts},
                        {"animations",
                         {{"idle",
                           {{"motions",
                             {{{"type", "bob"}, {"part", "body"}, {"amplitude", 0.05}, {"period", 1}},
                              {{"type", "wiggle"}, {"part", "p1"}, {"amplitude", 15}, {"period", 1}},
                              {{"type", "wiggle"}, {"part", "p2"}, {"amplitude", 15}, {"period", 1}}}},
                            {"events", {{{"time", 0.5}, {"name", "step"}}}}}},
                          {"attack",
                           {{"motions",
                             {{{"type", "lunge"}, {"part", "body"}, {"distance", 0.4}, {"duration", 0.5}},
                              {{"type", "wiggle"}, {"part", "p1"}, {"amplitude", 30}, {"period", 0.5}}}},
                            {"events", {{{"time", 0.25}, {"name", "hit"}}}}}},
                          {"hit", {{"motions", {{{"type", "flash"}, {"duration", 0.3}}}}}}}}};
    auto skeleton = engine::SkeletonMaker::Make(description, "Bench.creature.json");
    if (!skeleton)
        return nullptr;
    // The made skeleton goes through JSON text into the parser; an empty result from either step
    // reaches the caller as a null pointer.
    auto data = engine::SkeletonData::Parse(skeleton->dump(), "Bench.skel.json");
    return data ? std::move(data).Value() : nullptr;
}

// Members share one SkeletonData but each own a skeleton and an animation state. The event
// callbacks hold this, so a Crowd must stay where it was built.
struct Crowd {
    struct Member {
        std::unique_ptr<engine::Skeleton> skeleton;
        std::unique_ptr<engine::SkeletonAnimationState> state;
    };
    std::vector<Member> members;
    long long frame = 0;
    long long events = 0;

    Crowd(const std::shared_ptr<engine::SkeletonData>& data, int count) {
        for (int i = 0; i < count; ++i) {
            Member m{std::make_unique<engine::Skeleton>(data),
                     std::make_unique<engine::SkeletonAnimationState>(data)};
            m.state->DefaultMix = 0.2f;
            m.state->OnEvent = [this](engine::SkeletonTrackEntry&, const engine::SkeletonEvent&) {
                ++events;
            };
            m.state->SetAnimation(0, "idle", true);
            // Spread the members over the loop.
            m.state->Update(static_cast<float>(i % 60) * FRAME);
            members.push_back(std::move(m));
        }
    }
    // One battle frame: now and then a member attacks or is hit, then all advance and apply.
    void Step() {
        ++frame;
        for (size_t i = 0; i < members.size(); ++i) {
            Member& m = members[i];
            // A 120-frame cycle, shifted by 7 frames per member: member 0 attacks at frame 120,
            // member 1 at frame 113. As 7 and 120 have no common factor, 120 neighbouring members
            // all have different phases, so the extra work spreads evenly over the frames.
            long long phase = (frame + static_cast<long long>(i) * 7) % 120;
            if (phase == 0) {
                m.state->SetAnimation(0, "attack", false);
                m.state->AddAnimation(0, "idle", true, 0);
            } else if (phase == 60) {
                // The hit plays on track 1, so the attack or idle on track 0 is not replaced; the
                // empty animation queued behind it ends the overlay.
                m.state->SetAnimation(1, "hit", false);
                m.state->AddEmptyAnimation(1, 0.2f, 0);
            }
            // The order matters: time advances, the state poses the skeleton, then world
            // transforms follow from that pose. Swapped, they would lag a frame.
            m.state->Update(FRAME);
            m.state->Apply(*m.skeleton);
            m.skeleton->UpdateWorldTransform();
        }
    }
};

// Takes the place of a renderer: it counts triangles and draws nothing, so the time is that of
// building geometry.
class NullSink : public engine::SkeletonDrawSink {
public:
    long long triangles = 0;
    void DrawTriangles(const engine::SkeletonVertex*, int, const uint16_t*, int indexCount,
                       const engine::SkeletonDrawOrder&) override {
        triangles += indexCount / 3;
    }
    void DrawPicture(const std::string&, const engine::Vector2[4], engine::Color,
                     const engine::SkeletonDrawOrder&) override {}
};

void BM_SkeletonCrowd(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    auto data = MakeCreature(static_cast<int>(state.range(1)));
    if (!data) {
        state.SkipWithError("the bench creature did not build");
        return;
    }
    Crowd crowd(data, static_cast<int>(state.range(0)));
    // 240 steps are two full 120-frame cycles, so each member has attacked and been hit before
    // counting starts.
    for (int i = 0; i < 240; ++i)
        crowd.Step(); // every pool and buffer at its size
    long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        crowd.Step();
        ++frames;
    }
    // Only allocations since the end of the warm-up count: 30 over 600 frames would show 0.05.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames));
    state.counters["bones"] = static_cast<double>(data->Bones.size());
    benchmark::DoNotOptimize(crowd.events);
}
// Args are members, then the bones asked of MakeCreature: 300 * 15 = 4500 and 200 * 20 = 4000 in
// all.
BENCHMARK(BM_SkeletonCrowd)->Args({300, 15})->Args({200, 20})->Unit(benchmark::kMillisecond);

void BM_SkeletonCrowdDraw(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    auto data = MakeCreature(15);
    Crowd crowd(data, static_cast<int>(state.range(0)));
    NullSink sink;
    std::vector<engine::SkeletonVertex> vertices;
    std::vector<uint16_t> indices;
    engine::SkeletonDrawOrder order;
    // The two buffers are shared by all skeletons and kept between frames, so capacity grown once
    // can be reused.
    auto draw = [&] {
        for (size_t i = 0; i < crowd.members.size(); ++i) {
            // Unscaled and unrotated, placed on a grid 20 wide: member 45 goes to (5, 2).
            engine::SkeletonAffine at{1, 0, 0, 1, static_cast<float>(i % 20), static_cast<float>(i / 20)};
            engine::SkeletonRenderer::DrawSkeleton(*crowd.members[i].skeleton, at, order, sink, vertices,
                                                   indices);
        }
    };
    // One step gives every skeleton a pose, and one draw lets the buffers grow before counting.
    // The crowd is not stepped again, so the loop times drawing alone.
    crowd.Step();
    draw();
    long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        draw();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames));
    benchmark::DoNotOptimize(sink.triangles);
}
BENCHMARK(BM_SkeletonCrowdDraw)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
