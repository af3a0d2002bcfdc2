#include "battle/buffs/ExplosionWhenDeathBuff.h"

#include <array>
#include <span>
#include <vector>

#include "battle/buffs/IBuffTarget.h"
#include "battle/roles/BaseRole.h"
#include "battle/skills/SkillHelper.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "framework/config/BuffParamFormat.h"

void ExplosionWhenDeathBuff::ReadParams(BuffParams& params) {
    _radius = params.Floats[0];
    _damage = params.Ints[1];
}

void ExplosionWhenDeathBuff::ForceActive() {
    // A death reported twice, or the blast reaching its own owner, must not blow it up again.
    if (_hasExploded || !OwnerIsNormalEnemy())
        return;
    _hasExploded = true;
    const engine::Vector3 position = _buffOwner->GetTransform().Position();
    const engine::ContactFilter2D filter = engine::ContactFilter2D::ForMask(HIT_MASK);
    // The hits can end roles and set off other explosions, so each blast keeps its own list:
    // on the stack for the usual crowd, on the heap only past it.
    std::array<engine::Collider2D*, STACK_HITS> nearby{};
    std::vector<engine::Collider2D*> crowd;
    std::span<engine::Collider2D*> hits(nearby);
    const int count = engine::Physics2D::OverlapCircle({position.x, position.y}, _radius, filter, hits);
    if (count >= static_cast<int>(STACK_HITS)) {
        engine::Physics2D::OverlapCircle({position.x, position.y}, _radius, filter, crowd);
        hits = crowd;
    } else {
        hits = hits.first(static_cast<std::size_t>(count));
    }
    ISkillCaster* caster = OwnerTarget()->BuffCaster();
    for (engine::Collider2D* hit : hits)
        SkillHelper::DamageByBuff(caster, _buffOwner, _damage, hit);
}
