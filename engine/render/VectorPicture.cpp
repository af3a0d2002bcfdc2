#include "engine/render/VectorPicture.h"

#include <fstream>
#include <sstream>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/core/HexColor.h"
#include "engine/render/ShapeRasterizer.h"

namespace engine {

namespace {
using json = nlohmann::json;

constexpr int MAX_SIZE = 4096;

struct ShapeReader {
    const json& node;
    std::string where;
    std::string& error;

    bool Fail(const std::string& field, const std::string& why) {
        error = where + ": field \"" + field + "\" " + why;
        return false;
    }
    bool Number(const char* field, float& out, bool required) {
        if (!node.contains(field))
            return required ? Fail(field, "is missing") : true;
        if (!node[field].is_number())
            return Fail(field, "must be a number");
        out = node[field].get<float>();
        return true;
    }
    bool ColorField(const char* field, bool& has, Color& out) {
        if (!node.contains(field) || node[field].is_null())
            return true;
        if (!node[field].is_string() || !ParseHexColor(node[field].get<std::string>(), out))
            return Fail(field, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
        has = true;
        return true;
    }
    bool Points(std::vector<Vector2>& out, size_t minimum) {
        if (!node.contains("points"))
            return Fail("points", "is missing");
        const json& pts = node["points"];
        if (!pts.is_array())
            return Fail("points", "must be an array of [x, y]");
        for (const json& p : pts) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                return Fail("points", "must be an array of [x, y]");
            out.push_back({p[0].get<float>(), p[1].get<float>()});
        }
        if (out.size() < minimum)
            return Fail("points", "needs at least " + std::to_string(minimum) + " points");
        return true;
    }
};

bool ReadShape(const json& node, const std::string& where, VectorPicture::Shape& s, std::string& error) {
    ShapeReader r{node, where, error};
    if (!node.is_object()) {
        error = where + ": must be an object";
        return false;
    }
    if (!node.contains("type") || !node["type"].is_string())
        return r.Fail("type", "must name the shape");
    std::string type = node["type"].get<std::string>();
    bool ok = true;
    if (type == "rect" || type == "roundRect") {
        s.type = type == "rect" ? EnumVectorShapeType::Rect : EnumVectorShapeType::RoundRect;
        ok = r.Number("x", s.x, true) && r.Number("y", s.y, true) && r.Number("w", s.w, true) &&
             r.Number("h", s.h, true) &&
             r.Number("radius", s.radius, s.type == EnumVectorShapeType::RoundRect);
    } else if (type == "circle") {
        s.type = EnumVectorShapeType::Circle;
        ok = r.Number("cx", s.x, true) && r.Number("cy", s.y, true) && r.Number("r", s.rx, true);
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
    default:
        return {};
    }
}
} // namespace

bool VectorPicture::Parse(const std::string& text, const std::string& fileName, VectorPicture& out,
                          std::string& error) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "picture " + fileName + ": not a JSON object";
        return false;
    }
    VectorPicture pic;
    ShapeReader top{doc, "picture " + fileName, error};
    float w = 0, h = 0;
    if (!top.Number("width", w, true) || !top.Number("height", h, true))
        return false;
    if (w < 1 || h < 1 || w > MAX_SIZE || h > MAX_SIZE)
        return top.Fail("width", "and height must be 1 to 4096");
    pic.width = static_cast<int>(w);
    pic.height = static_cast<int>(h);
    if (!top.Number("pixelsPerUnit", pic.pixelsPerUnit, false))
        return false;
    if (pic.pixelsPerUnit <= 0)
        return top.Fail("pixelsPerUnit", "must be above 0");
    if (doc.contains("pivot")) {
        const json& p = doc["pivot"];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            return top.Fail("pivot", "must be [x, y]");
        pic.pivot = {p[0].get<float>(), p[1].get<float>()};
    }
    if (doc.contains("border")) {
        const json& b = doc["border"];
        if (!b.is_array() || b.size() != 4)
            return top.Fail("border", "must be [left, bottom, right, top]");
        for (int i = 0; i < 4; ++i) {
            if (!b[i].is_number() || b[i].get<float>() < 0)
                return top.Fail("border", "must hold 4 numbers >= 0");
            pic.border[i] = b[i].get<float>();
        }
    }
    if (!doc.contains("shapes") || !doc["shapes"].is_array())
        return top.Fail("shapes", "must be an array");
    const json& shapes = doc["shapes"];
    for (size_t i = 0; i < shapes.size(); ++i) {
        Shape s;
        if (!ReadShape(shapes[i], "picture " + fileName + ": shape " + std::to_string(i), s, error))
            return false;
        pic.shapes.push_back(std::move(s));
    }
    out = std::move(pic);
    return true;
}

bool VectorPicture::ReadFile(const std::string& path, VectorPicture& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "picture " + path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, out, error);
}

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
    for (int y = 0; y < height; ++y)
        SDL_memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                   &pixels[static_cast<size_t>(y) * width], static_cast<size_t>(width) * 4);
    return surface;
}

} // namespace engine
