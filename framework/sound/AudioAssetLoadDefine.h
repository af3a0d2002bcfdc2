#pragma once
#include "framework/config/EnumAssetLoadType.h"

// Where audio clips are loaded from: the addressed asset store in this game.
struct AudioAssetLoadDefine {
    static inline EnumAssetLoadType LoadType = EnumAssetLoadType::Addressable;
};
