#pragma once
#include <memory>
#include <string>

#include "engine/core/Problem.h"

namespace engine {

class SkeletonData;

// Reads skeleton files (".skel.json"). Every error names the file and the field:
// "Skeletons/Crab.skel.json: bones[2].parent: no bone \"arm\" before this one".
//
// {
//   "skeleton": "Crab",                         name (default: the file name)
//   "bones": [                                  parents before children; the first is the root
//     { "name": "root" },
//     { "name": "body", "parent": "root", "x": 0, "y": 0.2, "rotation": 0,
//       "scaleX": 1, "scaleY": 1, "length": 0.5 } ],
//   "slots": [                                  back to front: the draw order
//     { "name": "body", "bone": "body", "attachment": "body", "color": "#ffffff" } ],
//   "skins": {                                  skin -> slot -> attachment name -> attachment
//     "default": { "body": { "body": {
//        "type": "rect" | "circle" | "ellipse" | "polygon" | "roundedRect" | "picture",
//        "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1,   placement on the bone
//        "width": 1, "height": 0.5,             rect, ellipse, roundedRect, picture
//        "radius": 0.3,                         circle
//        "cornerRadius": 0.1,                   roundedRect
//        "points": [[0, 0], [1, 0], [0, 1]],    polygon (simple, either winding)
//        "fill": "#ff8800" or null,             null: outline only; for a picture, its tint
//        "outline": "#000000", "outlineWidth": 0.04,
//        "picture": "Textures/Crab/Claw" } } },
//     "Damaged": { ... } },
//   "events": { "shoot": { "int": 0, "float": 0, "string": "" } },
//   "animations": {
//     "idle": {
//       "duration": 1.0,                        default: the time of the last key
//       "bones": { "body": {                    values relative to the setup pose
//         "translate": [ { "time": 0, "x": 0, "y": 0, "curve": "linear" } ],   added
//         "rotate":    [ { "time": 0, "angle": 0, "curve": "stepped" } ],      degrees added
//         "scale":     [ { "time": 0, "x": 1, "y": 1, "curve": [0.25, 0, 0.75, 1] } ] } },  multiplied
//       "slots": { "body": {
//         "attachment": [ { "time": 0, "name": "body" } ],   null or "" hides it
//         "color": [ { "time": 0, "color": "#ffffffff" } ] } },
//       "events": [ { "time": 0.5, "name": "shoot", "int": 1, "float": 2, "string": "x" } ] } } }
//
// A key's curve eases towards the next key: "linear" (default), "stepped" (holds until the next
// key) or the two control points [x1, y1, x2, y2] of a cubic Bezier. Colours are "#rrggbb",
// "#rrggbbaa" or [r, g, b(, a)] in 0..1. Keys must be in ascending time.
class SkeletonJson {
public:
    static Result<std::shared_ptr<SkeletonData>> Read(const std::string& text, const std::string& fileName);
};

} // namespace engine
