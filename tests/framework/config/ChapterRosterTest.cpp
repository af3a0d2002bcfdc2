// The normal enemies of chapters 2 to 10 as the tables ship them: every chapter brings its own
// air, ground and building kinds, each a variant of a chapter-1 kind (ids C101.. over 1101..)
// that behaves the same way, hurts no more, and grows harder chapter by chapter.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/config/ConfigLoader.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/LocalizationTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "tests/framework/config/ConfigTestSupport.h"

namespace {

// Both ends are inclusive, since the loops run with <=. Chapter 1 stays out because its kinds are
// what the others are measured against.
constexpr int FIRST_CHAPTER = 2;
constexpr int LAST_CHAPTER = 10;

class ChapterRosterTest : public ::testing::Test {
protected:
    // Runs before each test on a new fixture, so the tests share no loaded rows. A failed ASSERT
    // here makes gtest skip the test body, which therefore may rely on all three tables being
    // loaded.
    void SetUp() override {
        for (BaseConfig* table : std::vector<BaseConfig*>{&enemies, &skills, &names}) {
            auto loaded = ConfigLoader::LoadFromContent(*table, ConfigContentFolder::RealContentDir());
            ASSERT_TRUE(loaded.Ok()) << loaded.Error().Text();
        }
    }
    // The variant of a chapter-1 kind in a chapter, by the id rule; null when it has none.
    const EnemyTemplate* Variant(int chapter, int firstChapterId) const {
        // Swaps the thousands digit and keeps the rest: for chapter 3 and kind 1204, 3 * 1000 +
        // 204 gives 3204.
        return enemies.Find(chapter * 1000 + firstChapterId % 1000);
    }

    // Detached tables don't become the shared instance, so the tests read them through the objects
    // and not through the static lookups.
    EnemyConfig enemies{EnumConfigInstance::Detached};
    SkillConfig skills{EnumConfigInstance::Detached};
    LocalizationConfig names{EnumConfigInstance::Detached};
};

TEST_F(ChapterRosterTest, EveryChapterHasAirGroundAndBuildingKindsOfItsOwn) {
    struct Band {
        int hundreds; // C1xx air, C2xx ground, C6xx buildings
        int atLeast;
    };
    for (int chapter = FIRST_CHAPTER; chapter <= LAST_CHAPTER; ++chapter) {
        SCOPED_TRACE(chapter);
        for (Band band : {Band{1, 3}, Band{2, 2}, Band{6, 1}}) {
            int found = 0;
            // Splits the id by digits: 3204 is chapter 3, hundreds 2, number 4, and counts for the
            // second band. Ids ending in 00 don't count as a kind.
            for (const EnemyTemplate& row : enemies.Rows())
                if (row.ID / 1000 == chapter && row.ID % 1000 / 100 == band.hundreds && row.ID % 100 != 0)
                    ++found;
            EXPECT_GE(found, band.atLeast) << "kinds C" << band.hundreds << "xx";
        }
    }
}

TEST_F(ChapterRosterTest, VariantsBehaveLikeTheirKindHurtTheSameAndGrowHarder) {
    int variants = 0;
    for (const EnemyTemplate& base : enemies.Rows()) {
        // Keeps chapter-1 rows up to hundreds 6: 1601 is checked, 1701 is passed over.
        if (base.ID / 1000 != 1 || base.ID % 1000 / 100 > 6)
            continue;
        // Growth is measured from the last chapter that has the variant. If chapter 3 lacks it,
        // chapter 4 is compared with chapter 2.
        const EnemyTemplate* previous = &base;
        for (int chapter = FIRST_CHAPTER; chapter <= LAST_CHAPTER; ++chapter) {
            const EnemyTemplate* row = Variant(chapter, base.ID);
            if (!row)
                continue;
            SCOPED_TRACE(row->ID);
            ++variants;
            EXPECT_EQ(row->EnemyType, base.EnemyType);
            EXPECT_EQ(row->MoveType, base.MoveType);
            EXPECT_EQ(row->ATK, base.ATK) << "a hit costs the player the same in every chapter";
            EXPECT_EQ(row->DeathBuff, base.DeathBuff) << "a runner still carries its loot";
            // Health must rise strictly with each variant, while speed may stay level.
            EXPECT_GT(row->HP, previous->HP);
            EXPECT_GE(row->SPD, previous->SPD);
            EXPECT_NE(row->Address, base.Address) << "a look of its own";
            EXPECT_EQ(row->Skill != 0, base.Skill != 0);
            if (row->Skill != 0) {
                const SkillTemplate* skill = skills.Find(row->Skill);
                const SkillTemplate* before = skills.Find(previous->Skill);
                ASSERT_NE(skill, nullptr);
                ASSERT_NE(before, nullptr);
                EXPECT_LE(skill->CoolDown, before->CoolDown);
            }
            const LocalizationTemplate* name = names.Find(row->NameID);
            ASSERT_NE(name, nullptr) << row->NameID;
            for (const std::string* text : {&name->TEXT_CH, &name->TEXT_EN, &name->TEXT_TRCH, &name->TEXT_KR,
                                            &name->TEXT_JP, &name->TEXT_IND})
                EXPECT_FALSE(text->empty()) << row->NameID;
            previous = row;
        }
    }
    // Without this the test would pass when no id matched and nothing had been compared.
    EXPECT_GT(variants, 0);
}

} // namespace
