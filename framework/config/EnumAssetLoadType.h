#pragma once

// Which store an asset is loaded from.
enum class EnumAssetLoadType {
    Undefined = 0,
    Resource = 1,    // built-in resource store, by resource path
    Addressable = 2, // addressed asset store, by address key
};
