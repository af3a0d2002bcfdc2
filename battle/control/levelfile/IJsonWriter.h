#pragma once
#include <nlohmann/json.hpp>

// Anything of a level file that writes itself as one object of the file, keys in file order.
class IJsonWriter {
public:
    virtual ~IJsonWriter() = default;
    virtual nlohmann::ordered_json ToJson() const = 0;
};
