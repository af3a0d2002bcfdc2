// The battle HUD in a real battle of the game, headless: what it shows follows the battle's
// messages, and its buttons, pressed by pointer events at their places on the screen (or by their
// keys on a desktop), drive the battle.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/BattleMessages.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/PlayerEntity.h"
#include "battle/roles/PlayerMessages.h"
#include "battle/world/EndWaveStartMessage.h"
#include "battle/world/MoveController.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LevelTemplate.h"
#include "framework/core/GameMessagePool.h"
#include "framework/ui/HideGameUIMessage.h"
#include "framework/ui/Localization.h"
#include "framework/ui/UIAtlasCache.h"
#include "screens/battle/GameControl.h"
#include "screens/battle/GameSkillItem.h"
#include "screens/setting/SettingUI.h"
#include "tests/screens/GameUITestSupport.h"

namespace {

using hudtest::HudGame;

// The two levels differ in what the tests rely on: 1001 shows an end-wave marker and its move
// buttons turn the craft, 1002 shows building tags and its move buttons drive the craft along x.
constexpr int AIR_LEVEL = 1001;
constexpr int GROUND_LEVEL = 1002;

// A test calls Start before anything else, since game() dereferences _game and view is null until
// then. A test that loops over levels calls Start once per case and gets a whole new game each
// time.
class GameUITest : public ::testing::Test {
protected:
    // A fresh game in the level's battle (the one before it goes first).
    void Start(int level) {
        // The old game is destroyed before the next is built. Assigning make_unique alone would
        // construct the new one first, and two games would then share the global instances. The
        // view goes first because it points into the old game.
        view = nullptr;
        _game.reset();
        _game = std::make_unique<HudGame>();
        ASSERT_TRUE(game().Initialized());
        ASSERT_TRUE(game().StartBattle(level));
        game().Step(HudGame::PAGE_LOAD_FRAMES);
        view = HudGame::View();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(HudGame::Hud()->State(), EnumUIState::Showing);
    }
    // Takes a message from the pool, fills it and dispatches it. The tests read the HUD straight
    // after this call with no frame between, so the handler has to finish its work inside
    // DispatchMsg.
    static void SendProgress(float finish, float total) {
        auto* msg = GameMessagePool::Get<LevelProgressUpdateMessage>();
        msg->Assemble(finish, total);
        GameControlModule::DispatchMsg(msg);
    }
    // The total comes first: SendBossHP(200, 150) is a boss with 150 of 200 left, a fill of 0.75.
    static void SendBossHP(int total, int current) {
        auto* msg = GameMessagePool::Get<BossHPChangedMessage>();
        msg->Assemble(total, current);
        GameControlModule::DispatchMsg(msg);
    }
    // How the player's craft stands: its place and its turn.
    static engine::Vector3 CraftPlace() { return PlayerModule::GetPlayerEntity()->GetTransform().Position(); }
    // The ship under the craft turns, carrying the legs.
    static float CraftTurn() {
        // Gives 0 when there is no PlayerEntity or no ship, so a test that waits for a turn fails
        // on its comparison instead of reading through null.
        auto* player = dynamic_cast<PlayerEntity*>(PlayerModule::GetPlayerEntity());
        return player && player->SpaceShip() ? player->SpaceShip()->GetTransform().LocalEulerAngles().z : 0;
    }
    static float AnchoredX(engine::SceneObject* object) {
        return object->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    }
    // The argument picks the side, not the expected answer: Held(false) asks whether the right
    // side is pressed. It reads the move rig rather than the button, so it shows that the press
    // reached the battle. No rig counts as not pressed.
    static bool Held(bool left) {
        const MoveController* rig = MoveController::Instance();
        return rig && (left ? rig->IsPressLeft() : rig->IsPressRight());
    }

    HudGame& game() { return *_game; }

    // Borrowed from the running game and valid only as long as _game lives; Start fetches it anew.
    GameView* view = nullptr;

private:
    std::unique_ptr<HudGame> _game;
};

TEST_F(GameUITest, TheProgressBarAndItsFollowerTrackTheLevelsProgress) {
    Start(AIR_LEVEL);
    // Besides plain fractions, 6 of 4 has to stop at a full bar and a total of 0 has to give an
    // empty one. The cases run in one battle, so the bar must also go down, as from 0.75 to 0.
    const struct {
        float finish, total, fill;
    } cases[] = {{3, 4, 0.75f}, {0, 4, 0}, {1, 8, 0.125f}, {6, 4, 1}, {2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.finish) + " of " + std::to_string(c.total));
        SendProgress(c.finish, c.total);
        EXPECT_FLOAT_EQ(view->ProgressFill(), c.fill);
        // The follower stands 5 units past the end of the fill: at 3 of 4 on a width of 600 that
        // is 455, and on an empty bar 5.
        EXPECT_FLOAT_EQ(view->Follower()->AnchoredPosition().x, view->OriginalWidth() * c.fill + 5);
    }
    // Pins the width that the marker test below writes as a plain 600 in its own sums.
    EXPECT_FLOAT_EQ(view->OriginalWidth(), 600);
}

TEST_F(GameUITest, TheBossBarStandsOnlyWhileABossLives) {
    Start(AIR_LEVEL);
    // The bar is judged by ActiveInHierarchy, so it also counts as hidden when only a parent is
    // switched off.
    engine::SceneObject* bossBar = view->BossGroup()->GetSceneObject();
    EXPECT_FALSE(bossBar->ActiveInHierarchy()) << "no boss at the start";
    // A huge-wave end wave on this level: the warning says so and the progress bar pulses; no boss bar.
    UIModule::DispatchMsg(GameMessagePool::Get<EndWaveStartMessage>());
    EXPECT_TRUE(view->Warning()->ActiveSelf());
    EXPECT_EQ(view->WarningText()->GetText(), Localization::GetLocalizedContent("HugeWave"));
    EXPECT_FALSE(bossBar->ActiveInHierarchy());
    // Four seconds are 240 frames, one second more than the warning's three.
    game().Step(HudGame::FRAMES_PER_SECOND * 4);
    EXPECT_FALSE(view->Warning()->ActiveSelf()) << "the warning goes after 3 s";

    SendBossHP(200, 150);
    EXPECT_TRUE(bossBar->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(view->BossHPFill(), 0.75f);
    // Unlike the level's follower, this one has no offset: it stands exactly at the end of the
    // fill.
    EXPECT_FLOAT_EQ(view->BossFollower()->AnchoredPosition().x, view->BossWidth() * 0.75f);
    // The bars take time to change places, so their heights are read only after 180 frames and
    // with a small tolerance.
    game().Step(HudGame::FRAMES_PER_SECOND * 3);
    // The bars swapped places: the boss bar stands where the progress bar stood.
    EXPECT_NEAR(view->BossGroup()->AnchoredPosition().y, GameView::PROGRESS_Y, 0.01);
    EXPECT_NEAR(view->ProgressGroup()->AnchoredPosition().y, GameView::PROGRESS_Y + 131, 0.01);

    // Zero health hides the bar within the dispatch itself, while the progress bar needs the
    // frames below to travel back.
    SendBossHP(200, 0);
    EXPECT_FALSE(bossBar->ActiveInHierarchy()) << "the boss fell";
    game().Step(HudGame::FRAMES_PER_SECOND * 2);
    EXPECT_NEAR(view->ProgressGroup()->AnchoredPosition().y, GameView::PROGRESS_Y, 0.01);
}

// Compares the button with PlayerModule's own cool-down progress for skill 0, which runs down to 0
// as the skill becomes ready.
TEST_F(GameUITest, ASkillButtonsFillFollowsItsCoolDownUntilItIsReadyAgain) {
    Start(AIR_LEVEL);
    GameSkillItem* skill = view->SkillItem(0);
    ASSERT_NE(skill, nullptr);
    engine::SceneObject* button = skill->GetSceneObject();
    ASSERT_TRUE(button->ActiveInHierarchy());
    // The fill is 0 from the start, but that alone doesn't show that the skill can be used. The
    // wait below therefore asks PlayerModule, and only then is the button clicked.
    EXPECT_FLOAT_EQ(skill->CoolDownFill(), 0);
    // The skill's first charge.
    ASSERT_TRUE(game().StepUntil([] { return PlayerModule::GetPlayerSkillCoolDownProgress(0) <= 0; },
                                 60 * HudGame::FRAMES_PER_SECOND));
    game().Click(button);
    EXPECT_TRUE(skill->IsCooling());
    EXPECT_TRUE(button->Find("Black")->ActiveSelf());
    EXPECT_TRUE(button->Find("Line2")->ActiveSelf());
    EXPECT_FALSE(button->Find("Line")->ActiveSelf());
    // Starts above a full fill of 1, so the first frame passes the check that the fill never
    // rises.
    float last = 2;
    int frames = 0;
    // The limit of 3600 frames ends the loop if the cool-down never does; the IsCooling check
    // after the loop then fails instead of the test hanging.
    while (skill->IsCooling() && frames++ < 60 * HudGame::FRAMES_PER_SECOND) {
        const float fill = skill->CoolDownFill();
        // The module's progress may drop below 0 on the last frame, while the fill stops at 0,
        // hence the max.
        EXPECT_FLOAT_EQ(fill, std::max(PlayerModule::GetPlayerSkillCoolDownProgress(0), 0.0f));
        EXPECT_LE(fill, last);
        last = fill;
        game().Step();
    }
    EXPECT_GT(frames, HudGame::FRAMES_PER_SECOND) << "a cool-down of some seconds";
    EXPECT_FALSE(skill->IsCooling());
    EXPECT_FLOAT_EQ(skill->CoolDownFill(), 0);
    EXPECT_FALSE(button->Find("Black")->ActiveSelf());
    EXPECT_TRUE(button->Find("Line")->ActiveSelf());
    EXPECT_EQ(button->GetComponent<engine::ClipAnimator>()->CurrentState(), GameSkillItem::READY_STATE);
}

// In the air a move button turns the craft; on the ground it drives it along.
TEST_F(GameUITest, HoldingAMoveButtonMovesTheCraftAndLettingGoStopsIt) {
    const struct {
        int level;
        bool left;
    } cases[] = {{AIR_LEVEL, true}, {AIR_LEVEL, false}, {GROUND_LEVEL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.left ? " left" : " right"));
        // Each case needs its own game, because the level changes and the craft should start from
        // an untouched state.
        Start(c.level);
        engine::SceneObject* button = c.left ? view->BtnLeft() : view->BtnRight();
        const bool air = c.level == AIR_LEVEL;
        // One number stands for the craft's motion in both kinds of level: the ship's z angle in
        // the air, the x position on the ground. The rest of the loop needs no second branch.
        auto state = [air] { return air ? CraftTurn() : CraftPlace().x; };
        const float before = state();
        game().PointerDown(button);
        EXPECT_TRUE(Held(c.left));
        game().Step(30);
        const float moved = state();
        EXPECT_GT(std::fabs(moved - before), 0.01f);
        game().PointerUp(button);
        EXPECT_FALSE(Held(c.left));
        // The craft gets 5 frames to come to rest before its state is taken as settled. The half
        // second after that may change it by no more than 0.0001.
        game().Step(5);
        const float settled = state();
        game().Step(30);
        EXPECT_NEAR(state(), settled, 1e-4f) << "the craft stops when the button is let go";
    }
}

// A press belongs to the button only while the pointer stays over it: leaving lets go at once,
// before the finger lifts.
TEST_F(GameUITest, APointerThatSlidesOffAMoveButtonLetsGoOfIt) {
    Start(AIR_LEVEL);
    engine::SceneObject* button = view->BtnLeft();
    game().PointerDown(button);
    ASSERT_TRUE(Held(true));
    // Still on the button: still held.
    game().PointerMove(HudGame::ScreenPlace(button) + engine::Vector2{5, 5});
    EXPECT_TRUE(Held(true));
    game().PointerMove({engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f});
    EXPECT_FALSE(Held(true));
    // The pointer lifts over the pause button, though its press began on the left button. A click
    // needs both on the same object, so the battle must not pause.
    game().PointerUp(view->BtnPause());
    EXPECT_FALSE(Held(true));
    EXPECT_FALSE(GameControlModule::IsBattlePaused()) << "lifting elsewhere clicks nothing";
}

TEST_F(GameUITest, TheArrowAndLetterKeysPressTheMoveButtons) {
    Start(AIR_LEVEL);
    const struct {
        int key;
        bool left;
    } cases[] = {{SDLK_LEFT, true}, {SDLK_a, true}, {SDLK_RIGHT, false}, {SDLK_d, false}};
    // Fetched after Start because each game installs its own Input; a pointer kept over another
    // Start would belong to the old game.
    engine::Input* input = engine::Input::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const float before = CraftTurn();
        input->InjectKeyDown(c.key);
        // An injected key takes effect in the next frame. The pointer helpers step that frame
        // themselves, but keys need this explicit Step.
        game().Step();
        EXPECT_TRUE(Held(c.left));
        game().Step(30);
        EXPECT_GT(std::fabs(CraftTurn() - before), 0.01f);
        input->InjectKeyUp(c.key);
        game().Step();
        EXPECT_FALSE(Held(c.left));
        const float settled = CraftTurn();
        game().Step(20);
        EXPECT_NEAR(CraftTurn(), settled, 1e-4f);
    }
    // A key and a finger on one button: it is held until both let go.
    game().PointerDown(view->BtnLeft());
    // The finger already holds the button when the key comes down and goes up again. A plain
    // pressed flag would be cleared by the key-up, so this shows that the two holds are kept
    // apart.
    input->InjectKeyDown(SDLK_LEFT);
    game().Step();
    input->InjectKeyUp(SDLK_LEFT);
    game().Step();
    EXPECT_TRUE(Held(true));
    game().PointerUp(view->BtnLeft());
    EXPECT_FALSE(Held(true));
}

TEST_F(GameUITest, ACutSceneHidesTheButtonsAndLetsGoOfThem) {
    Start(AIR_LEVEL);
    game().PointerDown(view->BtnRight());
    // Held(false) asks for the right side, the one just pressed.
    ASSERT_TRUE(Held(false));
    auto* start = GameMessagePool::Get<HideGameUIMessage>();
    // True hides the buttons and false, sent further down, brings them back. Both take effect
    // within the dispatch, as the checks run without a frame between.
    start->Asssmble(true);
    UIModule::DispatchMsg(start);
    EXPECT_FALSE(view->IsMiddleShown());
    EXPECT_FALSE(Held(false));
    engine::Input::Instance()->InjectKeyDown(SDLK_LEFT);
    game().Step();
    EXPECT_FALSE(Held(true)) << "a hidden button has no key either";
    engine::Input::Instance()->InjectKeyUp(SDLK_LEFT);
    auto* end = GameMessagePool::Get<HideGameUIMessage>();
    end->Asssmble(false);
    UIModule::DispatchMsg(end);
    EXPECT_TRUE(view->IsMiddleShown());
}

TEST_F(GameUITest, AHitShowsTheHealthLeftAndFlashesRedForAMoment) {
    Start(AIR_LEVEL);
    EXPECT_EQ(view->HealthText()->GetText(), "X" + std::to_string(PlayerModule::PlayerHealthLimit()));
    // The text shows the health given in the message and subtracts nothing: health 3 with damage 1
    // reads X3. Only positive damage flashes; 0 and a negative amount change the number alone.
    const struct {
        int health, damage;
        bool flash;
    } cases[] = {{3, 1, true}, {5, 0, false}, {4, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        auto* msg = GameMessagePool::Get<PlayerGetHitMessage>();
        msg->Assemble(c.health, c.damage);
        PlayerModule::DispatchMsg(msg);
        EXPECT_EQ(view->HealthText()->GetText(), "X" + std::to_string(c.health));
        EXPECT_EQ(view->Hurt()->ActiveSelf(), c.flash);
        // One second is enough for the flash to end, so the next case begins with it off.
        game().Step(HudGame::FRAMES_PER_SECOND);
        EXPECT_FALSE(view->Hurt()->ActiveSelf());
    }
}

TEST_F(GameUITest, PauseFreezesTheBattleAndResumeGoesOn) {
    Start(AIR_LEVEL);
    game().Step(10);
    game().Click(view->BtnPause());
    EXPECT_TRUE(GameControlModule::IsBattlePaused());
    // Time and place are noted right after the pause click and have to stay exactly the same,
    // however many frames pass.
    const double pausedAt = GameControlModule::BattleTime();
    const engine::Vector3 craftAt = CraftPlace();
    game().Step(HudGame::PAGE_LOAD_FRAMES);
    EXPECT_EQ(UIModule::GetUI<SettingUI>()->State(), EnumUIState::Showing);
    // The move key is held for a second of frames during the pause. It is released, with a frame
    // to deliver the release, before the battle resumes, so no held key carries over.
    engine::Input::Instance()->InjectKeyDown(SDLK_LEFT);
    game().Step(60);
    engine::Input::Instance()->InjectKeyUp(SDLK_LEFT);
    game().Step();
    EXPECT_DOUBLE_EQ(GameControlModule::BattleTime(), pausedAt);
    EXPECT_EQ(CraftPlace().x, craftAt.x);
    // What the settings screen does when it closes in a battle.
    GameControlModule::ResumeGame();
    game().Step(30);
    EXPECT_FALSE(GameControlModule::IsBattlePaused());
    // 30 frames at 60 a second are 0.5 s of battle; the tolerance of 0.02 s is a little more than
    // one frame.
    EXPECT_NEAR(GameControlModule::BattleTime(), pausedAt + 0.5, 0.02);
}

TEST_F(GameUITest, TheLevelTitleAndTheMarkersFollowTheLevel) {
    const struct {
        int level;
        bool air;
    } cases[] = {{AIR_LEVEL, true}, {GROUND_LEVEL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Start(c.level);
        // The title names the saved level, as the level-loading page does.
        EXPECT_EQ(view->LevelText()->GetText(),
                  "Level 1-" + std::to_string(GameControlModule::GetCurrenLevel() % 10));
        EXPECT_EQ(view->EndWaveMarker()->ActiveSelf(), c.air);
        // The tags share a parent, and that is what an air level hides, so the check looks at the
        // parent and not at the tag.
        EXPECT_EQ(view->BuildingTag(0)->Parent()->ActiveSelf(), !c.air);
        if (c.air) {
            // Progress from 0 to 1 maps onto a 600-wide track centred on 0: 0 gives -300, 0.5
            // gives 0 and 1 gives 300.
            const float x = SpawnEnemyModule::GetEndWaveProgress() * 600 - 300;
            EXPECT_NEAR(AnchoredX(view->EndWaveMarker()), x, 0.01);
            continue;
        }
        // The buildings at their places along the track, then the finish; the other tags hidden.
        const std::vector<float> buildings = SpawnEnemyModule::GetBuildingWavePositionX();
        const LevelTemplate* row = LevelConfig::GetDataByKey(GameControlModule::GetCurrenLevel());
        ASSERT_NE(row, nullptr);
        const int count = static_cast<int>(buildings.size());
        // The tag after the last building marks the finish, so the checks below use tags 0 to
        // count. At least one building is needed for them to mean anything.
        ASSERT_GE(count, 1);
        ASSERT_LE(count, 4);
        for (int i = 0; i < GameView::BUILDING_TAG_COUNT; ++i) {
            SCOPED_TRACE(i);
            // With 2 buildings, tags 0 and 1 mark them, tag 2 marks the finish, and the tags from
            // 3 on are hidden.
            EXPECT_EQ(view->BuildingTag(i)->ActiveSelf(), i <= count);
            if (i < count) {
                // A building halfway to the finish point stands at 0.5 * 600 - 298.8 = 1.2. The
                // finish tag is checked apart, at 300.
                EXPECT_NEAR(AnchoredX(view->BuildingTag(i)),
                            buildings[static_cast<size_t>(i)] / row->FinishPointPosition * 600 - 298.8f,
                            0.01);
            }
        }
        EXPECT_NEAR(AnchoredX(view->BuildingTag(count)), 300, 0.01);
        // Tags turn in the order buildings fall; more falls than tags turn nothing more.
        const auto destroyed = UIAtlasCache::GetSprite(UIAtlasCache::AtlasType::Game, "Game_icon_city2");
        // Without this check, a sprite that failed to load would equal the null sprite of an unset
        // tag, and the comparison at the end would pass for nothing.
        ASSERT_NE(destroyed, nullptr);
        // Two more falls than there are tags: the counter goes on counting, while the tag index
        // must stay within its range.
        for (int fallen = 1; fallen <= GameView::BUILDING_TAG_COUNT + 2; ++fallen) {
            GameControlModule::DispatchMsg(GameMessagePool::Get<BuildingDestroyMessage>());
            EXPECT_EQ(HudGame::Hud()->Control()->DestroyedBuilding(), fallen);
        }
        for (int i = 0; i < GameView::BUILDING_TAG_COUNT; ++i)
            EXPECT_EQ(view->BuildingTag(i)->GetComponent<engine::Image>()->GetSprite(), destroyed) << i;
    }
}

} // namespace
