/*
 * Keeps typed preferences in a sorted map and moves them to and from a JSON file. Setters and
 * deletions change only memory, and nothing reaches the disk until Save turns the map into tagged
 * entries for AtomicFile. Load hands Decode to AtomicFile as a callback, which checks every entry
 * before the map is replaced. The getters share one typed lookup that falls back to the caller's
 * default.
 */
#include "engine/save/PreferenceStore.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/TaggedJson.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* KIND = "Preference file";
// Indexed like the value variant's alternatives.
constexpr const char* TYPE_NAMES[] = {"int", "float", "string"};

} // namespace

// Returns a pointer into the map, or null both for an absent key and for one of another type; only
// the second is logged. The pointer lasts only as long as the entry, so the getters copy the value
// out at once.
template <class T> const T* PreferenceStore::Typed(std::string_view key, const char* wanted) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return nullptr;
    if (const T* value = std::get_if<T>(&it->second))
        return value;
    Log::Warning("Preference key \"" + std::string(key) + "\" holds " + TYPE_NAMES[it->second.index()] +
                 ", read as " + wanted + ": using the default");
    return nullptr;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const auto* value = Typed<int32_t>(key, "int");
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Typed<float>(key, "float");
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Typed<std::string>(key, "string");
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // A refused value leaves whatever the key held before, rather than removing it.
    if (!std::isfinite(value)) {
        Log::Warning("Preference key \"" + std::string(key) + "\": not a finite number, not stored");
        return;
    }
    Store(key, value);
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end())
        return false;
    _values.erase(it);
    return true;
}

// Overwriting replaces the type along with the value, so a key that held an int can become a
// string. The transparent comparator lets find take the string_view directly, and a std::string
// key is built only for a new entry.
void PreferenceStore::Store(std::string_view key, Value value) {
    auto it = _values.find(key);
    if (it != _values.end()) {
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
}

Status PreferenceStore::Save() const {
    // Same shape as the save cache: {"KEY": {"type": "int"|"float"|"string", "value": ...}}
    json document = json::object();
    for (const auto& [key, value] : _values) {
        // The variant's index picks the tag while visit passes the value in its own type: a float
        // has index 1 and is written as "float". Reordering the variant without TYPE_NAMES would
        // write wrong tags.
        std::visit(
            [&](const auto& v) { document[key] = TaggedJson::MakeEntry(TYPE_NAMES[value.index()], v); },
            value);
    }
    // Indented: the file is small and worth being readable by hand.
    return AtomicFile::Write(_path, TaggedJson::Dump(document, 2, KIND, _path) + "\n");
}

// Builds a separate map and installs it only after the last entry has passed, so one bad entry
// rejects the whole document and leaves the store as it was. This lets the same callback be tried
// on another copy of the file.
Status PreferenceStore::Decode(std::string_view bytes) {
    auto parsed = ParseJson(bytes, _path.string());
    if (!parsed)
        return Problem("json: " + parsed.Error().message);
    const json document = std::move(parsed).Value();
    if (!document.is_object())
        return Problem("json: document is not an object");
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [key, entry] : document.items()) {
        auto fail = [&key](const std::string& why) { return Problem(why, {}, "json: key \"" + key + "\""); };
        const std::string* type = nullptr;
        const json* value = nullptr;
        if (Status split = TaggedJson::SplitEntry(entry, type, value); !split)
            return fail(split.Error().message);
        const std::string& name = *type;
        if (name == "int") {
            int32_t number = 0;
            if (!TaggedJson::ReadInt32(*value, number))
                return fail("field \"value\" is not a 32-bit integer");
            values.emplace(key, number);
        } else if (name == "float") {
            // Any JSON number is accepted here, so a hand-written 3 loads as 3.0.
            if (!value->is_number())
                return fail("field \"value\" is not a number");
            const double number = value->get<double>();
            // Tested as a double before narrowing, since converting a value outside the float
            // range is undefined. For example, 1e39 exceeds the float maximum of about 3.4e38 and
            // is refused; fabs covers the negative side.
            if (std::fabs(number) > std::numeric_limits<float>::max())
                return fail("field \"value\" is out of the float range");
            values.emplace(key, static_cast<float>(number));
        } else if (name == "string") {
            if (!value->is_string())
                return fail("field \"value\" is not a string");
            values.emplace(key, value->get<std::string>());
        } else {
            return fail("field \"type\" has unknown type \"" + name + "\"");
        }
    }
    _values = std::move(values);
    return {};
}

SaveLoadResult PreferenceStore::Load() {
    // Cleared first because Decode does not touch the map on failure; without this, old values
    // would survive a load that found nothing usable. Unsaved changes are lost here.
    _values.clear();
    return AtomicFile::LoadWithFallback(_path, KIND,
                                        [this](std::string_view bytes) { return Decode(bytes); });
}

} // namespace engine
