/*
 * Reads vectors and colours from the JSON fields of a node. Each Read returns false without a log
 * line when Has finds no such field, and logs through Fail when the value has the wrong form. In
 * both cases the caller's value is left untouched.
 */
#include "engine/core/FieldReader.h"

namespace engine {

void FieldReader::Fail(std::string_view field, std::string_view why) const {
    Log::Error(std::string(_file) + ": node \"" + std::string(_node) + "\" field \"" + std::string(field) +
               "\": " + std::string(why));
}

std::string FieldReader::Shown(const nlohmann::json& v) {
    constexpr size_t MAX_SHOWN = 40;
    // The replace handler keeps dump from throwing on invalid UTF-8.
    std::string text = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > MAX_SHOWN) text = text.substr(0, MAX_SHOWN) + "...";
    return text;
}

// May fill part of out before it fails, so callers pass a scratch array. Elements the JSON leaves
// out keep what the caller put there.
static bool ReadFloats(const nlohmann::json& v, float* out, size_t minCount, size_t maxCount) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

bool FieldReader::Read(std::string_view name, Vector2& out) const {
    if (!Has(name)) return false;
    float f[2] = {out.x, out.y};
    if (!ReadFloats(_fields.at(std::string(name)), f, 2, 2)) {
        Fail(name, "expected [x, y]");
        return false;
    }
    out = {f[0], f[1]};
    return true;
}

bool FieldReader::Read(std::string_view name, Vector3& out) const {
    if (!Has(name)) return false;
    // Starting from the current value lets [1, 2] over (7, 8, 9) give (1, 2, 9).
    float f[3] = {out.x, out.y, out.z};
    if (!ReadFloats(_fields.at(std::string(name)), f, 2, 3)) {
        Fail(name, "expected [x, y] or [x, y, z]");
        return false;
    }
    out = {f[0], f[1], f[2]};
    return true;
}

bool FieldReader::Read(std::string_view name, Color& out) const {
    if (!Has(name)) return false;
    const auto& v = _fields.at(std::string(name));
    if (v.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string s = v.get<std::string>();
        // Checking every digit first means stoul below cannot throw.
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (hex) {
            unsigned long n = std::stoul(s.substr(1), nullptr, 16);
            // Six digits get full alpha: "#ff8000" becomes 0xff8000ff, read as 1, 0.502, 0, 1.
            if (s.size() == 7) n = (n << 8) | 0xff;
            out = {((n >> 24) & 0xff) / 255.0f, ((n >> 16) & 0xff) / 255.0f, ((n >> 8) & 0xff) / 255.0f,
                   (n & 0xff) / 255.0f};
            return true;
        }
        Fail(name, "expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
        return false;
    }
    // A missing alpha becomes 1, not the alpha out had before.
    float f[4] = {out.r, out.g, out.b, 1.0f};
    if (!ReadFloats(v, f, 3, 4)) {
        Fail(name, "expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
        return false;
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

} // namespace engine
