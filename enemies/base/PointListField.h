#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {
class FieldReader;
}

// A template field holding a list of [x, y] or [x, y, z] points (a boss's dash points). Left as
// it was when the field is absent or not a list; emptied when a point is malformed. A malformed
// field is reported as failed.
void ReadPointList(const engine::FieldReader& fields, std::string_view name, std::vector<engine::Vector3>& points);
