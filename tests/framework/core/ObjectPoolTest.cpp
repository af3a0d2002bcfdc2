/*
 * Checks the life of pooled objects: GetObject hands out a free object or makes a new one, and
 * ReleaseObject resets it and queues it for reuse. The pool has to recognise objects that are
 * already free or that it did not make, since queueing those would hand out one object twice or
 * one it does not own. The last test adds and removes a whole pool through ObjectPoolModule.
 */
#include <gtest/gtest.h>

#include "framework/core/GameMessagePool.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/ObjectPoolModule.h"
#include "framework/core/ReusableObject.h"

namespace {

class Record : public ReusableObject {
public:
    GAME_TYPE_KEY(Record);
    Record() : ReusableObject(TYPE) {}
    int Value = 0;
    // Unlike Value this survives Reset, so a second reset can be seen.
    int Resets = 0;
    void Reset() override {
        Value = 0;
        ++Resets;
    }
};

// Another class that claims Record's key.
class Impostor : public ReusableObject {
public:
    // The key string equals Record's while TypeKeyOwner names this class, so the two differ in
    // owner but not in key.
    static constexpr const char* TYPE = "Record";
    using TypeKeyOwner = Impostor;
    Impostor() : ReusableObject(TYPE) {}
};

TEST(ObjectPool, HandsOutTheOldestReleasedObjectFirst) {
    ObjectPool pool;
    Record* first = pool.GetObject<Record>();
    Record* second = pool.GetObject<Record>();
    ASSERT_NE(first, second);
    EXPECT_EQ(first->ObjectType(), "Record");
    first->Value = 5;
    pool.ReleaseObject(first);
    pool.ReleaseObject(second);
    EXPECT_EQ(first->Value, 0);
    EXPECT_EQ(pool.GetObject<Record>(), first);
    EXPECT_EQ(pool.GetObject<Record>(), second);
    EXPECT_NE(pool.GetObject<Record>(), first);
}

TEST(ObjectPool, ReleasingTwiceOrReleasingAStrangerChangesNothing) {
    ObjectPool pool, otherPool;
    Record* obj = pool.GetObject<Record>();
    pool.ReleaseObject(obj);
    pool.ReleaseObject(obj);
    EXPECT_EQ(obj->Resets, 1);
    EXPECT_EQ(pool.FreeCount<Record>(), 1u);
    EXPECT_EQ(pool.GetObject<Record>(), obj);
    EXPECT_NE(pool.GetObject<Record>(), obj); // not handed out twice

    // A stack object of the right type that no pool made, so checking the type alone would not be
    // enough to refuse it.
    Record loose;
    pool.ReleaseObject(&loose);
    pool.ReleaseObject(nullptr);
    Record* foreign = otherPool.GetObject<Record>();
    pool.ReleaseObject(foreign);
    EXPECT_TRUE(foreign->IsInUse());
    EXPECT_EQ(pool.FreeCount<Record>(), 0u);
    // These are obj and the unnamed object requested after it; foreign counts for otherPool.
    EXPECT_EQ(pool.UsingCount<Record>(), 2u);
}

TEST(ObjectPool, AKeyTakenByAnotherClassYieldsNull) {
    ObjectPool pool;
    ASSERT_NE(pool.GetObject<Record>(), nullptr);
    EXPECT_EQ(pool.GetObject<Impostor>(), nullptr);
}

TEST(ObjectPoolModule, AddsEachPoolOnceAndRemovesIt) {
    EXPECT_FALSE(GameMessagePool::Get<Record>()); // no pool yet: null, no failure
    ObjectPoolModule module;
    ObjectPoolModule::Add<GameMessagePool>();
    GameMessagePool* pool = GameMessagePool::Instance();
    ASSERT_NE(pool, nullptr);
    // A second Add keeps the existing pool, so pointers to it stay valid.
    ObjectPoolModule::Add<GameMessagePool>();
    EXPECT_EQ(GameMessagePool::Instance(), pool);
    EXPECT_TRUE(ObjectPoolModule::Has<GameMessagePool>());
    ObjectPoolModule::Remove<GameMessagePool>();
    EXPECT_FALSE(ObjectPoolModule::Has<GameMessagePool>());
    EXPECT_EQ(GameMessagePool::Instance(), nullptr);
}

} // namespace
