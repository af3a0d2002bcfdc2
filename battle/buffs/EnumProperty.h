#pragma once

// The stat a property buff changes (the buff row's Param1).
enum class EnumProperty {
    Undefined = 0,
    MoveSpeed = 1,
};
