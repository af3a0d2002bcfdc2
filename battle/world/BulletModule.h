#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/ContactFilter2D.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

class BaseFlyObject;
struct BulletLaunch;
namespace engine {
class Collider2D;
}

// The live projectiles, ticked every frame while the battle world runs: not before the battle
// has started, while it is paused, while a cut-scene plays or while the tutorial holds the
// enemies; during the player's skill only the player's side flies. Every projectile moves first,
// then all their overlaps are asked in one batch and each takes its own results, in list order.
// It is also the skills' launcher: a projectile window's shot comes here.
class BulletModule : public SingletonModule<BulletModule> {
public:
    GAME_TYPE_KEY(BulletModule);
    // Room for a crowded battle before the lists grow.
    static constexpr std::size_t RESERVED_BULLETS = 1024;
    // Launched projectiles sit just behind the roles.
    static constexpr float LAUNCH_DEPTH = 0.9f;
    using PausedQuery = bool (*)();

    BulletModule();
    ~BulletModule() override;

    void InitModule() override;
    void DeinitModule() override;
    void Update() override;

    // Appends it unless it is there already.
    static void Add(BaseFlyObject* bulletObject);
    // Takes it off the list when there.
    static void Remove(BaseFlyObject* bulletObject);
    // Every projectile of the level goes back to the pool, each once, and the list empties.
    static void Clear();
    static std::size_t LiveCount();
    static bool Contains(const BaseFlyObject* bulletObject);

    // A projectile of the launch's bullet row from the pool, under the battle layer at the
    // muzzle, turned as the launch says, added, initialised and fired. Null when the pool has no
    // such projectile.
    static BaseFlyObject* Launch(const BulletLaunch& launch);

    // The tutorial's hold on the enemies, which holds the projectiles too.
    static void SetTutorialPauseQuery(PausedQuery query) { _tutorialPaused = query; }
    // Nothing flies this frame.
    static bool IsHalted();

    // Layers 10 and 11, triggers left out.
    static const engine::ContactFilter2D& HitFilter();

protected:
    virtual void OnClear() {}

private:
    // The battle scene's layer for projectiles, kept: finding it by path costs a string a time.
    // Without one it is looked for again once a frame.
    static engine::SceneObject* BattleLayer();

    // Drops the holes left by projectiles that left, keeping the order, once they are a
    // quarter of the list: squeezing moves most entries and writes each one's slot, which
    // every frame would read the whole crowd's memory once more.
    void Compact();
    static constexpr std::size_t COMPACT_SHARE = 4;

    // In launch order. One that leaves only nulls its entry (a crowd ends hundreds a frame, and
    // erasing from the middle of thousands each time was the module's main cost); the holes are
    // squeezed out at the start of a later tick.
    std::vector<BaseFlyObject*> _bulletObjects;
    std::size_t _holes = 0;
    // This frame's tick walks the list up to where it stood at the start; a clear meanwhile
    // ends the walk.
    std::size_t _tickEnd = 0;
    // The ones that asked for an overlap this frame, nulled should one leave meanwhile. A
    // projectile's slot here is left as it was after the frame: only a match with this list counts.
    std::vector<BaseFlyObject*> _asking;
    std::vector<uint8_t> _hearsEmpty; // beside _asking
    std::vector<uint32_t> _told;      // the places in _asking to tell, in order
    std::vector<engine::Collider2D*> _results;
    std::vector<int> _counts;
    std::vector<BaseFlyObject*> _clearing;
    bool _isTicking = false;
    engine::Ref<engine::SceneObject> _battleLayer;
    int64_t _layerLookupFrame = -1;

    static inline PausedQuery _tutorialPaused = nullptr;
};
