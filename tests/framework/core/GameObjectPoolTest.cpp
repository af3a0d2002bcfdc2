/*
 * Exercises the scene object pool: GetObject makes a copy of the template registered for an
 * address or hands back a parked object, and the pool's ReleaseObject resets an object and hangs
 * it under the parking object. The components implement IRecycleGObject, which gives access to
 * their scene object, their reset and their disposal. The fixture keeps a world and a pool alive
 * for the static calls, and registers the template only after the component type and the pool
 * module have been set up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/core/GameObjectPool.h"
#include "framework/core/LogModule.h"
#include "support/LogCapture.h"

namespace {

// Counts the calls of Shot::ReleaseObject, which tells disposing of an object apart from merely
// forgetting it.
int g_disposed = 0;

class Shot : public engine::Component, public IRecycleGObject {
public:
    GAME_TYPE_KEY(Shot);
    int Hits = 0;
    engine::SceneObject* GetGameObject() override { return GetSceneObject(); }
    // Called when the object is parked, not when it is handed out again: Hits is already 0 right
    // after the release.
    void ResetToDefault() override { Hits = 0; }
    // Shares its name with GameObjectPool::ReleaseObject but has the opposite effect: that one
    // parks the object for reuse, this one destroys it.
    void ReleaseObject() override {
        ++g_disposed;
        engine::SceneObject::Destroy(GetSceneObject());
    }
};

// Absent from the Shot template, so asking for a Spark at that address is the case of a missing
// component.
class Spark : public engine::Component, public IRecycleGObject {
public:
    GAME_TYPE_KEY(Spark);
    engine::SceneObject* GetGameObject() override { return GetSceneObject(); }
    void ResetToDefault() override {}
    void ReleaseObject() override {}
};

class GameObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_disposed = 0;
        // The template names the component type "Shot", so the type is registered before the
        // template is parsed.
        engine::ComponentRegistry::Register<Shot>();
        auto shot = engine::ObjectTemplate::Parse(R"({"name": "Shot", "components": [{"type": "Shot"}]})",
                                                  "Bullet/Shot.json");
        // A failed parse ends SetUp here, before the result is dereferenced below.
        ASSERT_TRUE(shot) << shot.Error().Text();
        pool.InitModule();
        GameObjectPool::RegisterTemplate("Bullet/Shot", *shot);
    }
    // Declared before the pool, so the world is built first and outlives it.
    engine::World world;
    GameObjectPool pool;
};

TEST_F(GameObjectPoolTest, ANewAddressGivesAFreshCopyAndAParkedOneComesBackInactive) {
    ASSERT_NE(GameObjectPool::ParkingObject(), nullptr);
    EXPECT_EQ(GameObjectPool::ParkingObject()->Name(), "Pool");
    Shot* shot = GameObjectPool::GetObject<Shot>("Bullet/Shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(GameObjectPool::HasQueue("Bullet/Shot"));
    EXPECT_EQ(shot->AssetName(), "Bullet/Shot");
    EXPECT_TRUE(shot->GetSceneObject()->ActiveSelf());

    shot->Hits = 3;
    GameObjectPool::ReleaseObject(shot);
    EXPECT_EQ(shot->Hits, 0);
    EXPECT_EQ(shot->GetSceneObject()->Parent(), GameObjectPool::ParkingObject());
    EXPECT_FALSE(shot->GetSceneObject()->ActiveSelf());

    Shot* again = GameObjectPool::GetObject<Shot>("Bullet/Shot");
    EXPECT_EQ(again, shot);
    // A reused object is still inactive, while a fresh copy starts active. Callers that need it
    // active must switch it on themselves.
    EXPECT_FALSE(again->GetSceneObject()->ActiveSelf());
}

TEST_F(GameObjectPoolTest, ParkingTwiceDoesNotHandTheObjectOutTwice) {
    Shot* shot = GameObjectPool::GetObject<Shot>("Bullet/Shot");
    GameObjectPool::ReleaseObject(shot);
    {
        testsupport::ExpectErrors log({"GameObjectPool: \"Bullet/Shot\" is already parked"});
        GameObjectPool::ReleaseObject(shot);
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "already parked"));
    }
    // Still one entry; with two, both calls below would return the same object.
    EXPECT_EQ(GameObjectPool::ParkedCount("Bullet/Shot"), 1u);
    Shot* first = GameObjectPool::GetObject<Shot>("Bullet/Shot");
    Shot* second = GameObjectPool::GetObject<Shot>("Bullet/Shot");
    EXPECT_EQ(first, shot);
    EXPECT_NE(second, shot);
}

TEST_F(GameObjectPoolTest, ClearPoolDisposesOfParkedObjectsAndClearOnlyForgetsThem) {
    Shot* a = GameObjectPool::GetObject<Shot>("Bullet/Shot");
    Shot* b = GameObjectPool::GetObject<Shot>("Bullet/Shot");
    GameObjectPool::ReleaseObject(a);
    GameObjectPool::ReleaseObject(b);
    GameObjectPool::ClearPool();
    EXPECT_EQ(g_disposed, 2);
    EXPECT_FALSE(GameObjectPool::HasQueue("Bullet/Shot"));
    world.RunDestroys();

    Shot* c = GameObjectPool::GetObject<Shot>("Bullet/Shot");
    GameObjectPool::ReleaseObject(c);
    GameObjectPool::Clear();
    // Still 2 from the ClearPool above: Clear drops the queue without calling ReleaseObject on c,
    // which stays under the parking object.
    EXPECT_EQ(g_disposed, 2);
    EXPECT_FALSE(GameObjectPool::HasQueue("Bullet/Shot"));
    EXPECT_EQ(c->GetSceneObject()->Parent(), GameObjectPool::ParkingObject());
    // Forgotten, it can be parked again.
    GameObjectPool::ReleaseObject(c);
    EXPECT_EQ(GameObjectPool::ParkedCount("Bullet/Shot"), 1u);
}

TEST_F(GameObjectPoolTest, AnObjectDestroyedWhileParkedIsSkipped) {
    Shot* a = GameObjectPool::GetObject<Shot>("Bullet/Shot");
    Shot* b = GameObjectPool::GetObject<Shot>("Bullet/Shot");
    GameObjectPool::ReleaseObject(a);
    GameObjectPool::ReleaseObject(b);
    // Destroys the object directly, without telling the pool, so the pool has to notice by itself
    // that a parked entry is dead.
    engine::SceneObject::DestroyImmediate(a->GetSceneObject());
    EXPECT_EQ(GameObjectPool::GetObject<Shot>("Bullet/Shot"), b);
}

TEST_F(GameObjectPoolTest, AnUnloadedAddressOrAMissingComponentYieldsNothing) {
    testsupport::ExpectErrors log({"GameObjectPool: no loaded asset for \"Bullet/Missing\"",
                                   "GameObjectPool: \"Bullet/Shot\" has no Spark"});
    EXPECT_EQ(GameObjectPool::GetObject<Shot>("Bullet/Missing"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Bullet/Missing"));
    // This address does have a template, so the failure comes from the component lookup and not
    // from loading.
    EXPECT_EQ(GameObjectPool::GetObject<Spark>("Bullet/Shot"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "has no Spark"));
}

TEST_F(GameObjectPoolTest, TheAssetLoaderCanServeFreshCopies) {
    std::string asked;
    // No template is registered for "Effect/Hit", so the copy has to come from this function.
    GameObjectPool::SetInstanceProvider([&](const std::string& address) {
        asked = address;
        auto* o = engine::SceneObject::Create("Loaded");
        // Needed because GetObject<Shot> yields null for an object that has no Shot.
        o->AddComponent<Shot>();
        return o;
    });
    Shot* shot = GameObjectPool::GetObject<Shot>("Effect/Hit");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(asked, "Effect/Hit");
    // The pool records the address it was asked for, not the object's own name "Loaded".
    EXPECT_EQ(shot->AssetName(), "Effect/Hit");
}

} // namespace
