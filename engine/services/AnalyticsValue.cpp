#include "engine/services/AnalyticsValue.h"

#include <charconv>

namespace engine {

std::string AnalyticsValueText::Of(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const {
            // Shortest text that reads back to the same number, with a '.' whatever the locale.
            char buffer[32];
            auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), v);
            return error == std::errc() ? std::string(buffer, end) : std::string("0");
        }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

} // namespace engine
