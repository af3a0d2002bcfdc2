#pragma once
#include <span>
#include <string>
#include <string_view>

// The four kinds of scene layer, by their class key ("Cl"): which of them scroll on their own
// and which draw a sprite (the others hold layer objects).
struct SceneLayerKind {
    std::string_view classKey;
    bool isAuto;    // has "AP_Eff"
    bool hasSprite; // has "I_Hor", "I_Ver" and "S_Ren"; else "LO_List"

    static std::span<const SceneLayerKind> All();
    // nullptr for a class key that is no layer kind.
    static const SceneLayerKind* Find(std::string_view classKey);
    // "ParallaxLayer, AutoParallaxLayer, ...", for problems.
    static std::string Known();
};
