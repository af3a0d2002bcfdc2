#pragma once

// What a skill's damage window does: overlap the caster's attack collider every frame, fire
// projectiles once (straight or at the player), or cast the skill's buff on the caster once.
enum class EnumTargetType { Undefined = 0, Collider = 1, Bullet = 2, JustBuff = 3, BulletToFace = 4 };
