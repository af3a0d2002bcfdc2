/*
 * Keeps the table of scene layer kinds and searches it by class key. Find and Known scan the same
 * rows, so a new row is both recognised and listed in problems.
 */
#include "battle/control/levelfile/SceneLayerKind.h"

namespace {

constexpr SceneLayerKind KINDS[] = {
    {"ParallaxLayer", false, true},
    {"AutoParallaxLayer", true, true},
    {"ObjectParallaxLayer", false, false},
    {"AutoObjectParallaxLayer", true, false},
};

} // namespace

std::span<const SceneLayerKind> SceneLayerKind::All() {
    return KINDS;
}

// The match is exact and case-sensitive; the pointer stays valid for the whole run.
const SceneLayerKind* SceneLayerKind::Find(std::string_view classKey) {
    for (const SceneLayerKind& kind : KINDS)
        if (kind.classKey == classKey)
            return &kind;
    return nullptr;
}

std::string SceneLayerKind::Known() {
    std::string known;
    for (const SceneLayerKind& kind : KINDS)
        known += (known.empty() ? "" : ", ") + std::string(kind.classKey);
    return known;
}
