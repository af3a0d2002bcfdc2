#pragma once
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Problem.h"

namespace engine {

// Reads optional members of a JSON document, keeping the first problem (the file, the path
// "<path>.<member>" and why). Absent or null members keep the value already in out.
class JsonPathReader {
public:
    using Json = nlohmann::json;

    explicit JsonPathReader(const std::string& file) : _file(file) {}

    bool Fail(const std::string& path, const std::string& why) {
        _problem = Problem(why, _file, path);
        return false;
    }
    // The first problem met; call after a read returned false.
    Problem TakeProblem() { return std::move(_problem); }
    bool Number(const Json& obj, const char* key, const std::string& path, float& out) {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null())
            return true;
        if (!it->is_number())
            return Fail(path + "." + key, "expected a number");
        out = it->get<float>();
        if (!std::isfinite(out))
            return Fail(path + "." + key, "expected a finite number");
        return true;
    }
    bool Integer(const Json& obj, const char* key, const std::string& path, int& out) {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null())
            return true;
        if (!it->is_number_integer())
            return Fail(path + "." + key, "expected a whole number");
        out = it->get<int>();
        return true;
    }
    bool Text(const Json& obj, const char* key, const std::string& path, std::string& out, bool required) {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null())
            return required ? Fail(path + "." + key, "missing") : true;
        if (!it->is_string())
            return Fail(path + "." + key, "expected a string");
        out = it->get<std::string>();
        if (required && out.empty())
            return Fail(path + "." + key, "must not be empty");
        return true;
    }

protected:
    const std::string& _file;
    Problem _problem;
};

} // namespace engine
