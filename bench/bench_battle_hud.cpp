// The battle HUD's share of a frame: the real game, headless, in the battle of level 1001, with a
// pointer moving over the left move button every frame (the UI ray-cast and the pointer's events),
// the HUD's texts, fills and cool-downs following the battle, and the UI's draw list rebuilt every
// frame as a drawn frame does. Frames with the HUD shown and with it hidden
// alternate; "hud_ms" is what the HUD adds to a frame. Target: under 0.1 ms.
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "support/BenchFolder.h"
#include "support/EnterLevel.h"
#include "support/HeadlessGame.h"

#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "framework/ui/UIModule.h"
#include "screens/battle/GameUI.h"
#include "screens/battle/GameView.h"
#include "services/TrackHelper.h"

namespace {

constexpr int LEVEL = 1001;
constexpr int MAX_FRAMES = 3000;
constexpr int WARM_FRAMES = 120;
// The player and the enemies are kept alive so the battle lasts as long as the bench.
constexpr int UNHURT = 1000000;

using Clock = std::chrono::steady_clock;

class HudBattle {
public:
    bool Start(benchmark::State& state) {
        app = benchsupport::StartHeadlessGame(_folder.DataDir());
        if (!app)
            return Fail(state, "the application did not start");
        if (const std::string why = benchsupport::EnterLevelFromBoot(*app, LEVEL); !why.empty())
            return Fail(state, why.c_str());
        if (!benchsupport::StepUntil(*app, [] { return GameControlModule::IsGameStarted(); }, MAX_FRAMES))
            return Fail(state, "the battle did not start");
        for (int i = 0; i < WARM_FRAMES; ++i)
            Frame();
        hud = UIModule::GetUI<GameUI>();
        GameView* view = hud ? hud->View() : nullptr;
        button = view ? view->BtnLeft() : nullptr;
        if (!button || !hud->SelfRoot())
            return Fail(state, "the HUD is not up");
        const auto* rect = button->GetComponent<engine::RectTransform>();
        engine::UILayout::Run();
        const engine::RectF local = rect->Rect();
        at = engine::Screen::CanvasToScreen(
            rect->LocalToCanvas().Apply({local.x + local.w * 0.5f, local.y + local.h * 0.5f}));
        return true;
    }

    ~HudBattle() {
        app.reset();
        TrackHelper::Shutdown();
    }

    // One battle frame with the pointer moving a little over the button and the draw list rebuilt.
    void Frame() {
        if (BaseRole* player = PlayerModule::GetPlayerEntity())
            Heal(player);
        if (const SpawnEnemyModule::EnemyPool* enemies = SpawnEnemyModule::TargetEnemies())
            for (const auto& enemy : *enemies)
                if (BaseRole* role = enemy.Get())
                    Heal(role);
        _wiggle = -_wiggle;
        engine::Input::Instance()->InjectPointerMove({at.x + _wiggle, at.y}, POINTER);
        app->Step();
        engine::UILayout::Run();
    }

    static void Heal(BaseRole* role) {
        if (BattleObjectInfo* info = role->PropertyInfo()) {
            info->SetMaxHealthPoint(UNHURT);
            info->SetHealthPoint(UNHURT);
        }
    }

    static constexpr int POINTER = 1;
    std::unique_ptr<engine::Application> app;
    GameUI* hud = nullptr;
    engine::SceneObject* button = nullptr;
    engine::Vector2 at;

private:
    bool Fail(benchmark::State& state, const char* why) {
        state.SkipWithError(why);
        return false;
    }

    benchsupport::BenchFolder _folder{"bench-battle-hud"};
    float _wiggle = 2;
};

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BattleFrameWithHud(benchmark::State& state) {
    HudBattle battle;
    if (!battle.Start(state))
        return;
    engine::SceneObject* root = battle.hud->SelfRoot();
    Clock::duration shown{}, hidden{};
    long long pairs = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        battle.Frame();
        const auto b = Clock::now();
        root->SetActive(false);
        const auto c = Clock::now();
        battle.Frame();
        const auto d = Clock::now();
        root->SetActive(true);
        shown += b - a;
        hidden += d - c;
        ++pairs;
    }
    if (GameControlModule::GetGameResult() != EnumGameResult::Undefined)
        state.SkipWithError("the battle ended during the bench");
    if (pairs == 0)
        return;
    const double with = Milliseconds(shown) / static_cast<double>(pairs);
    const double without = Milliseconds(hidden) / static_cast<double>(pairs);
    state.counters["with_hud_ms"] = with;
    state.counters["without_hud_ms"] = without;
    state.counters["hud_ms"] = with - without;
}
BENCHMARK(BattleFrameWithHud)->Unit(benchmark::kMillisecond)->Iterations(2000);

} // namespace

BENCHMARK_MAIN();
