/*
 * Turns a JSON array in a template field into a vector of points, reporting bad data through the
 * field reader.
 */
#include "enemies/base/PointListField.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"

void ReadPointList(const engine::FieldReader& fields, std::string_view name, std::vector<engine::Vector3>& points) {
    const std::string key(name);
    if (!fields.Has(key))
        return;
    const nlohmann::json& list = fields.Raw().at(key);
    if (!list.is_array()) {
        fields.Fail(key, "should hold a list of [x, y, z] points");
        return;
    }
    points.clear();
    for (const nlohmann::json& point : list) {
        if (!point.is_array() || point.size() < 2 || !point[0].is_number() || !point[1].is_number()) {
            fields.Fail(key, "should hold a list of [x, y, z] points");
            // One bad point drops those already read, so no partial list is left.
            points.clear();
            return;
        }
        // A third value that is missing or not a number becomes z 0 without a failure.
        const float z = point.size() > 2 && point[2].is_number() ? point[2].get<float>() : 0.0f;
        points.push_back({point[0].get<float>(), point[1].get<float>(), z});
    }
}
