/*
 * Builds objects with 2D colliders from JSON templates and checks the resulting components. Both
 * tests parse a text, instantiate it and read the colliders back from the object. The first also
 * runs an overlap query to show that the colliders are registered with physics, and the second
 * shows that bad field values are logged without stopping the object from being made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "support/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Physics2D.h"

namespace {

using engine::Collider2D;
using engine::ContactFilter2D;
using engine::Physics2D;

class ColliderTemplateTest : public PhysicsFixture {};

TEST_F(ColliderTemplateTest, CollidersComeFromTemplates) {
    const std::string text = R"({
      "name": "Bullet", "layer": 0,
      "children": [
        {"name": "AttackCollider", "layer": 12, "position": [0.5, 0],
         "components": [{"type": "CircleCollider2D", "radius": 0.25, "offset": [0.5, 0], "isTrigger": true}]},
        {"name": "Body", "layer": 10,
         "components": [
           {"type": "BoxCollider2D", "size": [2, 1]},
           {"type": "CapsuleCollider2D", "size": [1, 3], "direction": "Horizontal"},
           {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}]}
      ]})";
    auto tpl = engine::ObjectTemplate::Parse(text, "Bullet.json");
    ASSERT_TRUE(tpl) << tpl.Error().Text();
    engine::SceneObject* root = (*tpl)->Instantiate();
    ASSERT_NE(root, nullptr);
    // One circle on AttackCollider and three shapes on Body.
    EXPECT_EQ(Physics().ColliderCount(), 4);

    auto* attack = root->Find("AttackCollider")->GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(attack->IsTrigger());
    EXPECT_EQ(attack->Layer(), 12);
    // Node position 0.5 plus collider offset 0.5; the width below is twice the radius of 0.25.
    EXPECT_NEAR(attack->GetBounds().Center().x, 1.0f, 1e-5);
    EXPECT_NEAR(attack->GetBounds().Size().x, 0.5f, 1e-5);
    auto* capsule = root->Find("Body")->GetComponent<engine::CapsuleCollider2D>();
    EXPECT_EQ(capsule->Direction(), engine::EnumCapsuleDirection::Horizontal);
    // The extent along x is 3, although the template's size has 1 for x.
    EXPECT_NEAR(capsule->GetBounds().Size().x, 3, 1e-5);
    EXPECT_EQ(root->Find("Body")->GetComponent<engine::PolygonCollider2D>()->Points().size(), 3u);

    std::vector<Collider2D*> found;
    // The circle covers x from 0.75 to 1.25 around y = 0 and so meets all three Body shapes. The
    // mask holds only layer 10, which leaves out the circle's own layer 12.
    Physics2D::OverlapCollider(*attack, ContactFilter2D::ForMask(1u << 10), found);
    EXPECT_EQ(found.size(), 3u);
}

TEST_F(ColliderTemplateTest, BadFieldsAreLoggedWithFileNodeAndField) {
    // Must exist before the template is used, so that it captures the errors.
    testsupport::ExpectErrors expect({"Enemy.json"});
    const std::string text = R"({"name": "Enemy", "components": [
        {"type": "CircleCollider2D", "radius": "big"},
        {"type": "CapsuleCollider2D", "direction": "Sideways"},
        {"type": "PolygonCollider2D", "points": [[0, 0], [1]]}]})";
    auto tpl = engine::ObjectTemplate::Parse(text, "Enemy.json");
    ASSERT_TRUE(tpl) << tpl.Error().Text();
    engine::SceneObject* root = (*tpl)->Instantiate();
    ASSERT_NE(root, nullptr);
    // One error for each bad component: a failure in one does not keep the others from being read.
    ASSERT_EQ(expect.Errors(), 3u);
    for (const char* field : {"\"radius\"", "\"direction\"", "\"points\""})
        EXPECT_TRUE(expect.HasError({"Enemy.json", field})) << field;
    // The fields keep their defaults.
    EXPECT_FLOAT_EQ(root->GetComponent<engine::CircleCollider2D>()->Radius(), 0.5f);
}

} // namespace
