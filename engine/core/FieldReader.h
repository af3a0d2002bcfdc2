#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Vector.h"

namespace engine {

// Typed access to the fields an object template gives a component. A field of the wrong
// type is logged with the file, node and field, and leaves the target unchanged.
class FieldReader {
public:
    FieldReader(const nlohmann::json& fields, std::string_view file, std::string_view node)
        : _fields(fields), _file(file), _node(node) {}

    const nlohmann::json& Raw() const { return _fields; }
    bool Has(std::string_view name) const { return _fields.is_object() && _fields.contains(name); }

    template <class T>
    bool Read(std::string_view name, T& out) const {
        if (!Has(name)) return false;
        try {
            out = _fields.at(std::string(name)).get<T>();
            return true;
        } catch (const nlohmann::json::exception& e) {
            Fail(name, e.what());
            return false;
        }
    }
    bool Read(std::string_view name, Vector2& out) const;
    bool Read(std::string_view name, Vector3& out) const;
    bool Read(std::string_view name, Color& out) const;

    void Fail(std::string_view field, std::string_view why) const;

private:
    const nlohmann::json& _fields;
    std::string_view _file;
    std::string_view _node;
};

} // namespace engine
