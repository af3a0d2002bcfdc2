/*
 * Builds and takes apart JSON entries that hold a type name beside their value, and turns
 * documents into text. SplitEntry checks only the shape of an entry, leaving it to the caller to
 * match value and type, for which ReadInt32 is the strict 32-bit check.
 */
#include "engine/save/TaggedJson.h"

#include <limits>

#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

json TaggedJson::MakeEntry(const char* type, json value) {
    json entry = json::object();
    entry["type"] = type;
    entry["value"] = std::move(value);
    return entry;
}

// The outputs point into the entry, so they last only as long as it lives unchanged. They are set
// only when both fields pass.
Status TaggedJson::SplitEntry(const json& entry, const std::string*& type, const json*& value) {
    if (!entry.is_object())
        return Problem("entry is not an object");
    auto typeField = entry.find("type");
    if (typeField == entry.end() || !typeField->is_string())
        return Problem("field \"type\" missing or not a string");
    auto valueField = entry.find("value");
    if (valueField == entry.end())
        return Problem("field \"value\" missing");
    type = &typeField->get_ref<const std::string&>();
    value = &*valueField;
    return {};
}

bool TaggedJson::ReadInt32(const json& value, int32_t& out) {
    // The library's get converts without a range check, so the limit is tested on the wide type
    // first: 2147483648 is refused here instead of wrapping to a negative number.
    if (value.is_number_unsigned()) {
        auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return false;
        out = static_cast<int32_t>(number);
        return true;
    }
    // A number written as 5.0 is held as a float, so it is refused too.
    if (!value.is_number_integer())
        return false;
    auto number = value.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(number);
    return true;
}

std::string TaggedJson::Dump(const json& document, int indent, std::string_view kind,
                             const std::filesystem::path& path) {
    // The strict dump throws on invalid UTF-8; only then is the document dumped again with
    // replacement.
    try {
        return document.dump(indent);
    } catch (const json::exception&) {
        Log::Error(std::string(kind) + " \"" + path.string() +
                   "\": a key or string is not valid UTF-8; its bad bytes are stored replaced");
        return document.dump(indent, ' ', false, json::error_handler_t::replace);
    }
}

} // namespace engine
