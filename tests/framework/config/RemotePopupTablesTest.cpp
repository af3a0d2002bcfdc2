/*
 * Checks that remote popup values take effect as a pair or not at all. The fixture fills the two
 * local tables; lookups through RemotePopupTables answer from the remote pair while it is in force
 * and from the local pair otherwise. Which pair is in force is static state that outlives a test,
 * so the fixture clears it at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/PopupParamTemplate.h"
#include "framework/config/RemotePopupTables.h"
#include "framework/config/RemoteTemplate.h"
#include "support/LogCapture.h"

namespace {

// The good remote values differ from the local rows (8004 against 8001,8006 and 90 against 60), so
// a lookup shows which table answered.
constexpr const char* GOOD_CHANCES = R"([{"ChanceID": 1, "Status": 1, "Allowed": "8004"}])";
constexpr const char* GOOD_PARAMS = R"([{"ID": "IVCDs", "Param01": 90}])";

class RemotePopupTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            _chances.ParseJson(R"([{"ChanceID": 1, "Status": 1, "Allowed": "8001,8006"}])", "c").Ok());
        ASSERT_TRUE(_params.ParseJson(R"([{"ID": "IVCDs", "Param01": 60}])", "p").Ok());
    }
    // Without this a remote pair would still be in force when the next test starts, and the first
    // test expects none.
    void TearDown() override { RemotePopupTables::Clear(); }

    // The static lookups of the local classes find the rows of these members, so they have to live
    // as long as the test.
    LocalPopupConfig _chances;
    LocalPopupParamConfig _params;
};

TEST_F(RemotePopupTablesTest, GoodRemoteValuesReplaceTheLocalRows) {
    EXPECT_FALSE(RemotePopupTables::InForce());
    EXPECT_EQ(RemotePopupConfig::GetDataByKey(1), nullptr); // no remote table before the values arrive
    EXPECT_EQ(RemotePopupTables::GetChance(1)->Allowed, "8001,8006");

    ASSERT_TRUE(RemotePopupTables::Apply(GOOD_CHANCES, GOOD_PARAMS));
    EXPECT_TRUE(RemotePopupTables::InForce());
    EXPECT_EQ(RemotePopupTables::GetChance(1)->Allowed, "8004");
    EXPECT_EQ(RemotePopupTables::GetParam("IVCDs")->Param01, 90);
    // The local rows stay untouched behind the remote ones, ready for a fall back.
    EXPECT_EQ(LocalPopupConfig::GetDataByKey(1)->Allowed, "8001,8006");

    // A second arrival starts from fresh tables.
    ASSERT_TRUE(RemotePopupTables::Apply(R"([{"ChanceID": 2, "Status": 0}])", "[]"));
    EXPECT_EQ(RemotePopupConfig::GetDataByKey(1), nullptr);
    EXPECT_NE(RemotePopupConfig::GetDataByKey(2), nullptr);
    // An empty array is a valid table. The choice between remote and local is made for the pair
    // and not for each row, so a key missing from the remote table gives null although the local
    // one has it.
    EXPECT_EQ(RemotePopupTables::GetParam("IVCDs"), nullptr);
}

struct BadRemote {
    // Becomes part of the test name, so it must be unique and hold no blanks or punctuation.
    const char* Name;
    const char* Chances;
    const char* Params;
    const char* Logged;
};

class RemotePopupBadValueTest : public RemotePopupTablesTest,
                                public ::testing::WithParamInterface<BadRemote> {};

TEST_P(RemotePopupBadValueTest, KeepsTheLocalTablesInForceAndLogsWhy) {
    const BadRemote& bad = GetParam();
    ASSERT_TRUE(RemotePopupTables::Apply(GOOD_CHANCES, GOOD_PARAMS)); // an earlier arrival is dropped too
    testsupport::ExpectErrors log({"the local popup tables stay in force", bad.Logged});
    EXPECT_FALSE(RemotePopupTables::Apply(bad.Chances, bad.Params));
    EXPECT_FALSE(RemotePopupTables::InForce());
    // One bad value drops both tables: in the NotAnArray case the chances are good, yet chance 1
    // reads 8001,8006 again.
    EXPECT_EQ(RemotePopupConfig::Instance(), nullptr);
    EXPECT_EQ(RemotePopupTables::GetChance(1)->Allowed, "8001,8006");
    EXPECT_EQ(RemotePopupTables::GetParam("IVCDs")->Param01, 60);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "the local popup tables stay in force"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, bad.Logged)) << bad.Logged;
}

// Each case pairs one bad value with a good one, and the bad one is sometimes the chances and
// sometimes the params, so a failure on either side is covered.
INSTANTIATE_TEST_SUITE_P(
    BadValues, RemotePopupBadValueTest,
    ::testing::Values(
        BadRemote{"NotJson", "[{", GOOD_PARAMS, "Remote value Popup_Chance: not valid JSON"},
        BadRemote{"NotAnArray", GOOD_CHANCES, R"({"IVCDs": 5})",
                  "Remote value Popup_Param: expected a JSON array of rows, found object"},
        BadRemote{"WrongType", R"([{"ChanceID": 1, "Status": "on"}])", GOOD_PARAMS,
                  "Remote value Popup_Chance: row 0 (key 1): field \"Status\": expected a number"},
        BadRemote{
            "DuplicateKey", GOOD_CHANCES, R"([{"ID": "A"}, {"ID": "A"}])",
            "Remote value Popup_Param: row 1 (key A): field \"ID\": duplicate key, first used in row 0"},
        BadRemote{"Empty", "", GOOD_PARAMS, "Popup_Chance unusable"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RemotePopupTablesTest, SetSvrValueIsAllOrNothing) {
    EXPECT_FALSE(RemotePopupConfig::SetSvrValue(GOOD_CHANCES)); // no instance yet
    RemotePopupConfig remote;
    {
        // The block gives this capture its own scope, so its warning count covers a single call.
        testsupport::ExpectErrors log({"Remote value Popup_Chance: row 1: field \"ChanceID\": expected a number"});
        // Row 0 is fine and row 1 is not. The count of 0 below shows that row 0 was not kept
        // either.
        EXPECT_FALSE(RemotePopupConfig::SetSvrValue(R"([{"ChanceID": 3}, {"ChanceID": "x"}])"));
        EXPECT_EQ(log.Warnings(), 1u);
    }
    EXPECT_EQ(RemotePopupConfig::Count(), 0);
    testsupport::LogCapture log;
    EXPECT_FALSE(RemotePopupConfig::SetSvrValue(""));
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, "Remote value Popup_Chance is empty"));
    EXPECT_TRUE(RemotePopupConfig::SetSvrValue(GOOD_CHANCES));
    EXPECT_EQ(RemotePopupConfig::Count(), 1);
    {
        // the same key again does not fit
        testsupport::ExpectErrors again({"Remote value Popup_Chance: row 0: key 1 is already in the table"});
        // A second value does not replace the rows of the first, so key 1 clashes with the row
        // already there and the table keeps its single row.
        EXPECT_FALSE(RemotePopupConfig::SetSvrValue(GOOD_CHANCES));
        EXPECT_EQ(again.Warnings(), 1u);
    }
    EXPECT_EQ(RemotePopupConfig::Count(), 1);
}

} // namespace
