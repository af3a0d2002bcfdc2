#pragma once
#include <string_view>

#include "engine/core/Vector.h"

namespace engine {

// "#rrggbb" or "#rrggbbaa" (either case) into a colour; alpha is 1 when absent. False, with
// `out` untouched, for anything else.
bool ParseHexColor(std::string_view text, Color& out);

} // namespace engine
