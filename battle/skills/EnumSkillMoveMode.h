#pragma once

// Whether the caster may move while the skill is active.
enum class EnumSkillMoveMode { Unmovable = 0, Movable = 1 };
