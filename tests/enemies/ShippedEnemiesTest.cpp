// The game's own enemy templates (content/Enemy, named by the rows of EnemyTemplate.json) as the
// waves instantiate them: each is the enemy kind its row needs, can be hit, and wears a skeleton
// that has every skin and animation its row asks for.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/control/BattleComponents.h"
#include "battle/skills/ISkillTarget.h"
#include "enemies/EnemyComponents.h"
#include "enemies/base/BossBase.h"
#include "enemies/building/BuildingEnemy.h"
#include "enemies/formations/GroupEnemy.h"
#include "enemies/formations/SiblingEnemy.h"
#include "enemies/normal/ChickenizedEnemy.h"
#include "enemies/normal/MedPackEnemy.h"
#include "enemies/normal/NormalEnemy.h"
#include "enemies/normal/TutorialEnemy.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFile.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/config/AnimationTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/ContentFileChecker.h"
#include "framework/config/EnemyTemplate.h"
#include "support/TempDir.h"

namespace {

// Both the application's content directory and the direct file reads below start from this path,
// so the templates, the config tables and the skeletons come from one tree.
const std::string CONTENT = std::string(GAME_SOURCE_DIR) + "/content";

// Which kind a row is, by its row's type: the spawner and the buffs count on the component.
bool IsKind(const EnemyTemplate& row, engine::SceneObject& object) {
    // Types 3 to 8 demand their own component, while the default accepts any BaseEnemy. A row with
    // a type not listed here therefore passes as soon as some enemy component is present.
    switch (row.EnemyType) {
    case 3:
        return object.GetComponent<MedPackEnemy>() != nullptr;
    case 4:
        return object.GetComponent<GroupEnemy>() != nullptr;
    case 5:
        return object.GetComponent<SiblingEnemy>() != nullptr;
    case 6:
        return object.GetComponent<BuildingEnemy>() != nullptr;
    case 7:
        return object.GetComponent<TutorialEnemy>() != nullptr;
    case 8:
        return object.GetComponent<ChickenizedEnemy>() != nullptr;
    default:
        return object.GetComponent<BaseEnemy>() != nullptr;
    }
}

class ShippedEnemiesTest : public ::testing::Test {
protected:
    // The application must be up before the asset store and physics are installed on it, and the
    // component types are registered before the test body parses templates that name them. A fatal
    // failure here makes gtest skip the test body.
    void SetUp() override {
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = (_data.Path() / "data").string();
        options.contentDir = CONTENT;
        app = std::make_unique<engine::Application>(options);
        ASSERT_TRUE(app->Init());
        engine::AssetStore::Install(*app); // the skeletons load by address
        engine::PhysicsWorld::Install(*app);
        ContentFileChecker::RegisterComponents();
        RegisterBattleComponents();
        RegisterEnemyComponents();
        // Both tables have to be parsed before the test runs, because it looks rows up through
        // static GetDataByKey calls that are given no table.
        for (auto [table, file] : {std::pair<BaseConfig*, const char*>{&_enemies, "EnemyTemplate"},
                                   std::pair<BaseConfig*, const char*>{&_animations, "AnimationTemplate"}}) {
            engine::Result<std::string> text = engine::ReadWholeFile(CONTENT + "/Config/" + file + ".json");
            ASSERT_TRUE(text) << text.Error().Text();
            ASSERT_TRUE(table->ParseJson(text.Value(), file));
        }
    }
    // Gives null for an unreadable file as well as for text that does not parse, so the caller
    // needs just one null check and prints the address itself.
    std::shared_ptr<engine::SkeletonData> Skeleton(const std::string& address) {
        engine::Result<std::string> text = engine::ReadWholeFile(CONTENT + "/" + address + ".skel.json");
        if (!text)
            return nullptr;
        auto data = engine::SkeletonJson::Read(text.Value(), address);
        return data ? data.Value() : nullptr;
    }

    std::unique_ptr<engine::Application> app;
    EnemyConfig _enemies;
    AnimationConfig _animations;

private:
    testsupport::TempDir _data{"shipped-enemies"};
};

// Walks the rows rather than the template files, so a template shared by two rows is checked
// against the demands of both. An ASSERT ends the whole walk, while an EXPECT lets the later rows
// run.
TEST_F(ShippedEnemiesTest, EveryMadeTemplateIsItsRowsKindHittableAndDressedForItsRows) {
    int checked = 0;
    for (const EnemyTemplate& row : _enemies.Rows()) {
        const std::string file = CONTENT + "/" + row.Address + ".json";
        if (!std::filesystem::exists(file))
            continue; // a boss still to come; the validator names it
        SCOPED_TRACE(row.ID);
        engine::Result<std::string> text = engine::ReadWholeFile(file);
        ASSERT_TRUE(text);
        auto parsed = engine::ObjectTemplate::Parse(text.Value(), row.Address + ".json");
        ASSERT_TRUE(parsed) << parsed.Error().Text();
        engine::SceneObject* object = parsed.Value()->Instantiate();
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(IsKind(row, *object));
        // Counted before the early exits below, so group rows and bosses made of parts add to the
        // total as well.
        ++checked;
        // A group row is checked through the row of its members and needs no collider or skeleton
        // of its own here. atoi reads up to the first non-digit, so "12,13" would look up 12, and
        // empty text looks up key 0.
        if (row.EnemyType == 4) {
            EXPECT_NE(EnemyConfig::GetDataByKey(std::atoi(row.SibingID.c_str())), nullptr)
                << "its member row";
            continue;
        }
        // A boss made of parts is hit through its parts: it has no body of its own.
        if (const auto* compound = dynamic_cast<const ISkillTarget*>(object->GetComponent<BaseEnemy>());
            compound && compound->SkillTargetKind() == EnumSkillTargetKind::Compound)
            continue;
        engine::SceneObject* hit = object->FindDeep("HitCollider");
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Layer(), engine::Physics2D::NameToLayer("HitCollider"));
        EXPECT_NE(hit->GetComponent<engine::Collider2D>(), nullptr);
        std::vector<engine::SkeletonAnimation*> skeletons;
        object->GetComponentsInChildren(skeletons, true);
        ASSERT_FALSE(skeletons.empty());
        // Only the first skeleton found is checked; further ones on the same object are not read.
        auto data = Skeleton(skeletons.front()->SkeletonAddress);
        ASSERT_NE(data, nullptr) << skeletons.front()->SkeletonAddress;
        if (row.DamageSkin) {
            EXPECT_NE(data->FindSkin("Damaged"), nullptr);
        }
        // A 0 means that the row names no animation. Otherwise the ID must lead to an animation
        // row, and that row's name must exist in the skeleton.
        for (int animation : {row.AnimationIdle, row.AnimationMove}) {
            if (animation == 0)
                continue;
            const AnimationTemplate* played = AnimationConfig::GetDataByKey(animation);
            ASSERT_NE(played, nullptr) << animation;
            EXPECT_NE(data->FindAnimation(played->AnimationName), nullptr) << played->AnimationName;
        }
        if (row.EnemyType != 6 && !object->GetComponent<BossBase>()) {
            // Hit rests the skeleton at 180 degrees about the vertical axis: the art is drawn for it.
            // Bosses mirror theirs their own way.
            const engine::Vector3 rest = skeletons.front()->GetTransform().LocalEulerAngles();
            // The absolute value accepts both 180 and -180, which are the same half turn.
            EXPECT_NEAR(std::fabs(rest.y), 180, 0.01f);
        }
    }
    // Rows without a template file are skipped silently, so a wrong content path would skip them
    // all and still pass. This lower bound makes that case fail.
    EXPECT_GE(checked, 15);
}

} // namespace
