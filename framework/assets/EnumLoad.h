#pragma once

// How a batch is loaded: only Cache keeps what it loads for the rest of the level.
enum class EnumLoad {
    Undefined = 0,
    UI = 1,
    Cache = 2,
};
