#pragma once
#include <string>

#include "framework/config/EnumAssetLoadType.h"
#include "framework/core/ClassKey.h"
#include "framework/ui/EnumUILayer.h"
#include "framework/ui/UIData.h"

// A screen's asset description: the layer it shows on, its resource path, its address key
// (also the parked instance's name), where it loads from, and whether a close releases it.
class UIBaseData : public UIData {
public:
    GAME_TYPE_KEY(UIBaseData);

    void Assemble(std::string layer, std::string url, std::string name, EnumAssetLoadType assetLoadType,
                  bool isReleaseOnClose) {
        _layer = std::move(layer);
        _url = std::move(url);
        _name = std::move(name);
        _assetLoadType = assetLoadType;
        _isReleaseOnClose = isReleaseOnClose;
    }
    using UIData::Assemble;

    const std::string& Layer() const { return _layer; }
    const std::string& Url() const { return _url; }
    const std::string& Name() const { return _name; }
    EnumAssetLoadType AssetLoadType() const { return _assetLoadType; }
    bool IsReleaseOnClose() const { return _isReleaseOnClose; }

private:
    std::string _layer = EnumUILayer::Backup;
    std::string _url;
    std::string _name;
    EnumAssetLoadType _assetLoadType = EnumAssetLoadType::Undefined;
    bool _isReleaseOnClose = false;
};
