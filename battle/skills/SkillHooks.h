#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}
class SkillBase;
struct BulletTemplate;

// One projectile a damage window fires: where it starts and which way it faces. Without a
// rotation the projectile keeps the one it has.
struct BulletLaunch {
    SkillBase* Skill = nullptr;
    const BulletTemplate* Bullet = nullptr;
    engine::Transform* Muzzle = nullptr;
    int MuzzleIndex = 0; // 0-based, in the caster's muzzle order
    engine::Vector3 Position;
    bool HasRotation = false;
    engine::Quaternion Rotation;
};

// What the skills ask of modules that come after them: the projectile module takes over a
// launched projectile (from the pool, into the battle layer, initialised and fired), the
// tutorial says whether a story scene runs, and hit sounds go to the sound module unless a
// test listens. A missing hook does nothing (the story counts as not running).
struct SkillHooks {
    void (*LaunchBullet)(const BulletLaunch& launch) = nullptr;
    bool (*IsStoryRunning)() = nullptr;
    void (*PlayHitSound)(int soundId) = nullptr;

    static void Install(const SkillHooks& hooks);
    static void Reset();
    static void SetLaunch(decltype(LaunchBullet) launch) { Current().LaunchBullet = launch; }

    static void Launch(const BulletLaunch& launch);
    static bool StoryRunning();
    static void PlaySound(int soundId);

private:
    static SkillHooks& Current();
};
