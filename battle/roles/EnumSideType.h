#pragma once

// Which side of the battle a role or a skill caster fights on.
enum class EnumSideType { Undefined = 0, Player = 1, Enemy = 2 };
