#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Problem.h"

namespace engine {

// Writes skeleton files (see SkeletonJson) from a short description of a creature: its parts
// and named animations made of simple motions. Every error names the file and the field.
//
// {
//   "name": "Crab",
//   "parts": [                                  parents before children, back to front
//     { "name": "body", "shape": "ellipse", "size": [1.2, 0.8], "color": "#e05a2a",
//       "outline": "#5a1e0a", "outlineWidth": 0.04,
//       "parent": "",                           "" or absent: on the root bone
//       "offset": [0, 0], "rotation": 0,        the part's joint on its parent
//       "anchor": [0, 0],                       the shape's centre from the joint
//       "layer": 0 },                           draw order: lower first, then list order
//     { "name": "claw", "shape": "polygon", "points": [[0, 0], [0.4, 0.1], [0, 0.2]], ... },
//     { "name": "eye", "shape": "circle", "size": 0.15 },           a circle's size is its diameter
//     { "name": "hull", "shape": "roundedRect", "size": [1, 0.5], "corner": 0.1 },
//     { "name": "logo", "shape": "picture", "picture": "Textures/Logo", "size": [1, 1] },
//     { "name": "pivot", "shape": "none" } ],  a bone only
//   "skins": { "Damaged": { "body": { "color": "#803020", "outline": "#000000" } } },
//   "animations": {
//     "idle": { "duration": 1,                  default: the longest motion
//       "motions": [
//         { "type": "bob", "part": "body", "amplitude": 0.05, "period": 1, "phase": 0 },   y offset
//         { "type": "sway", "part": "claw", "amplitude": 10, "period": 0.8 },             degrees
//         { "type": "spin", "part": "eye", "period": 2, "turns": 1 },
//         { "type": "pulse", "part": "body", "amplitude": 0.05, "period": 0.5 },          scale
//         { "type": "wiggle", "part": "seg1", "amplitude": 12, "period": 1, "lag": 0.15 } ],
//                                               the part and its descendants, each later by lag
//       "events": [ { "time": 0.5, "name": "step", "int": 0, "float": 0, "string": "" } ] },
//     "attack": { "motions": [ { "type": "lunge", "part": "body", "distance": 0.5,
//                               "direction": [1, 0], "duration": 0.4 } ] },
//     "hit": { "motions": [ { "type": "flash", "color": "#ff5050", "duration": 0.3, "times": 1 } ] },
//     "die": { "motions": [ { "type": "fall", "part": "body", "distance": 0.5, "angle": 90,
//                             "duration": 0.8 },
//                           { "type": "fade", "duration": 0.8 } ] } } }
// "part" defaults to the root bone for bob, sway, spin, pulse, lunge and fall; flash and fade
// tint every slot (or the part and its descendants when given). Periodic motions repeat over
// the animation's duration.
// Motions that reach the same bone property or slot combine: offsets and angles add, scales and
// tints multiply. Such a timeline is written as linear keys at every key time of each motion,
// with eased stretches (and stretches where two multiplied motions both change) cut finer.
// Every timeline written has strictly ascending key times.
class SkeletonMaker {
public:
    static Result<nlohmann::ordered_json> Make(const nlohmann::json& description,
                                               const std::string& fileName);
    // Text to text; the result is checked by reading it back as a skeleton.
    static Result<std::string> MakeText(const std::string& descriptionText, const std::string& fileName);
};

} // namespace engine
