/*
 * Tests the battle's cut-scenes from JSON rows, through camera and performance tracks, down to the
 * rig, the camera size, the boss, the effects and the HUD messages. The fixture adds the cut-scene
 * and effect modules to the wave fixture; a test loads a level and starts the battle, calls Play,
 * then advances with Step, which runs the engine and waves first and the cut-scenes after them.
 * Time is counted in frames of 1/60 s, so a 3 s scene ends on frame 180. Much of the state sits
 * behind static calls on the modules, so tests that loop over cases clear the level after each
 * case.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/BaseBATrack.h"
#include "battle/animation/BattleAnimationHelper.h"
#include "battle/animation/BattleAnimationModule.h"
#include "battle/animation/BattleAnimationPool.h"
#include "battle/animation/CameraTrack.h"
#include "battle/animation/EffectHelper.h"
#include "battle/animation/EffectModule.h"
#include "battle/animation/PerformanceTrack.h"
#include "battle/control/BattleComponents.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/world/BattleScene.h"
#include "battle/world/MoveController.h"
#include "battle/world/SpawnEnemyHelper.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/CameraControllerTemplate.h"
#include "framework/config/CameraScriptTemplate.h"
#include "framework/config/EffectTemplate.h"
#include "framework/config/PerformanceScriptTemplate.h"
#include "framework/ui/HideGameUIMessage.h"
#include "support/LogCapture.h"
#include "tests/battle/world/WaveTestSupport.h"

namespace battletest {
namespace {

// Tolerance for positions, angles and sizes that were reached through tweens.
constexpr float EPSILON = 1e-3f;
constexpr int SCENE = 71; // 3 s: shake at 0.5 s, move at 1 s, zoom at 1.5 s, boss at 0.25 s, effect at 2.2 s
constexpr int SHORT_SCENE = 72; // 1 s: one shake, no zoom
// Its single performance row names an effect but leaves the position empty; it lasts 0.5 s, which
// is 30 frames.
constexpr int BAD_EFFECT_SCENE = 73;
constexpr int BOSS_ANIMATION = 81;

// Camera and performance scripts are numbered separately: 711 and 712 exist in both tables, so an
// id alone doesn't identify a track.
constexpr const char* CONTROLLERS = R"([
  {"ID": 71, "Duration": 3000, "ImportCameraScript": "711,712,713", "ImportPeformanceScript": "711,712"},
  {"ID": 72, "Duration": 1000, "ImportCameraScript": "714", "ImportPeformanceScript": ""},
  {"ID": 73, "Duration": 500, "ImportCameraScript": "", "ImportPeformanceScript": "713"}
])";
// A row's own delay is added to its start. The zoom starts at 1.5 s, waits 0.1 s and runs 0.5 s,
// so it moves from frame 96 to frame 126; the move runs from frame 60 to 90 and the first shake
// from 30 to 54.
constexpr const char* CAMERA_SCRIPTS = R"([
  {"ID": 711, "StartTime": 500, "Duration": 400, "IsShake": true, "ShakeDelay": 0, "ShakeDuration": 400,
   "ShakeParam": "5,20"},
  {"ID": 712, "StartTime": 1000, "Duration": 500, "IsMove": true, "MoveDelay": 0, "MoveToPosition": "2,3",
   "MoveDuration": 500},
  {"ID": 713, "StartTime": 1500, "Duration": 600, "IsChangeCameraSize": true, "CameraSize": 6,
   "CameraSizeDelay": 100, "CameraDuration": 500},
  {"ID": 714, "StartTime": 0, "Duration": 1000, "IsShake": true, "ShakeDuration": 1000, "ShakeParam": "2,10"}
])";
// The effect of 712 shows at 2000 + 200 ms, which is frame 132. An Effect or BossAnimation of 0
// means the row has none.
constexpr const char* PERFORMANCE_SCRIPTS = R"([
  {"ID": 711, "StartTime": 250, "Duration": 500, "BossAnimation": 81, "Effect": 0, "EffectPos": "", "EffectDelay": 0},
  {"ID": 712, "StartTime": 2000, "Duration": 800, "BossAnimation": 0, "Effect": 9001, "EffectPos": "1,2",
   "EffectDelay": 200},
  {"ID": 713, "StartTime": 0, "Duration": 500, "BossAnimation": 0, "Effect": 9001, "EffectPos": "", "EffectDelay": 0}
])";
constexpr const char* EFFECTS = R"([
  {"ID": 9001, "AssetAddress": "Test/Spark", "Duration": 200, "HierachyType": 0, "PositionOffset": "",
   "RotationOffset": 0, "FollowBoneName": ""}
])";

// The current boss as the cut-scenes see it: it counts its ticks and the animations it is told to play.
class StubBoss : public BaseEnemy, public ISkillCaster {
public:
    static constexpr const char* TYPE = "StubBoss";
    int updates = 0;
    std::vector<int> animations;

    // Counting ticks lets a test tell whether the running scene drives the boss, and how often per
    // frame.
    void UpdateByModule() override { ++updates; }
    void ReceiveDamageInfo(DamageResult) override {}
    void PlayAnimationBySkill(int animationId) override { animations.push_back(animationId); }
    void SkillAnimationComplete() override {}
    engine::Collider2D* GetAttackCollider() override { return nullptr; }
    const std::vector<engine::Transform*>& GetShootPoint() override { return _points; }
    EnumSideType GetSide() const override { return EnumSideType::Enemy; }
    int GetAttackValue() const override { return 1; }
    std::string AttackerID() const override { return "boss"; }
    std::string AttackerWave() const override { return "wave"; }

private:
    std::vector<engine::Transform*> _points;
};

// What the battle HUD hears of the cut-scenes.
struct HideListener {
    // One entry per message in the order received: true when a scene hides the HUD, false when it
    // gives it back. A single scene played to its end leaves {true, false}.
    std::vector<bool> messages;
    void OnHide(HideGameUIMessage* msg) { messages.push_back(msg->IsStart); }
};

// The wave fixture with the cut-scene module set up and ticked after the waves, as the module
// centre orders them, tweens, the effect module with a spark template, and a current boss.
class CutSceneTest : public WaveTest {
public:
    // The base SetUp comes first because the application, the object pool and the content
    // directory used here belong to it.
    void SetUp() override {
        WaveTest::SetUp();
        // A fixed seed makes the shakes the same on each run, so the checks on the rig's angles
        // can't depend on chance.
        engine::TweenManager::Install(*_app).SeedShakes(7);
        RegisterBattleComponents();
        _controllers = std::make_unique<CameraControllerConfig>();
        ASSERT_TRUE(_controllers->ParseJson(CONTROLLERS, "CameraControllerTemplate"));
        _cameraScripts = std::make_unique<CameraScriptConfig>();
        ASSERT_TRUE(_cameraScripts->ParseJson(CAMERA_SCRIPTS, "CameraScriptTemplate"));
        _performanceScripts = std::make_unique<PerformanceScriptConfig>();
        ASSERT_TRUE(_performanceScripts->ParseJson(PERFORMANCE_SCRIPTS, "PerformanceScriptTemplate"));
        _effectRows = std::make_unique<EffectConfig>();
        ASSERT_TRUE(_effectRows->ParseJson(EFFECTS, "EffectTemplate"));
        // The path matches the effect row's AssetAddress, with the prefab ending added.
        WriteContent("Test/Spark.prefab.json",
                     R"({"name": "Spark", "components": [{"type": "EffectObject"}]})");
        _objectPool->InitModule();
        _effects.InitModule();
        _cutScenes.InitModule();
        UIModule::AddMsgListener<HideGameUIMessage>(&_hide, &HideListener::OnHide);
        _rig = MoveController::Instance();
        ASSERT_NE(_rig, nullptr);
        _camera = MoveController::RigCamera();
        ASSERT_NE(_camera, nullptr);
        // Created here but not yet the current boss; LoadLevel makes it so, once per level.
        _boss = engine::SceneObject::Create("Boss")->AddComponent<StubBoss>();
    }
    void TearDown() override {
        // The listener is a member of the fixture, registered by address, so it has to be removed
        // before the fixture is gone.
        UIModule::RemoveMsgListener<HideGameUIMessage>(&_hide, &HideListener::OnHide);
        // The current boss is held statically and would otherwise outlast the scene object it
        // points to.
        SpawnEnemyModule::SetCurrentBoss(nullptr);
        _cutScenes.DeinitModule();
        _effects.DeinitModule();
        WaveTest::TearDown();
    }

    // The level's load with the spark, and the boss of the level set.
    void LoadLevel(std::vector<WaveData> waves = {}) {
        // The preload is requested ahead of the level's load, so that the spark is ready by the
        // time a scene shows it.
        EffectHelper::PreloadEffect(9001);
        Load(EnumBattleType::Air, std::move(waves));
        SpawnEnemyModule::SetCurrentBoss(_boss);
    }
    // A level without waves, and the battle running.
    void Start() {
        LoadLevel();
        GameControlModule::StartBattle();
        // A failure here returns from Start only; the test that called it continues.
        ASSERT_TRUE(GameControlModule::IsGameStarted());
    }
    // One frame as the game runs it: the engine, then the waves, then the cut-scenes.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The waves run before the cut-scenes, so they notice the end of a scene one frame
            // after it happens.
            Tick();
            _cutScenes.Update();
        }
    }
    // Needs both the track type and the script id to match, since the two script tables share ids.
    // Tracks without a template are skipped, and null means no match or no track list.
    template <class Track> Track* TrackOf(int scriptId) const {
        if (const auto* tracks = BattleAnimationModule::Tracks())
            for (BaseBATrack* track : *tracks)
                if (auto* typed = dynamic_cast<Track*>(track);
                    typed && typed->Template() && typed->Template()->ID == scriptId)
                    return typed;
        return nullptr;
    }
    bool CameraStarted(int id) const {
        const CameraTrack* track = TrackOf<CameraTrack>(id);
        return track && track->IsStart();
    }
    engine::Vector3 RigAt() const { return _rig->GetTransform().Position(); }
    // Angles near 0 and near 360 both count as unturned, because a tiny negative turn may read as
    // just under 360: 0.0005 and 359.9995 are at rest, 2 is turned.
    bool RigTurned() const {
        const engine::Vector3 e = _rig->GetTransform().LocalEulerAngles();
        auto off = [](float a) { return a > EPSILON && a < 360 - EPSILON; };
        return off(e.x) || off(e.y) || off(e.z);
    }

    std::unique_ptr<CameraControllerConfig> _controllers;
    std::unique_ptr<CameraScriptConfig> _cameraScripts;
    std::unique_ptr<PerformanceScriptConfig> _performanceScripts;
    std::unique_ptr<EffectConfig> _effectRows;
    HideListener _hide;
    MoveController* _rig = nullptr;
    engine::Camera* _camera = nullptr;
    StubBoss* _boss = nullptr;
};

// Each track starts by its own time; the scene ends by the controller's duration.
TEST_F(CutSceneTest, TracksStartByTheirTimesAndTheSceneEndsByItsDuration) {
    Start();
    Step();
    // Rows are written for any level: their positions are taken from where the view stood.
    _rig->GetTransform().SetPosition({5, 0, -100});
    // Cleared so that the comparison below sees only what Play itself logs.
    _journal.clear();
    BattleAnimationModule::Play(SCENE);
    ASSERT_TRUE(BattleAnimationModule::IsPlay());
    // Three camera scripts and two performance scripts.
    EXPECT_EQ(BattleAnimationModule::Tracks()->size(), 5u);
    EXPECT_EQ(_hide.messages, std::vector<bool>{true}) << "the HUD hides at once";
    EXPECT_EQ(_journal, std::vector<std::string>{"projectiles"}) << "live projectiles are released";
    EXPECT_EQ(BattleAnimationModule::EndTime(), 3.0f);

    struct Frame {
        int frame; // frames since Play
        const char* what;
        // Only lambdas without captures convert to this plain pointer, so a check reaches the
        // fixture through its argument. That is also why the fixture's members are public.
        bool (*check)(CutSceneTest&);
    };
    const Frame FRAMES[] = {
        {14, "the boss waits for 0.25 s", [](CutSceneTest& t) { return t._boss->animations.empty(); }},
        {15, "the boss plays its animation at 0.25 s",
         [](CutSceneTest& t) { return t._boss->animations == std::vector<int>{BOSS_ANIMATION}; }},
        {29, "no shake before 0.5 s",
         [](CutSceneTest& t) { return !t.CameraStarted(711) && !t.RigTurned(); }},
        {30, "the shake starts at 0.5 s", [](CutSceneTest& t) { return t.CameraStarted(711); }},
        {40, "the rig is turning", [](CutSceneTest& t) { return t.RigTurned(); }},
        {59, "no move before 1 s",
         [](CutSceneTest& t) { return !t.CameraStarted(712) && std::abs(t.RigAt().x - 5) < EPSILON; }},
        {60, "the move starts at 1 s", [](CutSceneTest& t) { return t.CameraStarted(712); }},
        {92, "the move ended at the view's start plus (2, 3)",
         [](CutSceneTest& t) {
             // The view stood at (5, 0), so the move to "2,3" ends at (7, 3), and the depth of
             // -100 is kept. It ends on frame 90; the check leaves two frames of slack.
             const engine::Vector3 at = t.RigAt();
             return std::abs(at.x - 7) < EPSILON && std::abs(at.y - 3) < EPSILON &&
                    std::abs(at.z + 100) < EPSILON;
         }},
        {96, "the zoom waits for its delay",
         [](CutSceneTest& t) {
             // 9.6 is the usual camera size. The track has started on frame 90, but its 100 ms
             // delay ends only about now.
             return t.CameraStarted(713) && std::abs(t._camera->Size() - 9.6f) < EPSILON;
         }},
        {128, "the zoom reached 6",
         [](CutSceneTest& t) { return std::abs(t._camera->Size() - 6) < EPSILON; }},
        {131, "no effect before 2.2 s", [](CutSceneTest&) { return EffectModule::LiveCount() == 0; }},
        {133, "the effect shows at 2.2 s, under the battle layer, in front",
         [](CutSceneTest& t) {
             const PerformanceTrack* track = t.TrackOf<PerformanceTrack>(712);
             engine::SceneObject* effect = track ? track->Effect().Object.Get() : nullptr;
             // The object is tested before it is used, so a missing effect fails the check instead
             // of crashing.
             if (!effect || EffectModule::LiveCount() != 1)
                 return false;
             // "1,2" is added to the view's place at Play, (5, 0), and gives (6, 2). Measured from
             // where the move left the rig, x would be 8.
             const engine::Vector3 at = effect->GetTransform().LocalPosition();
             return effect->Parent() == BattleScene::FindLayer(BattleScene::BATTLE_LAYER) &&
                    std::abs(at.x - 6) < EPSILON && std::abs(at.y - 2) < EPSILON &&
                    at.z == PerformanceTrack::EFFECT_DEPTH;
         }},
        {179, "still playing just before 3 s",
         [](CutSceneTest& t) { return BattleAnimationModule::IsPlay() && t._hide.messages.size() == 1; }},
        {180, "over at 3 s: the HUD comes back, the tracks go back to the pool",
         [](CutSceneTest& t) {
             // An empty track list alone would not show that the tracks were returned, so the
             // pool's counts of tracks in use are checked as well.
             return !BattleAnimationModule::IsPlay() && t._hide.messages == std::vector<bool>{true, false} &&
                    BattleAnimationModule::Tracks()->empty() &&
                    BattleAnimationPool::Instance()->UsingCount<CameraTrack>() == 0 &&
                    BattleAnimationPool::Instance()->UsingCount<PerformanceTrack>() == 0;
         }},
    };
    int at = 0;
    for (const Frame& f : FRAMES) {
        // Advances by the difference to the row before, so the rows must be in rising frame order;
        // a negative difference would run no frames and check the wrong moment.
        Step(f.frame - at);
        at = f.frame;
        EXPECT_TRUE(f.check(*this)) << "frame " << f.frame << ": " << f.what;
    }
    EXPECT_EQ(_boss->animations.size(), 1u) << "a performance track runs once";
}

// A zoom belongs to its scene, however the scene ends, and a new level starts at the usual size.
TEST_F(CutSceneTest, TheZoomIsGivenBackAndNeverCarriesIntoTheNextLevel) {
    // Each way of ending starts from the same point, a scene 130 frames in with the zoom finished.
    struct Case {
        const char* name;
        void (*end)(CutSceneTest&);
    };
    const Case CASES[] = {
        {"the scene runs out", [](CutSceneTest& t) { t.Step(180 - 130); }},
        {"the level is torn down mid-scene", [](CutSceneTest&) { GameControlModule::ClearLevel(); }},
        {"the camera is reset", [](CutSceneTest&) { MoveController::ResetCamera(); }},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        // Needed for each case, because the end of the loop clears the level and its waves.
        Start();
        BattleAnimationModule::Play(SCENE);
        Step(130);
        // Without a finished zoom the checks after the end would pass with nothing to undo.
        ASSERT_NEAR(_camera->Size(), 6, EPSILON);
        c.end(*this);
        // Resetting the camera gives the size back but doesn't end the scene, so this case checks
        // the size at once and then clears the scene itself. The other two ways end it on their
        // own.
        if (std::string(c.name) == "the camera is reset") {
            EXPECT_FLOAT_EQ(_camera->Size(), BattleScene::CAMERA_SIZE) << "even while the scene plays";
            BattleAnimationModule::Clear();
        }
        EXPECT_FALSE(BattleAnimationModule::IsPlay());
        EXPECT_FLOAT_EQ(_camera->Size(), BattleScene::CAMERA_SIZE);
        EXPECT_FALSE(RigTurned());
        GameControlModule::ClearLevel();
        SpawnEnemyModule::ClearLevel();
        Step();
    }
    // A zoom left on the camera by anything else is undone when the next level resets the rig.
    _camera->SetSize(4);
    // No scene is playing here, so this covers the reset by itself, without a cut-scene restoring
    // the size.
    MoveController::ResetCamera();
    EXPECT_FLOAT_EQ(_camera->Size(), BattleScene::CAMERA_SIZE);
}

// A second scene while one plays takes its place: one set of tracks, one HUD hiding, one end.
TEST_F(CutSceneTest, ASecondPlayReplacesTheRunningSceneInsteadOfStackingOnIt) {
    Start();
    BattleAnimationModule::Play(SCENE);
    Step(130); // zoomed to 6
    // Comes 50 frames before the first scene's end, with the boss animation already played and the
    // camera at size 6, so there is state to hand over.
    BattleAnimationModule::Play(SHORT_SCENE);
    ASSERT_EQ(BattleAnimationModule::Tracks()->size(), 1u);
    EXPECT_NE(TrackOf<CameraTrack>(714), nullptr);
    // One track in use in total: the five of the first scene have gone back to the pool.
    EXPECT_EQ(BattleAnimationPool::Instance()->UsingCount<CameraTrack>(), 1u);
    EXPECT_EQ(BattleAnimationPool::Instance()->UsingCount<PerformanceTrack>(), 0u);
    EXPECT_EQ(BattleAnimationModule::ElapsedTime(), 0.0f);
    EXPECT_EQ(BattleAnimationModule::EndTime(), 1.0f);
    // The HUD was already hidden, so the change of scene sends neither a false nor a second true.
    EXPECT_EQ(_hide.messages, std::vector<bool>{true});
    // 59 frames stop just short of the second scene's 1 s; the next one ends it. Had the first
    // scene's clock been kept, the end would have come after 50 frames.
    Step(59);
    EXPECT_TRUE(BattleAnimationModule::IsPlay());
    Step();
    EXPECT_FALSE(BattleAnimationModule::IsPlay()) << "the second scene's own duration";
    EXPECT_EQ(_hide.messages, (std::vector<bool>{true, false}));
    // The second scene began at size 6. Restoring the size found at its own start would leave the
    // camera there instead of at the usual size.
    EXPECT_FLOAT_EQ(_camera->Size(), BattleScene::CAMERA_SIZE) << "the size from before the first scene";
    EXPECT_FALSE(RigTurned());
    EXPECT_EQ(_boss->animations, std::vector<int>{BOSS_ANIMATION})
        << "the first scene's played tracks stay played";
}

// While a scene plays the waves and their enemies stand still and the boss is ticked by the scene.
TEST_F(CutSceneTest, WhileAScenePlaysTheWavesHoldAndOnlyTheBossIsTicked) {
    LoadLevel({Wave(EnumWaveType::AirWave, 1, {0, 5}, true)});
    GameControlModule::StartBattle();
    BaseWave* wave = SpawnEnemyModule::GetStandardWaveByIndex(1);
    // One frame of ordinary running, so that an enemy exists before the scene starts.
    Step();
    TestEnemy* enemy = EnemyAt(SpawnEnemyModule::TargetEnemies(), 0);
    ASSERT_NE(enemy, nullptr);
    // Values from just before the scene; the checks below are differences from them, so the frame
    // already run doesn't matter.
    const float clock = wave->CurrentSpawnTime();
    const int enemyUpdates = enemy->updates;
    const int bossUpdates = _boss->updates;
    BattleAnimationModule::Play(SHORT_SCENE);
    Step(59);
    EXPECT_EQ(wave->CurrentSpawnTime(), clock);
    EXPECT_EQ(enemy->updates, enemyUpdates);
    // Exactly one tick per frame: a boss ticked by the waves as well would count more than 59.
    EXPECT_EQ(_boss->updates, bossUpdates + 59);
    Step(); // the scene ends in this frame's cut-scene update
    EXPECT_FALSE(BattleAnimationModule::IsPlay());
    // In the previous frame the waves ran before the scene ended and still held. This is the first
    // frame in which they move, so the enemy gains exactly one update.
    Step();
    EXPECT_GT(wave->CurrentSpawnTime(), clock);
    EXPECT_EQ(enemy->updates, enemyUpdates + 1);
    // 60 covers the scene's last frame too, and the frame after it adds nothing.
    EXPECT_EQ(_boss->updates, bossUpdates + 60) << "the scene ticks the boss only while it plays";
}

// A scene is played only in a running battle, and only from a row.
TEST_F(CutSceneTest, PlayDoesNothingOutsideARunningBattleOrWithoutARow) {
    struct Case {
        const char* name;
        void (*prepare)(CutSceneTest&);
        int id;
    };
    // The first two cases use a valid row and fail on the battle's state; the third runs a proper
    // battle with id 79, which the controller table doesn't contain.
    const Case CASES[] = {
        {"before the start", [](CutSceneTest& t) { t.LoadLevel(); }, SCENE},
        {"while paused",
         [](CutSceneTest& t) {
             t.Start();
             GameControlModule::PauseGame();
         },
         SCENE},
        {"no such row", [](CutSceneTest& t) { t.Start(); }, 79},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        c.prepare(*this);
        BattleAnimationModule::Play(c.id);
        EXPECT_FALSE(BattleAnimationModule::IsPlay());
        // The list is never cleared in the loop, so it covers the cases before this one as well.
        EXPECT_TRUE(_hide.messages.empty());
        // Undoes the pause of the second case before the level is cleared, so that the next case
        // doesn't begin paused.
        GameControlModule::ResumeGame();
        GameControlModule::ClearLevel();
        SpawnEnemyModule::ClearLevel();
        Step();
    }
}

// A pause holds the scene where it stands; resumed, it finishes the time it had left.
TEST_F(CutSceneTest, APauseHoldsTheSceneAndItsTweens) {
    Start();
    BattleAnimationModule::Play(SCENE);
    Step(100); // the zoom is under way
    const float size = _camera->Size();
    // Shows that the zoom has really moved; otherwise an unchanged size during the pause would
    // prove nothing.
    ASSERT_LT(size, 9.6f - EPSILON);
    GameControlModule::PauseGame();
    // Step runs the engine, tweens included, before the cut-scenes. Without this extra update the
    // tweens would run on for one frame before the scene held them.
    _cutScenes.Update(); // in the game the modules see the pause before the frame's tweens run
    // Longer than the 80 frames the scene had left, so a clock that kept running would end it
    // here.
    Step(120);
    EXPECT_TRUE(BattleAnimationModule::IsPlay());
    EXPECT_FLOAT_EQ(_camera->Size(), size);
    GameControlModule::ResumeGame();
    // 100 frames before the pause and 79 after it make 179; the next frame is the 180th and ends
    // the scene.
    Step(79);
    EXPECT_TRUE(BattleAnimationModule::IsPlay());
    Step();
    EXPECT_FALSE(BattleAnimationModule::IsPlay());
}

// A row that names an effect without a place says so once and shows nothing.
TEST_F(CutSceneTest, AnEffectWithoutAPositionIsReportedOnceAndNotShown) {
    Start();
    // Set up before Play, so that an error reported at the very start of the scene is caught too.
    testsupport::ExpectErrors errors({PerformanceTrack::NO_EFFECT_POSITION});
    BattleAnimationModule::Play(BAD_EFFECT_SCENE);
    // The whole length of the scene: the track is updated over many frames, yet the error may
    // appear only once.
    Step(30);
    EXPECT_FALSE(BattleAnimationModule::IsPlay());
    EXPECT_EQ(errors.Errors(), 1u);
    EXPECT_EQ(EffectModule::LiveCount(), 0u);
}

// The enemy preload asks for what a boss's scenes show once battle control has wired it.
TEST_F(CutSceneTest, TheEnemyPreloadLoadsTheScenesEffectsAhead) {
    struct Case {
        const char* name;
        int enemy;
        int requests; // the enemy's own template and what its scenes add
    };
    // Scene 71 adds one request, because only one of its performance rows names an effect. The
    // last enemy uses it for both entrance and death and gets 1 + 1 + 1 = 3, so the same effect is
    // counted for each scene. Row 79 doesn't exist and 72 has camera scripts only, so they add
    // nothing.
    const Case CASES[] = {
        {"no cut-scene", 5, 1},           {"a missing controller row", 6, 1},  {"camera scripts only", 7, 1},
        {"a scene with an effect", 8, 2}, {"entrance and death scenes", 9, 3},
    };
    EnemyConfig rows;
    ASSERT_TRUE(rows.ParseJson(R"([
      {"ID": 5, "Address": "Enemy/TestEnemy"},
      {"ID": 6, "Address": "Enemy/TestEnemy", "EntranceCutScene": 79},
      {"ID": 7, "Address": "Enemy/TestEnemy", "EntranceCutScene": 72},
      {"ID": 8, "Address": "Enemy/TestEnemy", "DeathCutScene": 71},
      {"ID": 9, "Address": "Enemy/TestEnemy", "EntranceCutScene": 71, "DeathCutScene": 71}
    ])",
                               "EnemyTemplate"));
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        SpawnEnemyHelper::RegisterToLoad(c.enemy);
        bool loaded = false;
        // The callback writes to a local by reference, so the wait below must see the load through
        // before the local goes out of scope.
        AsyncLoadModule::DoLoad(EnumLoad::Cache, [&loaded] { loaded = true; });
        // Read before any frame runs, while the requests are still in the queue.
        EXPECT_EQ(AsyncLoadModule::LoadQueueLength(), c.requests);
        // The limit turns a load that never finishes into a failed check rather than an endless
        // loop.
        for (int i = 0; i < 30 && !loaded; ++i)
            Frame();
        EXPECT_TRUE(loaded);
        EXPECT_EQ(AsyncLoadModule::FailedCount(), 0);
    }
    // Without battle control's wiring nothing of the scenes is asked for.
    _control.DeinitModule();
    // The same enemy that made two requests above; only its own template is left now.
    SpawnEnemyHelper::RegisterToLoad(8);
    bool loaded = false;
    AsyncLoadModule::DoLoad(EnumLoad::Cache, [&loaded] { loaded = true; });
    EXPECT_EQ(AsyncLoadModule::LoadQueueLength(), 1);
    for (int i = 0; i < 30 && !loaded; ++i)
        Frame();
    // Puts battle control back as the test found it, for the base fixture's tear-down.
    _control.InitModule();
}

} // namespace
} // namespace battletest
