#pragma once

// The UI layers screens show under: the main page at the bottom, ordinary screens and popups
// above it, and the overlays that must cover them on top.
struct UILayerDefine {
    static constexpr const char* BottomLayer = "BottomLayer";
    static constexpr const char* NormalLayer = "NormalLayer";
    static constexpr const char* TopLayer = "TopLayer";
};
