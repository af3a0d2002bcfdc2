#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Problem.h"

namespace engine {

// The type-tagged entry shared by the save and preference files: {"type": "<name>", "value": ...},
// so that every value reads back with exactly the type it was stored with.
class TaggedJson {
public:
    static nlohmann::json MakeEntry(const char* type, nlohmann::json value);
    // The problem says which field is wrong.
    static Status SplitEntry(const nlohmann::json& entry, const std::string*& type,
                                  const nlohmann::json*& value);
    static bool ReadInt32(const nlohmann::json& value, int32_t& out);
    // Text that never throws: bytes that are not UTF-8 are replaced, and that is logged naming the file.
    static std::string Dump(const nlohmann::json& document, int indent, std::string_view kind,
                            const std::filesystem::path& path);
};

} // namespace engine
