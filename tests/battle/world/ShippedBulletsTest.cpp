// The game's own projectiles (rows of BulletTemplate.json and their templates under content/Bullet)
// flown by the projectile module: each row's template carries the flight component its kind
// needs and the colliders it tests with, and its projectile reaches and hits a target ahead.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/world/BombObject.h"
#include "battle/world/BounceObject.h"
#include "battle/world/BulletObject.h"
#include "engine/assets/ContentFile.h"
#include "tests/battle/world/BulletTestSupport.h"

namespace bullettest {
namespace {

const std::string CONTENT = std::string(GAME_SOURCE_DIR) + "/content";

// The kind each shipped row is made as.
const char* KindOf(int bulletID) {
    switch (bulletID) {
    case 40004:
    case 40016:
    case 40018:
    case 40104:
        return BombObject::TYPE;
    case 40005:
    case 40021:
        return BounceObject::TYPE;
    default:
        return BulletObject::TYPE;
    }
}

class ShippedBulletsTest : public BulletTest {
protected:
    // The row's template with only what flies and collides: pictures are not this test's matter.
    static std::string FlightParts(const std::string& text) {
        nlohmann::json node = nlohmann::json::parse(text);
        const auto strip = [](auto& self, nlohmann::json& n) -> void {
            if (n.contains("components")) {
                nlohmann::json kept = nlohmann::json::array();
                for (const nlohmann::json& component : n["components"]) {
                    const std::string type = component.value("type", "");
                    if (type.ends_with("Object") || type.ends_with("Collider2D"))
                        kept.push_back(component);
                }
                n["components"] = kept;
            }
            if (n.contains("children"))
                for (nlohmann::json& child : n["children"])
                    self(self, child);
        };
        strip(strip, node);
        return node.dump();
    }
};

TEST_F(ShippedBulletsTest, EveryRowFliesAsItsKindAndHitsWhatIsAhead) {
    engine::Result<std::string> table = engine::ReadWholeFile(CONTENT + "/Config/BulletTemplate.json");
    ASSERT_TRUE(table) << table.Error().Text();
    Table(_bulletRows, table.Value().c_str(), "BulletTemplate.json");
    StartBattle(EnumBattleType::Air);
    for (const BulletTemplate& row : _bulletRows->Rows()) {
        SCOPED_TRACE(std::to_string(row.ID) + " " + row.AssetAddress);
        const std::string file = row.AssetAddress + ".json";
        engine::Result<std::string> text = engine::ReadWholeFile(CONTENT + "/" + file);
        ASSERT_TRUE(text) << text.Error().Text();
        auto parsed = engine::ObjectTemplate::Parse(FlightParts(text.Value()), file);
        ASSERT_TRUE(parsed) << parsed.Error().Text();
        GameObjectPool::RegisterTemplate(row.AssetAddress, parsed.Value());

        // The enemies' projectiles fly at the player's craft (a tracing one turns towards it).
        const bool enemySide = row.ID >= 40100;
        TestRole* target = enemySide ? player : MakeRole("Target", {0, 0, 0}, EnumSideType::Enemy, 0.5f);
        target->GetTransform().SetPosition({0, 0, 0});
        target->Taken.clear();
        BaseFlyObject* bullet = Fire(row.ID, enemySide ? enemy : player, {-3, 0, 0});
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(bullet->RegisteredName(), KindOf(row.ID));
        ASSERT_NE(bullet->AttackCollider(), nullptr);
        if (auto* bomb = dynamic_cast<BombObject*>(bullet)) {
            EXPECT_NE(bomb->BombCollider(), nullptr);
        }
        for (int frame = 0; frame < 120 && target->Taken.empty(); ++frame)
            Frame();
        EXPECT_EQ(target->Taken.size(), 1u);
        GameControlModule::ClearLevel();
        if (target != player)
            engine::SceneObject::DestroyImmediate(target->GetSceneObject());
        StartBattle(EnumBattleType::Air);
    }
}

} // namespace
} // namespace bullettest
