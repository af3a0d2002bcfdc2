#pragma once

// How an enemy moves. OnlyX walks the ground line, which some buffs treat differently.
enum class EnumMoveMethod { Undefined = 0, XAndY = 1, OnlyX = 2, ByAI = 3, ArchimedeanSpiral = 4, Swing = 5 };
