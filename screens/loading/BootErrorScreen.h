#pragma once
#include <string>

namespace engine {
class SceneObject;
}

// The error that stopped the boot, on a canvas of its own, built in code: for when the boot page
// itself, or the whole content folder, is what failed, so no page template can show it.
class BootErrorScreen {
public:
    static constexpr const char* OBJECT_NAME = "BootError";
    static constexpr const char* TEXT_NAME = "TextError";
    static constexpr int SORTING_ORDER = 1000; // above every page

    // Shows the error, replacing one shown before; returns the screen's root object.
    static engine::SceneObject* Show(const std::string& error);
};
