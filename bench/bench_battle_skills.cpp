// A crowded battle's skill and buff work per frame: 300 roles in a grid, each holding 3 buffs
// (a speed change, a damage over time and a marker that hits refresh) and casting one skill
// whose collider window opens every second and hits the neighbours of the other side. Timed as
// whole headless frames. Targets: under 0.3 ms a frame, and no heap allocation per frame once
// running (the "allocs/frame" counter).
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/BenchFolder.h"

#include "battle/buffs/BuffContainer.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/skills/SkillBase.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/SkillTemplate.h"

namespace {

// Times whole engine steps while a grid of roles cast at and buff one another. Battle starts a
// headless engine on an empty content folder, parses the two fixture tables, starts the battle
// control, then creates the roles and runs the warm-up. In a step, RoleTicker ticks the roles that
// have joined; damage arrives at a role's GetDamage, which counts skill hits in g_hits and adds
// the buff that the damage carries. SkillBattleFrame reads its baselines after the warm-up, so
// set-up work stays out of the results.
constexpr int ROLES = 300;
constexpr int COLUMNS = 20;
constexpr int FRAMES_PER_SECOND = 60;
// Every role has cast a few times and every buff has ticked through its periods.
constexpr int WARM_FRAMES = 240;

// With no cool-down, a new cast can follow as soon as the 1000 ms one ends; its collider window
// runs from 200 to 300 ms. Buff 8003 is one every role already holds.
constexpr const char* SKILLS = R"([
  {"ID": 1, "Duration": 1000, "CoolDown": 0, "DamageCheckType": 1, "DamageCheckStart": 200,
   "DamageCheckDuration": 100, "Buff": 8003}
])";
// Long enough never to end while measured.
constexpr const char* BUFFS = R"([
  {"ID": 8001, "BuffType": 1, "Duration": 3600000, "Param1": "1", "Param2": "0.5", "Param3": "-0.25"},
  {"ID": 8002, "BuffType": 8, "Duration": 3600000, "Param1": "500", "Param2": "0"},
  {"ID": 8003, "BuffType": 13, "Duration": 3600000, "Target": 2}
])";
constexpr int HELD_BUFFS[] = {8001, 8002, 8003};

// Shared by all roles and never reset. The benchmark function can run several times in one
// process, so it reports a difference, not this total.
long long g_hits = 0;

class BenchRole : public BaseRole, public ISkillCaster {
public:
    // Must run before the role's first Tick, which uses skill and _buffs unchecked. The IDs used
    // here are those of the fixture rows, which Start parses before it creates a role.
    void Setup(EnumSideType side, engine::Collider2D* attackCollider) {
        _side = side;
        _attackCollider = attackCollider;
        auto info = std::make_unique<BattleObjectInfo>();
        info->SetHealthPoint(1000000);
        info->SetMaxHealthPoint(1000000);
        info->SetMoveSpeed(2);
        SetPropertyInfo(std::move(info));
        auto buffs = std::make_unique<BuffContainer>(this);
        _buffs = buffs.get();
        // The base class member takes ownership; _buffs stays valid because moving a unique_ptr
        // does not move the object it points to.
        _buffContainer = std::move(buffs);
        _buffs->Initialize();
        for (int buff : HELD_BUFFS)
            _buffs->AddBuff(buff);
        skill = std::make_unique<SkillBase>(1, this);
        skill->Initialize();
    }
    // Availability is tested after the skill's own update, so a cast which that update ends can be
    // followed by the next one in the same frame.
    void Tick() {
        skill->UpdateByModule();
        if (skill->IsSkillAvailable())
            skill->UseSkill();
        _buffs->UpdateByModule();
    }

    EnumSideType SideType() const override { return _side; }
    bool TakesSkillDamage() const override { return true; }
    void GetDamage(DamageResult record) override {
        // Damage with skill ID 0 comes from no skill and is left out of the hit count, but it
        // still applies its buff and lowers the health.
        if (record.SkillID != 0)
            ++g_hits;
        AddOnBuff(record.TargetBuff);
        PropertyInfo()->SetHealthPoint(PropertyInfo()->HealthPoint() - record.Damage);
    }
    void AddOnBuff(int buffID) override {
        if (buffID != 0)
            _buffs->AddBuff(buffID);
    }
    void ReceiveDamageInfo(DamageResult record) override { AddOnBuff(record.CasterBuff); }
    void PlayAnimationBySkill(int) override {}
    void SkillAnimationComplete() override {}
    engine::Collider2D* GetAttackCollider() override { return _attackCollider; }
    const std::vector<engine::Transform*>& GetShootPoint() override { return _shootPoints; }
    EnumSideType GetSide() const override { return _side; }
    int GetAttackValue() const override { return 0; }
    std::string AttackerID() const override { return "bench"; }
    std::string AttackerWave() const override { return "bench"; }

    std::unique_ptr<SkillBase> skill;
    std::size_t BuffCount() const { return _buffs->Count(); }

private:
    EnumSideType _side = EnumSideType::Undefined;
    engine::Collider2D* _attackCollider = nullptr;
    std::vector<engine::Transform*> _shootPoints;
    BuffContainer* _buffs = nullptr;
};

// The roles' module tick, in spawn order.
class RoleTicker : public engine::Component {
public:
    // Not owned. A role that is not in this list does not tick, and Start appends only between
    // steps, so the list does not change while Update walks it.
    std::vector<BenchRole*> Roles;
    void Update() override {
        for (BenchRole* role : Roles)
            role->Tick();
    }
};

class Battle {
public:
    bool Start(benchmark::State& state) {
        _folder.WriteEmptyContent();
        app = benchsupport::StartHeadlessEngine(_folder, true);
        if (!app)
            return Fail(state, "the application did not start");

        _skills = std::make_unique<SkillConfig>();
        _buffs = std::make_unique<BuffConfig>();
        auto loaded = [](engine::Result<EnumConfigLoadStatus> status) {
            return status && status.Value() == EnumConfigLoadStatus::Loaded;
        };
        if (!loaded(_skills->ParseJson(SKILLS, "SkillTemplate.json")) ||
            !loaded(_buffs->ParseJson(BUFFS, "BuffTemplate.json")))
            return Fail(state, "the fixture rows did not parse");
        _control = std::make_unique<GameControlModule>();
        _control->InitModule();
        GameControlModule::StartBattle();

        auto* ticker = engine::SceneObject::Create("RoleTicker")->AddComponent<RoleTicker>();
        for (int i = 0; i < ROLES; ++i) {
            // Role 45 gets column 5 and row 2; the sum 7 is odd, so it is an enemy. 300 roles fill
            // 15 rows.
            const int column = i % COLUMNS, row = i / COLUMNS;
            engine::SceneObject* root = engine::SceneObject::Create("Role" + std::to_string(i));
            root->GetTransform().SetLocalPosition({static_cast<float>(column), static_cast<float>(row), 0});
            engine::SceneObject* hit = engine::SceneObject::Create("HitCollider", root);
            hit->SetLayer(10);
            hit->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
            engine::SceneObject* attack = engine::SceneObject::Create("AttackCollider", root);
            auto* attackCircle = attack->AddComponent<engine::CircleCollider2D>();
            // A neighbour one unit away is touched because 0.8 + 0.4 = 1.2 exceeds 1; a diagonal
            // one, at about 1.41, is not. Changing either radius or the spacing changes the number
            // of hits and so the load.
            attackCircle->SetRadius(0.8f); // reaches the four nearest neighbours
            auto* role = root->AddComponent<BenchRole>();
            // A checkerboard: every neighbour is of the other side.
            role->Setup((column + row) % 2 == 0 ? EnumSideType::Player : EnumSideType::Enemy, attackCircle);
            _roles.push_back(role);
        }
        // Roles join over the first second, so that their windows spread over the frames.
        for (int frame = 0; frame < WARM_FRAMES; ++frame) {
            // Frame 0 adds roles 0, 60, 120, 180 and 240, and frame 59 adds 59 to 299 in the same
            // steps of 60. From frame 60 on the condition fails at once, which leaves 180 frames
            // with all roles ticking.
            for (int i = frame; frame < FRAMES_PER_SECOND && i < ROLES; i += FRAMES_PER_SECOND)
                ticker->Roles.push_back(_roles[static_cast<size_t>(i)]);
            app->Step();
        }
        // Three buffs on each of 300 roles make 900. A higher total would mean that hits add
        // further copies of 8003 instead of refreshing it.
        for (BenchRole* role : _roles)
            heldBuffs += role->BuffCount();
        return true;
    }

    // The explicit order matters: app is declared before the private members, so by default it
    // would be destroyed after the tables, the control module and the folder. Here the module is
    // deinitialised while the application still exists, and its object outlives the application.
    // _control is null if Start failed early.
    ~Battle() {
        _roles.clear();
        if (_control)
            _control->DeinitModule();
        app.reset();
        _control.reset();
    }

    std::unique_ptr<engine::Application> app;
    std::size_t heldBuffs = 0;

private:
    bool Fail(benchmark::State& state, const char* why) {
        state.SkipWithError(why);
        return false;
    }

    benchsupport::BenchFolder _folder{"bench-battle-skills"};
    std::unique_ptr<SkillConfig> _skills;
    std::unique_ptr<BuffConfig> _buffs;
    std::unique_ptr<GameControlModule> _control;
    std::vector<BenchRole*> _roles;
};

void SkillBattleFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    Battle battle;
    if (!battle.Start(state))
        return;
    const long long hitsBefore = g_hits;
    // Taken last, right before the loop, so that only the measured steps count. kAvgIterations
    // divides by the iterations: 600 allocations over 300 frames show as 2.
    const long long before = benchsupport::g_allocations.load();
    for (auto _ : state)
        battle.app->Step();
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(benchsupport::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["hits/frame"] =
        benchmark::Counter(static_cast<double>(g_hits - hitsBefore), benchmark::Counter::kAvgIterations);
    state.counters["buffs"] = static_cast<double>(battle.heldBuffs);
}
BENCHMARK(SkillBattleFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
