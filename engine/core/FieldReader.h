#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Vector.h"

namespace engine {

// Typed access to the fields an object template gives a component. A field of the wrong
// type is logged with the file, node and field, what it should hold and what it holds, and
// leaves the target unchanged.
class FieldReader {
public:
    FieldReader(const nlohmann::json& fields, std::string_view file, std::string_view node)
        : _fields(fields), _file(file), _node(node) {}

    const nlohmann::json& Raw() const { return _fields; }
    bool Has(std::string_view name) const { return _fields.is_object() && _fields.contains(name); }

    template <class T>
    bool Read(std::string_view name, T& out) const {
        if (!Has(name)) return false;
        const nlohmann::json& value = _fields.at(std::string(name));
        if (std::string why = Unfit<T>(value); !why.empty()) {
            Fail(name, why);
            return false;
        }
        out = value.get<T>();
        return true;
    }
    bool Read(std::string_view name, Vector2& out) const;
    bool Read(std::string_view name, Vector3& out) const;
    bool Read(std::string_view name, Color& out) const;

    void Fail(std::string_view field, std::string_view why) const;

private:
    // What a field read as T should hold: "a number", "a list of integers".
    template <class T> static std::string Expected() {
        if constexpr (std::is_same_v<T, bool>) return "true or false";
        else if constexpr (std::is_integral_v<T>) return "an integer";
        else if constexpr (std::is_floating_point_v<T>) return "a number";
        else if constexpr (std::is_same_v<T, std::string>) return "a string";
        else if constexpr (IsVector<T>::value) return "a list of " + Plural<typename T::value_type>();
        else return "a value of the field's type";
    }
    template <class T> static std::string Plural() {
        if constexpr (std::is_same_v<T, bool>) return "true or false values";
        else if constexpr (std::is_integral_v<T>) return "integers";
        else if constexpr (std::is_floating_point_v<T>) return "numbers";
        else if constexpr (std::is_same_v<T, std::string>) return "strings";
        else return "values of the field's type";
    }
    template <class T> struct IsVector : std::false_type {};
    template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

    // Whether the value reads as T with nothing lost: an integer field takes no fraction and
    // nothing beyond its range, a number field no boolean.
    template <class T> static bool Fits(const nlohmann::json& v) {
        if constexpr (std::is_same_v<T, bool>) {
            return v.is_boolean();
        } else if constexpr (std::is_integral_v<T>) {
            if (v.is_number_unsigned()) return std::in_range<T>(v.get<uint64_t>());
            if (v.is_number_integer()) return std::in_range<T>(v.get<int64_t>());
            if (!v.is_number_float()) return false;
            const double d = v.get<double>();
            return d == std::trunc(d) && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                   d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
        } else if constexpr (std::is_floating_point_v<T>) {
            return v.is_number() &&
                   std::fabs(v.get<double>()) <= static_cast<double>(std::numeric_limits<T>::max());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return v.is_string();
        } else if constexpr (IsVector<T>::value) {
            if (!v.is_array()) return false;
            for (const auto& item : v)
                if (!Fits<typename T::value_type>(item)) return false;
            return true;
        } else {
            try {
                (void)v.get<T>();
                return true;
            } catch (const nlohmann::json::exception&) {
                return false;
            }
        }
    }
    // Empty when the value reads as T, else what was expected and what was found.
    template <class T> static std::string Unfit(const nlohmann::json& v) {
        if (Fits<T>(v)) return {};
        std::string why = "expected " + Expected<T>() + ", got " + Shown(v);
        if constexpr (IsVector<T>::value) {
            if (v.is_array())
                for (size_t i = 0; i < v.size(); ++i)
                    if (!Fits<typename T::value_type>(v[i]))
                        return why + " (item " + std::to_string(i) + ")";
        }
        return why;
    }
    // The value as written, cut short when long.
    static std::string Shown(const nlohmann::json& v);

    const nlohmann::json& _fields;
    std::string_view _file;
    std::string_view _node;
};

} // namespace engine
