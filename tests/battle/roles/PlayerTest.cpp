// The player's craft in a loaded level: its entrance, its hits, its moves and turns, its revive, and
// the player module's purchases, through battle control's own level load and engine frames.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buffs/BuffContainer.h"
#include "battle/control/BattleMessages.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerEntity.h"
#include "battle/roles/PlayerMessages.h"
#include "battle/roles/PlayerModule.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/HPBuyingTemplate.h"
#include "framework/core/GameCommon.h"
#include "framework/core/GameTrack.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "tests/battle/control/BattleControlTestSupport.h"

namespace battletest {
namespace {

// Ties the test level together: Load uses it as the saved progress, as the ID of the level row and
// in the name of the level file.
constexpr int LEVEL = 9001;
// Written to the save in SetUp, and the base of the health numbers expected below.
constexpr int HEALTH = 3;
constexpr int SHIELD_BUFF = 8101;

// Listens for the player's messages and keeps what they said in the order of arrival. The handlers
// copy the values out, so no message pointer is held after the call.
struct PlayerEvents {
    int entrances = 0;
    std::vector<std::pair<int, int>> hits; // health, damage
    std::vector<std::pair<float, float>> progress;
    void OnEnter(PlayerEnterCompleteMessage*) { ++entrances; }
    void OnHit(PlayerGetHitMessage* msg) { hits.emplace_back(msg->CurrentHP, msg->DamagePoint); }
    void OnProgress(LevelProgressUpdateMessage* msg) { progress.emplace_back(msg->FinishTarget, msg->TotalTarget); }
};

// The real player module and entity on a craft of the test's own: a body collider, a turning ship,
// a health limit of 3, and the revive's and a shield's buff rows.
class PlayerTest : public BattleControlTest {
protected:
    // The base goes first because the application used on the next line comes from it. The
    // listeners and hooks added here stay in place for the whole test.
    void SetUp() override {
        BattleControlTest::SetUp();
        engine::TweenManager::Install(*_app); // the entrance and the hurt flash
        // The single ShootPoint under the ship is the one the entrance test counts, and the
        // circle's radius of 0.5 matters for the distance to the wall in the move test.
        WriteContent("Role/Craft.prefab.json", R"({"name": "Craft",
          "components": [{"type": "CircleCollider2D", "radius": 0.5}, {"type": "PlayerEntity"}, {"type": "PlayerCollider"}],
          "children": [{"name": "SpaceShip", "children": [{"name": "SpaceShipComponent",
                        "children": [{"name": "ShootPoint", "position": [0, 0.75, 0]}]}]}]})");
        // Durations are in milliseconds: 3000 is the 3 s of protection after a revive.
        ASSERT_TRUE(_buffRows.ParseJson(R"([{"ID": 8001, "BuffType": 101, "Duration": 3000},
                                            {"ID": 8101, "BuffType": 16, "Duration": 0}])",
                                        "BuffTemplate"));
        // The only purchase row. It serves the step from a limit of 3, and with none for the step
        // from 4 the limit can be raised just once.
        ASSERT_TRUE(_hpRows.ParseJson(R"([{"ID": 3999, "Cost": 300}])", "HpBuyingTemplate"));
        // Saved before the player module starts, so the module meets the limit of 3 from the
        // beginning.
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::PLAYER_HEALTH, HEALTH);
        _player.InitModule();
        engine::SceneObject::Create("Modules")->AddComponent<ModuleTicker>()->Modules = {&_control, &_player};
        GameControlModule::AddMsgListener<PlayerEnterCompleteMessage>(&_events, &PlayerEvents::OnEnter);
        GameControlModule::AddMsgListener<LevelProgressUpdateMessage>(&_events, &PlayerEvents::OnProgress);
        PlayerModule::AddMsgListener<PlayerGetHitMessage>(&_events, &PlayerEvents::OnHit);
        // Starts from the hooks of the flow and replaces just the three that deal with currency,
        // so the others keep working as before.
        BattleFlowHooks hooks = _flow.Hooks();
        // Whatever is not Coin counts as diamonds, here and in the hook that changes the balance.
        hooks.GetCurrencyValue = [this](CurrencyDefine currency) {
            return currency == CurrencyDefine::Coin ? _coins : _diamonds;
        };
        hooks.ModCurrency = [this](CurrencyDefine currency, int change) {
            (currency == CurrencyDefine::Coin ? _coins : _diamonds) += change;
        };
        // Only records the request and keeps the callback. No currency moves until a test adds the
        // coins and calls it, which lets the test look at the state in between.
        hooks.OpenExchange = [this](int diamonds, int coins, std::function<void()> onExchanged) {
            _exchange = {diamonds, coins};
            _onExchanged = std::move(onExchanged);
        };
        GameControlModule::SetFlowHooks(std::move(hooks));
    }
    // Undoes SetUp in reverse. The listeners must go while _events still exists, since they were
    // registered with its address, and the player module stops before the base takes its own parts
    // down.
    void TearDown() override {
        GameControlModule::RemoveMsgListener<PlayerEnterCompleteMessage>(&_events, &PlayerEvents::OnEnter);
        GameControlModule::RemoveMsgListener<LevelProgressUpdateMessage>(&_events, &PlayerEvents::OnProgress);
        PlayerModule::RemoveMsgListener<PlayerGetHitMessage>(&_events, &PlayerEvents::OnHit);
        _player.DeinitModule();
        BattleControlTest::TearDown();
    }

    // Prepares the save, the level row and the level file before entering, since the load depends
    // on them. The finish is the position on the row that ground progress is measured against.
    PlayerEntity* Load(EnumBattleType type, float finish = 100) {
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, LEVEL);
        EXPECT_TRUE(_levels.ParseJson("[{\"ID\": " + std::to_string(LEVEL) +
                                          ", \"FinishPointPosition\": " + std::to_string(finish) + "}]",
                                      "LevelTemplate"));
        // A battle layer of the wanted type with the count 0, so no waves disturb the player.
        WriteContent("LevelData/" + std::to_string(LEVEL) + ".json",
                     R"({"B_Lay": {"B_Ty": )" + std::to_string(static_cast<int>(type)) + R"(, "E_Cou": 0}})");
        EnterAndLoad(LEVEL);
        EXPECT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Complete);
        // Gives null if there is no player or it is of another class, so each test checks the
        // pointer first.
        return dynamic_cast<PlayerEntity*>(PlayerModule::GetPlayerEntity());
    }
    static int Health(const PlayerEntity& player) { return player.PropertyInfo()->HealthPoint(); }
    // Damage without a caster. The second argument is the same for any damage, so only the first
    // decides how much health is lost.
    static DamageResult Hit(int damage) { return DamageResult::DamageOverTime(damage, HEALTH); }
    // Battle time runs only while the battle runs.
    void Seconds(float seconds) { Frame(static_cast<int>(seconds * 60 + 0.5f)); }

    BuffConfig _buffRows;
    HpBuyingConfig _hpRows;
    PlayerEvents _events;
    // The balances behind the currency hooks; tests set them directly.
    int _coins = 0;
    int _diamonds = 0;
    // Stays at -1, -1 until an exchange is asked for.
    std::pair<int, int> _exchange{-1, -1};
    // Empty until an exchange is asked for, so a test must check it before calling it.
    std::function<void()> _onExchanged;
};

TEST_F(PlayerTest, TheCraftWaitsLeftThenFliesInOverThreeSecondsAndStartsTheBattleOnce) {
    PlayerEntity* player = Load(EnumBattleType::Ground);
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->GetTransform().LocalPosition().x, PlayerModule::START_X);
    EXPECT_FLOAT_EQ(player->GetTransform().LocalPosition().y, PlayerModule::GROUND_Y);
    EXPECT_EQ(Health(*player), HEALTH);
    ASSERT_EQ(player->GetShootPoint().size(), 1u);

    PlayerModule::PlayerEnterAnimation();
    // Three seconds are 180 frames at 60 a second. This stops one frame short, when the craft must
    // still be left of its goal at x 0.
    Frame(179);
    EXPECT_EQ(_events.entrances, 0);
    EXPECT_FALSE(GameControlModule::IsGameStarted());
    EXPECT_LT(player->GetTransform().Position().x, 0);
    // The ship turns clockwise while it flies in.
    EXPECT_NE(player->SpaceShip()->GetTransform().LocalEulerAngles().z, 0);
    // Frame 180 completes the flight: the message, the start of the battle and the final position
    // all come with it.
    Frame(1);
    EXPECT_EQ(_events.entrances, 1);
    EXPECT_TRUE(GameControlModule::IsGameStarted());
    EXPECT_FLOAT_EQ(player->GetTransform().Position().x, 0);
    // Two more seconds show that the end of the entrance is not told again.
    Frame(120);
    EXPECT_EQ(_events.entrances, 1);
}

TEST_F(PlayerTest, HitsCountOnceWithinTheGraceTimeAndNotUnderImmortalOrShield) {
    PlayerEntity* player = Load(EnumBattleType::Air);
    ASSERT_NE(player, nullptr);
    // Starts the battle directly, without the entrance flight.
    GameControlModule::StartBattle();

    player->GetDamage(Hit(1));
    Seconds(0.5f);
    player->GetDamage(Hit(1)); // inside the grace time
    EXPECT_EQ(Health(*player), HEALTH - 1);
    // A pause does not use the grace time up.
    GameControlModule::PauseGame();
    // If the pause counted, 2.5 s would have passed since the first hit and the next one would
    // hurt.
    Seconds(2);
    GameControlModule::ResumeGame();
    player->GetDamage(Hit(1));
    EXPECT_EQ(Health(*player), HEALTH - 1);
    // Adds up to 0.5 + 0.6 = 1.1 s of running battle, which is past the grace time.
    Seconds(0.6f);
    player->GetDamage(Hit(1)); // 1.1 s of battle after the first
    EXPECT_EQ(Health(*player), HEALTH - 2);
    // Ignored hits send no message: four hits were made and two are told, each with the health
    // left and the damage.
    EXPECT_EQ(_events.hits, (std::vector<std::pair<int, int>>{{2, 1}, {1, 1}}));

    // The shield takes one hit and is gone; immortality takes them all.
    Seconds(1.1f);
    player->AddOnBuff(SHIELD_BUFF);
    ASSERT_TRUE(player->ContainsBuffOfType(EnumBuffType::FragileProtection));
    // The wait above put this hit outside the grace time, so only the shield can have stopped it.
    player->GetDamage(Hit(1));
    EXPECT_EQ(Health(*player), HEALTH - 2);
    EXPECT_FALSE(player->ContainsBuffOfType(EnumBuffType::FragileProtection));
    player->AddOnBuff(PlayerEntity::REVIVE_BUFF_ID); // for its row's 3 s
    // These hits land 1.1 s and 2.2 s after the buff began, inside its 3 s and too far apart for
    // the grace time to explain them. Each would be deadly with 1 health left.
    for (int i = 0; i < 2; ++i) {
        Seconds(1.1f);
        player->GetDamage(Hit(5));
    }
    EXPECT_EQ(Health(*player), HEALTH - 2);
    EXPECT_EQ(GameControlModule::GetGameResult(), EnumGameResult::Undefined);
    // Now 3.3 s have passed since the buff was added, so it has run out and the last health point
    // goes.
    Seconds(1.1f);
    player->GetDamage(Hit(1));
    EXPECT_EQ(Health(*player), HEALTH - 3);
}

TEST_F(PlayerTest, TheLastHealthLostEndsTheBattleAsALossAndAReviveRestoresItUnderProtection) {
    PlayerEntity* player = Load(EnumBattleType::Air);
    ASSERT_NE(player, nullptr);
    GameControlModule::StartBattle();
    player->GetDamage(Hit(HEALTH));
    EXPECT_TRUE(player->IsDead());
    // The battle stops at once, while the result is looked at only after some more frames.
    EXPECT_FALSE(GameControlModule::IsGameStarted());
    Frame(10);
    EXPECT_EQ(GameControlModule::GetGameResult(), EnumGameResult::Lose);

    PlayerModule::RevivePlayer();
    EXPECT_EQ(Health(*player), HEALTH);
    EXPECT_TRUE(player->ContainsBuffOfType(EnumBuffType::Immortal));
    // A revive is told through the hit message too, with full health and a damage of 0, so a
    // listener must not take every such message for a loss.
    EXPECT_EQ(_events.hits.back(), std::make_pair(HEALTH, 0));
}

TEST_F(PlayerTest, AMoveBlockerStopsMovesTowardItOnly) {
    PlayerEntity* player = Load(EnumBattleType::Ground);
    ASSERT_NE(player, nullptr);
    GameControlModule::StartBattle();
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    wall->SetLayer(engine::Physics2D::NameToLayer(PlayerEntity::MOVE_BLOCKER_LAYER));
    // The wall is 1 wide and centred 0.9 to the right, so its near edge is 0.4 from the craft's
    // centre, within the collider's radius of 0.5.
    wall->GetTransform().SetPosition(player->GetTransform().Position() + engine::Vector3{0.9f, 0, 0});
    wall->AddComponent<engine::BoxCollider2D>()->SetSize({1, 4});
    Frame();

    const float start = player->GetTransform().Position().x;
    PlayerModule::ControlPlayerMove(EnumPlayerMove::MoveToRight);
    EXPECT_FLOAT_EQ(player->GetTransform().Position().x, start);
    PlayerModule::ControlPlayerMove(EnumPlayerMove::MoveToLeft);
    // Away from the wall the craft moves by exactly one frame's step, so touching the blocker does
    // not hold it in place.
    EXPECT_FLOAT_EQ(player->GetTransform().Position().x, start - GameCommon::MoveSpeedPerFrame(2));
}

TEST_F(PlayerTest, GroundProgressIsToldInStepsOfMoreThanATenthOfAThirdAndEveryMoveAtTheFinish) {
    PlayerEntity* player = Load(EnumBattleType::Ground, 1.0f);
    ASSERT_NE(player, nullptr);
    // The entrance is not played here, so the craft is put at x 0 by hand.
    player->GetTransform().SetPosition({0, PlayerModule::GROUND_Y, 0});
    GameControlModule::StartBattle();
    // Places the craft and then makes one move, so the position that counts is x plus or minus one
    // step, not x itself.
    auto moveTo = [&](float x, EnumPlayerMove direction) {
        player->GetTransform().SetPosition({x, PlayerModule::GROUND_Y, 0});
        PlayerModule::ControlPlayerMove(direction);
    };
    const float step = GameCommon::MoveSpeedPerFrame(2);
    moveTo(0.25f, EnumPlayerMove::MoveToRight); // 0.283: not past 0.3 yet
    EXPECT_TRUE(_events.progress.empty());
    moveTo(0.3f, EnumPlayerMove::MoveToRight); // 0.333
    ASSERT_EQ(_events.progress.size(), 1u);
    // The message carries the position after the move, 0.3 + 0.033, and the finish from the level
    // row as the total.
    EXPECT_FLOAT_EQ(_events.progress[0].first, 0.3f + step);
    EXPECT_FLOAT_EQ(_events.progress[0].second, 1.0f);
    // Ends at about 0.467, which is further than the last told 0.333, yet a move to the left
    // before the finish is not reported.
    moveTo(0.5f, EnumPlayerMove::MoveToLeft); // back: nothing
    EXPECT_EQ(_events.progress.size(), 1u);
    moveTo(1.0f, EnumPlayerMove::MoveToRight);
    // Ends at about 1.067, still beyond the finish at 1, so even this move to the left is told.
    // With the move before it that makes three messages.
    moveTo(1.1f, EnumPlayerMove::MoveToLeft); // at the finish every move is told
    EXPECT_EQ(_events.progress.size(), 3u);
}

TEST_F(PlayerTest, AHealthLimitIsBoughtWithCoinsOrThroughTheExchangeWhenShort) {
    _coins = 250;
    EXPECT_TRUE(PlayerModule::CanPlayerHealthLimitIncrease());
    EXPECT_EQ(PlayerModule::GetHpLimitIncreaseCost(), 300);
    // False means not bought yet: being short of coins opens the exchange instead and leaves the
    // limit alone.
    EXPECT_FALSE(PlayerModule::BuyingHPLimit());
    // Only the missing part is exchanged: 300 - 250 = 50 coins, at the diamond price worked out
    // for 50.
    EXPECT_EQ(_exchange, std::make_pair(GameCommon::CalculateCurrencyExchangeValue(50), 50));
    EXPECT_EQ(PlayerModule::PlayerHealthLimit(), HEALTH);
    ASSERT_TRUE(_onExchanged);
    _coins += 50; // what the exchange brought
    // The callback finishes the purchase by itself, without another call to buy: 250 + 50 - 300
    // leaves 0.
    _onExchanged();
    EXPECT_EQ(_coins, 0);
    EXPECT_EQ(PlayerModule::PlayerHealthLimit(), HEALTH + 1);
    EXPECT_EQ(ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::PLAYER_HEALTH, 0), HEALTH + 1);
    // No row for the next step.
    EXPECT_FALSE(PlayerModule::CanPlayerHealthLimitIncrease());
    EXPECT_EQ(PlayerModule::GetHpLimitIncreaseCost(), PlayerModule::NO_HP_BUYING_COST);
    // Plenty of coins do not help when there is no row; the purchase is refused and nothing is
    // spent.
    _coins = 1000;
    EXPECT_FALSE(PlayerModule::BuyingHPLimit());
    EXPECT_EQ(_coins, 1000);
}

TEST_F(PlayerTest, ALockedRoleCannotBeChosenAndUnlockingSpendsItsDiamonds) {
    ASSERT_TRUE(_roles.ParseJson(R"([{"ID": 2, "Cost": 80}])", "RoleTemplate"));
    // Choosing a locked role is ignored without an error, and the role stays 1.
    PlayerModule::SwitchRole(2);
    EXPECT_EQ(PlayerModule::PlayerRoleID(), 1);
    _diamonds = 50;
    PlayerModule::UnlockRole(2); // short: nothing
    EXPECT_FALSE(PlayerModule::IsRoleUnlocked(2));
    _diamonds = 100;
    PlayerModule::UnlockRole(2);
    EXPECT_TRUE(PlayerModule::IsRoleUnlocked(2));
    // The cost of 80 comes from the role row: 100 - 80 = 20.
    EXPECT_EQ(_diamonds, 20);
    PlayerModule::UnlockRole(2); // once only
    EXPECT_EQ(_diamonds, 20);
    PlayerModule::SwitchRole(2);
    EXPECT_EQ(PlayerModule::PlayerRoleID(), 2);
    // The choice is written to the save as well as held in the module.
    EXPECT_EQ(ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::PLAYER_ROLEID, 0), 2);
}

TEST_F(PlayerTest, HurtAndDeathOfAHitWithoutCasterAreReportedWithoutOne) {
    std::vector<std::string> events;
    // Set before the level loads, so anything reported during the load would appear in the list
    // too.
    GameTrack::SetHook([&](std::string_view name, std::initializer_list<GameTrack::Param> params) {
        // Builds an owned string, because the name and the parameters are only views that need not
        // outlive the call.
        std::string line(name);
        for (const GameTrack::Param& param : params)
            line += " " + std::string(param.Key) + "=" + std::get<std::string>(param.Value);
        events.push_back(line);
    });
    PlayerEntity* player = Load(EnumBattleType::Air);
    ASSERT_NE(player, nullptr);
    GameControlModule::StartBattle();
    player->GetDamage(DamageResult::DamageOverTime(HEALTH, HEALTH)); // a burn has no caster
    // Cleared because the hook refers to the local list, which ends with this test.
    GameTrack::SetHook({});
    // Compares the whole list: one deadly hit reports the hurt first and the death second, and
    // nothing else.
    EXPECT_EQ(events, (std::vector<std::string>{"PlayTime_Hurt enemy_id=none hurt_wave=none",
                                                "PlayTime_Dead enemy_id=none hurt_wave=none"}));
}

TEST(PlayerLegs, ArmedLegsStandEvenlyAroundTheShipFromMinusNinety) {
    // The angles follow -90 + i * 360 / count. For 3 legs the step is 120, giving -90, 30 and 150;
    // for 4 it is 90, and the last leg stands at 180 and not at -180.
    const struct {
        int count;
        std::vector<float> angles;
    } cases[] = {{1, {-90}}, {2, {-90, 90}}, {3, {-90, 30, 150}}, {4, {-90, 0, 90, 180}}};
    for (const auto& c : cases)
        for (int i = 0; i < c.count; ++i)
            EXPECT_FLOAT_EQ(PlayerEntity::LegAngle(i, c.count), c.angles[static_cast<std::size_t>(i)]) << c.count;
}

} // namespace
} // namespace battletest
