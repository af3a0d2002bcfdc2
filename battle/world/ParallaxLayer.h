#pragma once
#include <string>
#include <string_view>

#include "battle/world/BaseParallaxLayer.h"
#include "engine/render/SpriteRenderer.h"

// A sprite strip that follows the camera and, on the axes it repeats on, jumps back by one
// texture size once the camera has moved that far from it; drawn tiled wider than the view, the
// jump does not show.
class ParallaxLayer : public BaseParallaxLayer {
public:
    static constexpr const char* TYPE = "ParallaxLayer";
    // Layer sprites are named "SceneTexture/" + a name and kept among the vector pictures here.
    static constexpr std::string_view PICTURE_FOLDER = "Pictures/Scene/";

    bool infiniteHorizontal = false;
    bool infiniteVertical = false;
    float textureUnitSizeX = 0;
    float textureUnitSizeY = 0;

    // Where the store finds the sprite a layer names: "SceneTexture/Chapter1/Sky" is the picture
    // "Pictures/Scene/Chapter1/Sky"; any other address is taken as it is.
    static std::string PictureAddress(std::string_view resourceAddress);

    engine::Status ReadLayer(const SceneLayerData& layerData) override;
    // Measures the whole texture of the loaded sprite in world units.
    void Initialize() override;
    void UpdateByModule() override;

protected:
    // Follows with the drift, then repeats.
    void Move(engine::Vector2 drift);
    void WriteLayer(SceneLayerData& layerData) const override;
    void ApplySortingOrder() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};
