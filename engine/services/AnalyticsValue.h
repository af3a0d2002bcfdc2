#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One analytics parameter or property as the caller gave it: numbers stay numbers.
using AnalyticsValue = std::variant<bool, int64_t, double, std::string>;

// The text form the text-only kits receive; numbers use the invariant ("en-US") rules.
class AnalyticsValueText {
public:
    static std::string Of(const AnalyticsValue& value);
};

} // namespace engine
