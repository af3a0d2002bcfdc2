/*
 * Reads a JSON picture into a list of shapes and draws that list into a pixel surface. Parse
 * checks the picture's own fields first and then hands each entry of "shapes" to ReadShape,
 * stopping at the first problem. Both go through ShapeReader, which stores the problem in an
 * optional owned by Parse and returns false, so checks can be chained with &&. Rasterise walks the
 * finished shapes in order, turning each into polygons that ShapeRasterizer fills.
 */
#include "engine/render/VectorPicture.h"

#include <cmath>
#include <optional>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ContentFile.h"
#include "engine/core/HexColor.h"
#include "engine/core/JsonText.h"
#include "engine/render/ShapeRasterizer.h"

namespace engine {

namespace {
using json = nlohmann::json;

// At this limit the pixel buffer in Rasterise takes 4096 * 4096 * 4 bytes, or 64 MiB. The error
// text in Parse spells the number out, so change both together.
constexpr int MAX_SIZE = 4096;

// A number the rasterizer can work with: finite, and small enough that no sum or product of
// two coordinates leaves the float range.
bool Coordinate(const json& value, float& out) {
    if (!value.is_number())
        return false;
    const double number = value.get<double>();
    // Written as a negated <= so that NaN, which fails every comparison, is refused along with
    // infinities and large values.
    if (!(std::fabs(number) <= ShapeRasterizer::MAX_COORDINATE))
        return false;
    out = static_cast<float>(number);
    return true;
}

// The casts to int keep decimals out of the message.
const std::string RANGE = "from -" + std::to_string(static_cast<int>(ShapeRasterizer::MAX_COORDINATE)) +
                          " to " + std::to_string(static_cast<int>(ShapeRasterizer::MAX_COORDINATE));

// Holds references to the node and to the caller's problem, so it must not outlive either. Fields
// that are absent but optional leave the output alone, which keeps the defaults of the target
// struct.
struct ShapeReader {
    const json& node;
    std::string where;
    std::string file;
    std::optional<Problem>& problem;

    // The constant false lets a caller write "return Fail(...)" and report and stop in one step.
    bool Fail(const std::string& field, const std::string& why) {
        problem = Problem("field \"" + field + "\" " + why, file, where);
        return false;
    }
    // For Parse, which returns the Problem itself instead of a bool.
    Problem Refused(const std::string& field, const std::string& why) {
        Fail(field, why);
        return *problem;
    }
    bool Number(const char* field, float& out, bool required) {
        // The presence test must come first: operator[] on a const json object requires the key to
        // exist. A null value counts as present and is refused as not a number.
        if (!node.contains(field))
            return required ? Fail(field, "is missing") : true;
        if (!node[field].is_number())
            return Fail(field, "must be a number");
        if (!Coordinate(node[field], out))
            return Fail(field, "must be a number " + RANGE);
        return true;
    }
    bool ColorField(const char* field, bool& has, Color& out) {
        // Null means the same as an absent colour here, so `has` stays false and that part is not
        // drawn.
        if (!node.contains(field) || node[field].is_null())
            return true;
        if (!node[field].is_string() || !ParseHexColor(node[field].get<std::string>(), out))
            return Fail(field, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
        has = true;
        return true;
    }
    // Appends to `out` and expects it to be empty, since the minimum is checked against its whole
    // size.
    bool Points(std::vector<Vector2>& out, size_t minimum) {
        if (!node.contains("points"))
            return Fail("points", "is missing");
        const json& pts = node["points"];
        if (!pts.is_array())
            return Fail("points", "must be an array of [x, y]");
        for (const json& p : pts) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                return Fail("points", "must be an array of [x, y]");
            Vector2 point;
            if (!Coordinate(p[0], point.x) || !Coordinate(p[1], point.y))
                return Fail("points", "must hold numbers " + RANGE);
            out.push_back(point);
        }
        if (out.size() < minimum)
            return Fail("points", "needs at least " + std::to_string(minimum) + " points");
        return true;
    }
};

// Fills `s` according to its type, then reads the paint fields common to all types. On false,
// `problem` is set and `s` may be half filled. Keys that a type does not use are ignored.
bool ReadShape(const json& node, const std::string& where, const std::string& file, VectorPicture::Shape& s,
               std::optional<Problem>& problem) {
    ShapeReader r{node, where, file, problem};
    if (!node.is_object()) {
        problem = Problem("must be an object", file, where);
        return false;
    }
    if (!node.contains("type") || !node["type"].is_string())
        return r.Fail("type", "must name the shape");
    std::string type = node["type"].get<std::string>();
    bool ok = true;
    if (type == "rect" || type == "roundRect") {
        s.type = type == "rect" ? EnumVectorShapeType::Rect : EnumVectorShapeType::RoundRect;
        // The && chain stops at the first bad field, so that is the one reported. "radius" is
        // required for roundRect but may be left out for rect, whose edge is built with radius 0
        // in any case.
        ok = r.Number("x", s.x, true) && r.Number("y", s.y, true) && r.Number("w", s.w, true) &&
             r.Number("h", s.h, true) &&
             r.Number("radius", s.radius, s.type == EnumVectorShapeType::RoundRect);
    } else if (type == "circle") {
        s.type = EnumVectorShapeType::Circle;
        ok = r.Number("cx", s.x, true) && r.Number("cy", s.y, true) && r.Number("r", s.rx, true);
        // A circle is stored as an ellipse with equal radii, so Outline can treat both alike.
        s.ry = s.rx;
    } else if (type == "ellipse") {
        s.type = EnumVectorShapeType::Ellipse;
        ok = r.Number("cx", s.x, true) && r.Number("cy", s.y, true) && r.Number("rx", s.rx, true) &&
             r.Number("ry", s.ry, true);
    } else if (type == "polygon") {
        s.type = EnumVectorShapeType::Polygon;
        ok = r.Points(s.points, 3);
    } else if (type == "line" || type == "polyline") {
        s.type = type == "line" ? EnumVectorShapeType::Line : EnumVectorShapeType::Polyline;
        // Two points make a segment; "width" keeps its default of 1 when left out.
        ok = r.Points(s.points, 2) && r.Number("width", s.width, false);
        if (ok && node.contains("closed")) {
            if (!node["closed"].is_boolean())
                return r.Fail("closed", "must be true or false");
            s.closed = node["closed"].get<bool>();
        }
    } else {
        return r.Fail("type", "is not a known shape: \"" + type + "\"");
    }
    if (!ok)
        return false;
    // One test serves all types, because the fields a type does not read are still 0.
    if (s.w < 0 || s.h < 0 || s.rx < 0 || s.ry < 0 || s.radius < 0)
        return r.Fail("size", "must not be negative");
    return r.ColorField("fill", s.hasFill, s.fill) && r.ColorField("outline", s.hasOutline, s.outline) &&
           r.Number("outlineWidth", s.outlineWidth, false);
}

// The closed edge of an area shape, in picture pixels.
ShapeRasterizer::Polygon Outline(const VectorPicture::Shape& s) {
    switch (s.type) {
    case EnumVectorShapeType::Rect:
        return ShapeRasterizer::RoundedRect(s.x, s.y, s.w, s.h, 0);
    case EnumVectorShapeType::RoundRect:
        return ShapeRasterizer::RoundedRect(s.x, s.y, s.w, s.h, s.radius);
    case EnumVectorShapeType::Circle:
    case EnumVectorShapeType::Ellipse:
        return ShapeRasterizer::Ellipse({s.x, s.y}, s.rx, s.ry);
    case EnumVectorShapeType::Polygon:
        return s.points;
    // Lines and polylines have no area edge; Rasterise strokes them from their points and does not
    // call this for them.
    default:
        return {};
    }
}
} // namespace

Result<VectorPicture> VectorPicture::Parse(const std::string& text, const std::string& fileName) {
    // Problems read "picture <file>: shape 2: field ...".
    const std::string file = "picture " + fileName;
    Result<json> parsed = ParseJson(text, file);
    if (!parsed)
        return parsed.TakeError();
    const json& doc = *parsed;
    if (!doc.is_object())
        return Problem("not a JSON object", file);
    VectorPicture pic;
    std::optional<Problem> problem;
    // An empty `where` marks problems of the picture itself, as opposed to those of a numbered
    // shape.
    ShapeReader top{doc, "", file, problem};
    float w = 0, h = 0;
    if (!top.Number("width", w, true) || !top.Number("height", h, true))
        return *problem;
    // Checked as floats before the conversion below drops the fraction: 128.7 becomes 128, while
    // 0.5 is refused instead of becoming a width of 0.
    if (w < 1 || h < 1 || w > MAX_SIZE || h > MAX_SIZE)
        return top.Refused("width", "and height must be 1 to 4096");
    pic.width = static_cast<int>(w);
    pic.height = static_cast<int>(h);
    if (!top.Number("pixelsPerUnit", pic.pixelsPerUnit, false))
        return *problem;
    if (pic.pixelsPerUnit <= 0)
        return top.Refused("pixelsPerUnit", "must be above 0");
    if (doc.contains("pivot")) {
        const json& p = doc["pivot"];
        if (!p.is_array() || p.size() != 2 || !Coordinate(p[0], pic.pivot.x) || !Coordinate(p[1], pic.pivot.y))
            return top.Refused("pivot", "must be [x, y]");
    }
    if (doc.contains("border")) {
        const json& b = doc["border"];
        if (!b.is_array() || b.size() != 4)
            return top.Refused("border", "must be [left, bottom, right, top]");
        // The values keep the file's order: left, bottom, right, top.
        for (int i = 0; i < 4; ++i)
            if (!Coordinate(b[i], pic.border[i]) || pic.border[i] < 0)
                return top.Refused("border", "must hold 4 numbers >= 0");
    }
    if (!doc.contains("shapes") || !doc["shapes"].is_array())
        return top.Refused("shapes", "must be an array");
    const json& shapes = doc["shapes"];
    // Shapes are counted from 0, so "shape 2" in a message is the third entry.
    for (size_t i = 0; i < shapes.size(); ++i) {
        Shape s;
        if (!ReadShape(shapes[i], "shape " + std::to_string(i), file, s, problem))
            return *problem;
        pic.shapes.push_back(std::move(s));
    }
    return pic;
}

Result<VectorPicture> VectorPicture::ReadFile(const std::string& path) {
    Result<std::string> text = ReadWholeFile(path);
    // Rebuilds the read error with the same "picture" prefix that Parse uses, so both kinds of
    // failure name the file alike.
    if (!text)
        return Problem(text.Error().message, "picture " + path);
    return Parse(text.Value(), path);
}

// Draws everything into the rasterizer first and makes the surface last. The caller owns the
// returned surface and must free it.
SDL_Surface* VectorPicture::Rasterise() const {
    ShapeRasterizer raster(width, height);
    std::vector<ShapeRasterizer::Polygon> polys;
    for (const Shape& s : shapes) {
        bool isStroke = s.type == EnumVectorShapeType::Line || s.type == EnumVectorShapeType::Polyline;
        if (isStroke) {
            polys.clear();
            ShapeRasterizer::Stroke(s.points, s.closed, s.width, polys);
            if (s.hasOutline) {
                // A stroke's outline runs around both of its sides, under the stroke itself.
                std::vector<ShapeRasterizer::Polygon> wide;
                // The outline width is added on both sides: a stroke of 4 with an outline of 1 is
                // drawn 6 wide, and the fill then covers the middle 4, leaving 1 visible on each
                // side.
                ShapeRasterizer::Stroke(s.points, s.closed, s.width + 2 * s.outlineWidth, wide);
                raster.Fill(wide, s.outline);
            }
            if (s.hasFill)
                raster.Fill(polys, s.fill);
            continue;
        }
        ShapeRasterizer::Polygon edge = Outline(s);
        if (s.hasFill)
            raster.Fill({edge}, s.fill);
        // Drawn after the fill, because the stroke is centred on the edge: with an outline width
        // of 2, one pixel lies over the fill and one outside it.
        if (s.hasOutline) {
            polys.clear();
            ShapeRasterizer::Stroke(edge, true, s.outlineWidth, polys);
            raster.Fill(polys, s.outline);
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    raster.CopyTo(pixels.data());
    // Copies row by row because a surface's pitch may be larger than width * 4, while the buffer
    // has no padding between rows.
    for (int y = 0; y < height; ++y)
        SDL_memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                   &pixels[static_cast<size_t>(y) * width], static_cast<size_t>(width) * 4);
    return surface;
}

} // namespace engine
