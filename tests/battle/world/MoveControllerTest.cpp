/*
 * Checks how the camera rig follows the player, obeys the held buttons, shakes, turns grey and is
 * put back. The fixture builds the real battle scene and takes the rig, its controller and its
 * camera from it, while a stub craft and a journalling player stand in for the player's side. Most
 * tests start a battle through StartBattle, change the craft, the buttons or the cut-scene flag,
 * run some frames of 1/60 s and then compare the rig's transform or the journal. Loading a level
 * resets the rig and the buttons, so a test sets these after StartBattle when it wants them to
 * count.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/BattleAnimationModule.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/BattleScene.h"
#include "battle/world/ControllerModule.h"
#include "battle/world/GreyedOutEffect.h"
#include "battle/world/MoveController.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Device.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "tests/battle/control/BattleControlTestSupport.h"

namespace battletest {
namespace {

constexpr int LEVEL = 9101;
constexpr float PLAYER_SPEED = 2;
// Far below one follow step of 0.05, so a missing or an extra step still fails the comparison.
constexpr float EPSILON = 1e-4f;

// The player as the rig sees it: a craft whose centre and speed the test sets, and a journal of
// the move and turn requests it is given.
class JournalPlayer : public PlayerModule {
public:
    // Borrows the entity without owning it; TearDown passes null before the craft goes away.
    void Adopt(BaseRole* entity) { _playerEntity = entity; }
    std::vector<std::string> requests;

protected:
    // The overrides only write to the journal and leave the craft where it is, so a button cannot
    // change what the camera follows.
    void OnPlayerMove(EnumPlayerMove direction) override { requests.push_back("move " + Name(direction)); }
    void OnPlayerRotate(EnumPlayerMove direction) override {
        requests.push_back("rotate " + Name(direction));
    }

private:
    static std::string Name(EnumPlayerMove direction) {
        // Whatever is not MoveToLeft is written as "right".
        return direction == EnumPlayerMove::MoveToLeft ? "left" : "right";
    }
};

class CutScenes : public BattleAnimationModule {
public:
    // Switches the inherited flag alone. The rig stays where the test put it, as no animation runs
    // to move it.
    void SetPlaying(bool playing) { _isPlay = playing; }
};

// Battle control with a loaded level of the given type and a started battle, the battle scene as
// the game builds it, and the player's craft standing at x with speed 2.
class MoveControllerTest : public BattleControlTest {
protected:
    void SetUp() override {
        BattleControlTest::SetUp();
        // Stands ahead of the scene build, since the scene brings a blocker of its own.
        engine::PhysicsWorld::Install(*_app);
        engine::TweenManager::Install(*_app).SeedShakes(7);
        _scene = BattleScene::Build();
        _rig = _scene->Find(BattleScene::RIG_NAME);
        _controller = _rig->GetComponent<MoveController>();
        _camera = _rig->Find(BattleScene::CAMERA_NAME)->GetComponent<engine::Camera>();
        engine::SceneObject* craft = engine::SceneObject::Create("Craft");
        _craft = craft->AddComponent<StubCraft>(_journal);
        auto info = std::make_unique<BattleObjectInfo>();
        // The follow speed is this value plus one: 2 + 1 = 3 units a second, or 0.05 a frame.
        info->SetMoveSpeed(PLAYER_SPEED);
        _craft->SetPropertyInfo(std::move(info));
        _rigPlayer.Adopt(_craft);
    }
    void TearDown() override {
        _rigPlayer.Adopt(nullptr);
        // The amount is static, so the grey of a lost battle would otherwise still be set when the
        // next test begins.
        GreyedOutEffect::SetLuminosityAmount(0);
        BattleControlTest::TearDown();
    }

    void StartBattle(EnumBattleType type) {
        WriteContent("LevelData/" + std::to_string(LEVEL) + ".json",
                     R"({"B_Lay": {"B_Ty": )" + std::to_string(static_cast<int>(type)) + R"(, "E_Cou": 0}})");
        EnterAndLoad(LEVEL);
        ASSERT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Complete);
        _rigPlayer.Adopt(_craft); // in place of the craft the level loaded
        ASSERT_EQ(GameControlModule::CurrentBattleType(), type);
        GameControlModule::StartBattle();
        ASSERT_TRUE(GameControlModule::IsGameStarted());
    }
    // The y of -4 differs from the rig's 0 on purpose: if the camera followed the height as well,
    // the checks on y would show it.
    void PlaceCraft(float x) { _craft->GetTransform().SetPosition({x, -4, 0}); }
    float RigX() const { return _rig->GetTransform().LocalPosition().x; }
    engine::BoxCollider2D* AddBlocker(engine::Vector3 at) {
        engine::SceneObject* o = engine::SceneObject::Create("Blocker");
        o->SetLayer(engine::Physics2D::NameToLayer(MoveController::BLOCKER_LAYER));
        o->GetTransform().SetPosition(at);
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        // One wide and centred, so the near face is half a unit closer to the rig than the given
        // position. The height of 40 covers the view at any height the rig takes here.
        box->SetSize({1, 40});
        return box;
    }

    JournalPlayer _rigPlayer;
    CutScenes _rigCutScenes;
    engine::SceneObject* _scene = nullptr;
    engine::SceneObject* _rig = nullptr;
    MoveController* _controller = nullptr;
    engine::Camera* _camera = nullptr;
    StubCraft* _craft = nullptr;
};

TEST_F(MoveControllerTest, TheCameraCatchesUpWithAStillPlayerAtItsSpeedPlusOne) {
    StartBattle(EnumBattleType::Air);
    PlaceCraft(3);
    Frame();
    EXPECT_NEAR(RigX(), 0.05f, EPSILON); // (2 + 1) / 60
    // One frame short of arrival: 59 steps make 2.95 of the 3 units.
    Frame(58);
    EXPECT_NEAR(RigX(), 59 * 0.05f, EPSILON);
    Frame();
    // The sixtieth step lands on 3 itself, and the five frames after it show that the rig neither
    // overshoots nor swings back.
    EXPECT_FLOAT_EQ(RigX(), 3);
    Frame(5);
    const engine::Vector3 at = _rig->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 0); // the craft's y is not followed
    EXPECT_FLOAT_EQ(at.z, -100);
}

// The scene's own blocker stands left of the rig at the start of a level.
TEST_F(MoveControllerTest, ABlockerStopsTheFollowOnItsSideOnly) {
    struct Case {
        const char* name;
        float craftX;
        bool rightBlocker;
        float blockerZ;
        float expectedX;
    };
    // An expected 0 means the step was refused, and 0.05 means one full step was made. The fourth
    // case is held by the scene's blocker on the left, not by the added one. In the last case the
    // blocker's z of -200 is 100 units away from the rig's -100, and it no longer counts.
    const Case cases[] = {
        {"left, blocked by the scene's blocker", -3, false, 0, 0},
        {"right, away from the scene's blocker", 3, false, 0, 0.05f},
        {"right, blocked", 3, true, 0, 0},
        {"left, with a blocker on the right", -3, true, 0, 0},
        {"right, a blocker out of the depth range", 3, true, -200, 0.05f},
    };
    StartBattle(EnumBattleType::Air);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to x = 0, as a case that moved would otherwise hand its 0.05 to the next one.
        MoveController::ResetCamera();
        // The centre is 0.4 beyond the right edge of the view and the box reaches 0.5 to each
        // side, so its face lies 0.1 inside the view.
        engine::BoxCollider2D* right =
            c.rightBlocker ? AddBlocker({BattleScene::VIEW_WIDTH / 2 + 0.4f, 0, c.blockerZ}) : nullptr;
        PlaceCraft(c.craftX);
        Frame();
        EXPECT_NEAR(RigX(), c.expectedX, EPSILON);
        if (right)
            engine::SceneObject::DestroyImmediate(right->GetSceneObject());
    }
}

TEST_F(MoveControllerTest, HeldButtonsTurnTheCraftAndMoveItOnlyOnTheGround) {
    struct Case {
        const char* name;
        EnumBattleType type;
        bool left, right;
        std::vector<std::string> perFrame;
    };
    // The order within perFrame matters: the move comes before the turn, and the left button
    // before the right.
    const std::vector<Case> cases{
        {"air, left", EnumBattleType::Air, true, false, {"rotate left"}},
        {"ground, left", EnumBattleType::Ground, true, false, {"move left", "rotate left"}},
        {"ground, right", EnumBattleType::Ground, false, true, {"move right", "rotate right"}},
        {"ground, both: left first",
         EnumBattleType::Ground,
         true,
         true,
         {"move left", "rotate left", "move right", "rotate right"}},
        {"air, both", EnumBattleType::Air, true, true, {"rotate left", "rotate right"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle(c.type);
        _controller->SetPressLeft(c.left);
        _controller->SetPressRight(c.right);
        // True as soon as a button is down, before any frame has run.
        EXPECT_TRUE(_controller->IsRotating());
        _rigPlayer.requests.clear();
        Frame(2);
        // Two frames must give the same requests twice, which shows that a held button repeats and
        // does not fire just once.
        std::vector<std::string> twice = c.perFrame;
        twice.insert(twice.end(), c.perFrame.begin(), c.perFrame.end());
        EXPECT_EQ(_rigPlayer.requests, twice);
        MoveController::ResetPlayerMove();
        EXPECT_FALSE(_controller->IsRotating());
        // The level is cleared so that the next case can load one of its own battle type.
        GameControlModule::ClearLevel();
    }
}

TEST_F(MoveControllerTest, ButtonsDoNothingBeforeTheBattleOrDuringACutScene) {
    _controller->SetPressLeft(true);
    Frame(); // no level, no battle
    EXPECT_TRUE(_rigPlayer.requests.empty());

    StartBattle(EnumBattleType::Ground);
    // Pressed again, because loading the level released the button.
    _controller->SetPressLeft(true);
    _rigCutScenes.SetPlaying(true);
    Frame();
    EXPECT_TRUE(_rigPlayer.requests.empty()); // the player refuses input while it plays
    _rigCutScenes.SetPlaying(false);
    Frame();
    // The button was never let go, so the requests start again without a new press.
    EXPECT_EQ(_rigPlayer.requests, (std::vector<std::string>{"move left", "rotate left"}));

    // The end of the battle lets go of the buttons.
    GameControlModule::GameEnd(EnumGameResult::Win);
    EXPECT_FALSE(_controller->IsPressLeft());
}

TEST_F(MoveControllerTest, DuringACutSceneTheCameraStaysThenReturnsAtTheFollowSpeed) {
    StartBattle(EnumBattleType::Air);
    PlaceCraft(3);
    _rigCutScenes.SetPlaying(true);
    // The cut-scene moved the camera up.
    _rig->GetTransform().SetLocalPosition({0, 4, -100});
    Frame(30);
    EXPECT_FLOAT_EQ(RigX(), 0);
    EXPECT_FLOAT_EQ(_rig->GetTransform().LocalPosition().y, 4);

    _rigCutScenes.SetPlaying(false);
    Frame();
    // Straight back towards (3, 0, -100), 0.05 a frame.
    const engine::Vector3 at = _rig->GetTransform().LocalPosition();
    // The target is 3 to the right and 4 down, 5 units in all. One step of 0.05 therefore splits
    // into 0.03 in x and 0.04 in y.
    EXPECT_NEAR(engine::Vector3::Distance(at, {0, 4, -100}), 0.05f, EPSILON);
    EXPECT_NEAR(at.x, 0.03f, EPSILON);
    EXPECT_NEAR(at.y, 4 - 0.04f, EPSILON);
    Frame(99); // 5 units in 100 frames in all
    EXPECT_FLOAT_EQ(_rig->GetTransform().LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(_rig->GetTransform().LocalPosition().y, 0);
}

TEST_F(MoveControllerTest, AHurtShakesTheRigOnceWithAVibrationAndSettlesUnturned) {
    StartBattle(EnumBattleType::Air);
    // The count goes on from earlier shakes, so only the difference is compared.
    const int vibrations = engine::Device::VibrationCount();
    MoveController::ShakeCamera();
    EXPECT_EQ(engine::Device::VibrationCount(), vibrations + 1);
    bool turned = false;
    for (int i = 0; i < 10; ++i) {
        Frame();
        const engine::Quaternion q = _rig->GetTransform().LocalRotation();
        // Collected over ten frames, as a single frame of a shake may happen to show no turn.
        turned = turned || q.x != 0 || q.y != 0 || q.z != 0;
    }
    EXPECT_TRUE(turned);
    // Together 25 frames, about 0.42 s. The exact comparisons below demand that the rotation is
    // set back to the identity and not left close to it.
    Frame(15); // past 0.3 s
    const engine::Quaternion q = _rig->GetTransform().LocalRotation();
    EXPECT_EQ(q.x, 0);
    EXPECT_EQ(q.y, 0);
    EXPECT_EQ(q.z, 0);
    EXPECT_EQ(q.w, 1);
}

TEST_F(MoveControllerTest, ALostBattleGreysTheBattleCameraUntilTheRevive) {
    StartBattle(EnumBattleType::Air);
    EXPECT_EQ(engine::Camera::Main(), _camera);
    EXPECT_FLOAT_EQ(_camera->GreyScaleAmount(), 0);
    GameControlModule::GameEnd(EnumGameResult::Lose);
    // Grey at once, without a frame in between, and still so after the eight frames below.
    EXPECT_FLOAT_EQ(_camera->GreyScaleAmount(), 1);
    Frame(8);
    EXPECT_FLOAT_EQ(_camera->GreyScaleAmount(), 1);
    // The revive screen clears it as it revives the player.
    GreyedOutEffect::SetLuminosityAmount(0);
    GameControlModule::RevivePlayer();
    // One more frame after the revive shows that nothing turns the camera grey again.
    Frame();
    EXPECT_FLOAT_EQ(_camera->GreyScaleAmount(), 0);
}

TEST_F(MoveControllerTest, EveryLevelLoadPutsTheRigBack) {
    // The rig and a button are put out of place before the load, so the checks cannot pass just
    // because nothing had changed.
    _rig->GetTransform().SetLocalPosition({7, 2, -100});
    _controller->SetPressRight(true);
    StartBattle(EnumBattleType::Air);
    EXPECT_FALSE(_controller->IsPressRight());
    const engine::Vector3 at = _rig->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, 0);
    EXPECT_FLOAT_EQ(at.z, -100);
}

} // namespace
} // namespace battletest
