#pragma once
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "framework/core/ClassKey.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
} // namespace engine

// Loads its object's sprite or skeleton by address and shows the object once it arrives.
// Each load keeps its asset until the next load of the same kind.
class AddressLoadHelper : public engine::Component {
public:
    GAME_TYPE_KEY(AddressLoadHelper);
    ~AddressLoadHelper() override;

    void LoadSpriteAndSetActive(const std::string& spriteName);
    void LoadSkeletonDataAssetAsync(const std::string& skeletonDataAssetName,
                                    const std::string& animationName);

    void OnDestroy() override;

private:
    void ReleaseSprite();
    void ReleaseSkeleton();

    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::AssetHandle<engine::Sprite> _asyncOperation;
    engine::SkeletonAnimation* _skeletonAnimation = nullptr;
    std::string _animationName;
    engine::AssetHandle<engine::SkeletonData> _skeletonOperation;
};
