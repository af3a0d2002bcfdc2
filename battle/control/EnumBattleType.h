#pragma once

// Whether a level is fought in the air or on the ground ("B_Ty" of its battle layer).
enum class EnumBattleType { Undefined = 0, Air = 1, Ground = 2 };
