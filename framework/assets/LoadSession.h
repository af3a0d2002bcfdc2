#pragma once
#include <string>
#include <utility>

#include "engine/assets/AssetHandle.h"
#include "framework/assets/EnumResourceType.h"

// A load kept for the level: the store's handle of one address, shared by every request for it.
class LoadSession {
public:
    LoadSession(std::string assetAddress, EnumResourceType resourceType)
        : AssetAddress(std::move(assetAddress)), ResourceType(resourceType) {}

    std::string AssetAddress;
    EnumResourceType ResourceType = EnumResourceType::Undefined;
    engine::AssetHandle<void> LoadHandle;
};
