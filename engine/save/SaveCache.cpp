/*
 * Holds the save's values in a sorted map of variants and converts the whole map to and from
 * tagged JSON. Typed getters go through one lookup that returns the default on a missing key or a
 * type mismatch, while setters go through one store function. Loading validates each entry into a
 * separate map and swaps it in at the end, so a failed load changes nothing.
 */
#include "engine/save/SaveCache.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/save/TaggedJson.h"

namespace engine {
namespace {

using nlohmann::json;

// Indexed like SaveValue's alternatives.
constexpr const char* TYPE_NAMES[] = {"int", "bool", "string", "intList"};
// Catches an alternative added without its name. It compares only the counts, so the order still
// has to be kept in step by hand.
static_assert(std::size(TYPE_NAMES) == std::variant_size_v<SaveValue>);

// The problem names the field that is wrong.
Status ReadValue(const json& entry, SaveValue& out) {
    // SplitEntry fills both pointers, and they are read only once it has succeeded.
    const std::string* type = nullptr;
    const json* value = nullptr;
    if (Status split = TaggedJson::SplitEntry(entry, type, value); !split)
        return split;
    const std::string& name = *type;
    if (name == "int") {
        int32_t number = 0;
        if (!TaggedJson::ReadInt32(*value, number))
            return Problem("field \"value\" is not a 32-bit integer");
        // Assigning an int32_t selects the int alternative, as the exact types assigned in the
        // other branches select theirs. `out` is written only after a value has passed its checks.
        out = number;
    } else if (name == "bool") {
        if (!value->is_boolean())
            return Problem("field \"value\" is not a boolean");
        out = value->get<bool>();
    } else if (name == "string") {
        if (!value->is_string())
            return Problem("field \"value\" is not a string");
        out = value->get<std::string>();
    } else if (name == "intList") {
        if (!value->is_array())
            return Problem("field \"value\" is not a list");
        std::vector<int32_t> list;
        list.reserve(value->size());
        // One bad item rejects the whole list. Items are counted from zero, so a failure in the
        // second one is reported as item 1.
        for (size_t i = 0; i < value->size(); ++i) {
            int32_t number = 0;
            if (!TaggedJson::ReadInt32((*value)[i], number))
                return Problem("field \"value\" item " + std::to_string(i) + " is not a 32-bit integer");
            list.push_back(number);
        }
        out = std::move(list);
    } else {
        return Problem("field \"type\" has unknown type \"" + name + "\"");
    }
    return {};
}

} // namespace

// Null means either an absent key or a value of another type, and only the latter is logged. No
// conversion is attempted: a bool read through GetInt gives the default, with the stored type
// named "bool" from index 1.
template <class T> const T* SaveCache::Typed(std::string_view key, const char* wanted) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return nullptr;
    if (const T* value = std::get_if<T>(&it->second))
        return value;
    Log::Warning("Save key \"" + std::string(key) + "\" holds " + TYPE_NAMES[it->second.index()] +
                 ", read as " + wanted + ": using the default");
    return nullptr;
}

int32_t SaveCache::GetInt(std::string_view key, int32_t defaultValue) const {
    const auto* value = Typed<int32_t>(key, "int");
    return value ? *value : defaultValue;
}

bool SaveCache::GetBool(std::string_view key, bool defaultValue) const {
    const auto* value = Typed<bool>(key, "bool");
    return value ? *value : defaultValue;
}

std::string SaveCache::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Typed<std::string>(key, "string");
    return value ? *value : std::string(defaultValue);
}

std::vector<int32_t> SaveCache::GetIntList(std::string_view key,
                                           const std::vector<int32_t>& defaultValue) const {
    const auto* value = Typed<std::vector<int32_t>>(key, "intList");
    return value ? *value : defaultValue;
}

// Unlike the typed getters, this gives no warning and no copy. The pointer refers to the map's own
// entry, so it dangles after that key is deleted, the cache is cleared or FromJson succeeds;
// setting the key again changes the value it points to.
const SaveValue* SaveCache::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

bool SaveCache::Delete(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end())
        return false;
    _values.erase(it);
    return true;
}

// Returns copies in the map's sorted order, so a caller can delete entries while walking the list.
std::vector<std::string> SaveCache::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values)
        keys.push_back(key);
    return keys;
}

// An existing entry is assigned in place, and its type may change with the value. Setters
// therefore never fail on a type mismatch; only reads notice one.
void SaveCache::Store(std::string_view key, SaveValue value) {
    auto it = _values.find(key);
    if (it != _values.end()) {
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
}

json SaveCache::ToJson() const {
    json document = json::object();
    for (const auto& [key, value] : _values) {
        // Each entry gets its tag from the variant's index and its value from the visited
        // alternative, which is the pairing ReadValue expects when loading.
        std::visit(
            [&](const auto& v) { document[key] = TaggedJson::MakeEntry(TYPE_NAMES[value.index()], v); },
            value);
    }
    return document;
}

Status SaveCache::FromJson(const json& document) {
    if (!document.is_object())
        return Problem("document is not an object");
    std::map<std::string, SaveValue, std::less<>> values;
    for (const auto& [key, entry] : document.items()) {
        SaveValue value;
        // ReadValue knows only the field at fault, so the key is added to the problem here, where
        // it is known.
        if (Status read = ReadValue(entry, value); !read)
            return std::move(read.TakeError()).Within("key \"" + key + "\"");
        values.emplace(key, std::move(value));
    }
    // Reached only when every entry was valid. Keys absent from the document disappear, since the
    // map is replaced and not merged.
    _values = std::move(values);
    return {};
}

} // namespace engine
