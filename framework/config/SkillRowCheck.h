#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Problem.h"
#include "framework/config/BaseConfig.h"

// The skill and bullet rows beyond their columns' types and references:
// - a skill's times are not negative and its damage check type is one the windows know (0 is no
//   window at all: a timed state that the caster's own logic uses);
// - a window's repeat columns agree (IsRepeatCheck set exactly when DamageCheckRepeatCount
//   repeats), every window is at least a frame long, and the last one closes inside Duration (a
//   later one never opens);
// - a shooting skill names a bullet and a muzzle, a buff-only skill names a buff it casts on
//   itself, and a skill's buff goes to the caster or the target;
// - a bullet row's motion type is known, a tracing bullet's search distance is a whole number, it
//   moves, flies some range and ends after at least one hit;
// - a bullet's object template, once its address resolves, has the "AttackCollider" child with a
//   collider (every overlap test uses it), and a bomb's also "BombCollider".
class SkillRowCheck {
public:
    using TableLookup = std::function<const BaseConfig*(std::string_view tableName)>;

    // A window shorter than one 60 Hz frame may fall between two frames and never open.
    static constexpr int MIN_WINDOW_MS = 17;

    SkillRowCheck(std::string contentDir, TableLookup tables);

    void Run(std::vector<engine::Problem>& errors) const;

private:
    void CheckSkills(const BaseConfig& skills, std::vector<engine::Problem>& errors) const;
    void CheckBullets(const BaseConfig& bullets, std::vector<engine::Problem>& errors) const;
    void CheckBulletTemplate(const BaseConfig& bullets, size_t row,
                             std::vector<engine::Problem>& errors) const;

    std::string _contentDir;
    TableLookup _tables;
};
