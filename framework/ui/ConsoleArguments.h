#pragma once
#ifdef GAME_DEBUG
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The arguments of one typed console command, read as text or as integers. Reading an
// argument that is missing, or not an integer, as an integer flags an argument error.
class ConsoleArguments {
public:
    explicit ConsoleArguments(std::vector<std::string> values) : _values(std::move(values)) {}

    std::size_t Count() const { return _values.size(); }
    // Empty for a missing argument.
    const std::string& String(std::size_t index) const;
    // 0 and the error flag when it is not an integer.
    int32_t Int(std::size_t index);
    bool HasError() const { return _error; }

    // The whole text as a 32-bit integer, or nothing.
    static std::optional<int32_t> ParseInt(std::string_view text);

private:
    std::vector<std::string> _values;
    bool _error = false;
};
#endif
