#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/screens/SettlementTestSupport.h"

namespace settlementtest {
namespace {

constexpr const char* PAGE = "RevivePage";
constexpr const char* WATCH = "Content/Middle/BtnAD";
constexpr const char* GIVE_UP = "Content/Middle/BtnCancel";

class ReviveTest : public AfterBattleTest {
protected:
    // A first loss of the level, which offers the revive.
    void LoseOnce() {
        // The loss needs a few frames before the page stands. The assert makes sure that the tests
        // start from a visible offer.
        EndBattle(EnumGameResult::Lose, {{CurrencyDefine::Coin, 30}});
        Frame(3);
        ASSERT_EQ(RevivePage(), EnumUIState::Showing);
    }
    // A page that doesn't exist reads as NotLoaded, so the tests can compare states without a null
    // check.
    static EnumUIState RevivePage() {
        const ReviveUI* page = UIModule::GetUI<ReviveUI>();
        return page ? page->State() : EnumUIState::NotLoaded;
    }
};

TEST_F(ReviveTest, AFirstLossOffersTheReviveWithTheRolesSadPicture) {
    LoseOnce();
    EXPECT_TRUE(flow.empty()) << "no settlement while the offer stands";
    EXPECT_FALSE(GameControlModule::IsGameStarted());
    Frame(2); // the role atlas arrives
    engine::SceneObject* picture = PageObject(PAGE, "Content/Middle/ImgFailed");
    ASSERT_NE(picture, nullptr);
    const auto* image = picture->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // Checked apart from the comparison below, which two missing sprites would also pass.
    EXPECT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite(), UIAtlasCache::GetSprite(UIAtlasCache::AtlasType::Role, "Role_failed_1"));
}

// The watched advert brings the player back into the same battle; the second loss of the level
// goes to the settlement without a second offer.
TEST_F(ReviveTest, AWatchedAdvertRevivesOnceAndTheSecondLossGoesToTheSettlement) {
    LoseOnce();
    // The picture is fully grey while the offer stands; the revive has to bring it back to 0.
    ASSERT_FLOAT_EQ(GreyedOutEffect::LuminosityAmount(), 1);
    Click(PAGE, WATCH);
    EXPECT_EQ(adverts.placements, std::vector<std::string>{"revive"});
    EXPECT_TRUE(GameControlModule::IsGameStarted()) << "the battle goes on";
    EXPECT_FLOAT_EQ(GreyedOutEffect::LuminosityAmount(), 0);
    EXPECT_EQ(RevivePage(), EnumUIState::Closed);
    EXPECT_EQ(Statuses("level_retry", "retry_status"), std::vector<std::string>{"YES"});
    EXPECT_TRUE(flow.empty());

    // The second loss calls GameEnd directly, because LoseOnce would insist on an offer that must
    // not come again.
    GameControlModule::GameEnd(EnumGameResult::Lose);
    Frame(JUDGE_FRAMES);
    EXPECT_EQ(flow, std::vector<std::string>{"settlement"});
    EXPECT_EQ(RevivePage(), EnumUIState::Closed) << "one revive a level";
}

TEST_F(ReviveTest, GivingUpGoesToTheSettlementAndALateAdvertRewardRevivesNothing) {
    LoseOnce();
    // With Later, the advert gives no answer until Grant is called, which leaves time to give up
    // in between.
    adverts.answer = Adverts::Answer::Later;
    Click(PAGE, WATCH);
    EXPECT_EQ(RevivePage(), EnumUIState::Showing) << "the offer stands while the advert plays";
    Click(PAGE, GIVE_UP);
    EXPECT_TRUE(GameStateModule::IsState<SettlementState>());
    EXPECT_EQ(RevivePage(), EnumUIState::Closed);
    EXPECT_EQ(Statuses("level_retry", "retry_status"), std::vector<std::string>{"NO"});
    // The reward arrives after the player gave up. The battle must stay ended, and the single NO
    // must not be joined by a YES.
    adverts.Grant();
    EXPECT_FALSE(GameControlModule::IsGameStarted());
    EXPECT_EQ(Statuses("level_retry", "retry_status"), std::vector<std::string>{"NO"});
}

TEST_F(ReviveTest, AnAdvertClosedEarlyLeavesTheOfferAsItWas) {
    LoseOnce();
    adverts.answer = Adverts::Answer::ClosedEarly;
    Click(PAGE, WATCH);
    EXPECT_EQ(RevivePage(), EnumUIState::Showing);
    EXPECT_FALSE(GameControlModule::IsGameStarted());
    // Neither YES nor NO is reported, because the player hasn't decided yet.
    EXPECT_TRUE(Statuses("level_retry", "retry_status").empty());
    // The buttons still answer.
    adverts.answer = Adverts::Answer::Watched;
    Click(PAGE, WATCH);
    EXPECT_TRUE(GameControlModule::IsGameStarted());
}

// Without an advert service nothing is shown and nothing changes.
TEST_F(ReviveTest, WithoutAnAdvertServiceTheOfferStays) {
    LoseOnce();
    // The hook is emptied only after the loss, so the offer is already showing when the click
    // finds nothing to play the advert.
    RewardedAdvert::SetShowHook({});
    Click(PAGE, WATCH);
    EXPECT_EQ(RevivePage(), EnumUIState::Showing);
    EXPECT_FALSE(GameControlModule::IsGameStarted());
}

} // namespace
} // namespace settlementtest
