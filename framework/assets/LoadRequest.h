#pragma once
#include <functional>
#include <string>
#include <utility>

#include "framework/assets/EnumResourceType.h"

// One address to load in the next batch; the callback hears whether it loaded.
class LoadRequest {
public:
    using CallBack = std::function<void(bool loaded)>;

    LoadRequest(std::string assetAddress, EnumResourceType resourceType, CallBack loadCallBack = nullptr)
        : AssetAddress(std::move(assetAddress)), ResourceType(resourceType),
          LoadCallBack(std::move(loadCallBack)) {}

    std::string AssetAddress;
    EnumResourceType ResourceType = EnumResourceType::Undefined;
    CallBack LoadCallBack;
};
