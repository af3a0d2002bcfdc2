/*
 * Gives readers typed access to one parsed JSON object and turns a missing or unfit value into a
 * problem that names kind, path and key. Parse builds the top view, and Object makes nested views
 * that link back to their parent. The typed getters look the key up through Require and then
 * convert or check the value. A view either points into a tree held elsewhere or shares ownership
 * of one parsed from text. Path follows the parent links when a problem is built, so successful
 * reads do not pay for it.
 */
#include "battle/control/levelfile/JsonRawData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "battle/control/levelfile/DecimalText.h"
#include "engine/assets/AssetAddress.h"
#include "engine/core/JsonText.h"

namespace {

using nlohmann::json;

// Null, booleans, arrays and nested objects end in the default branch and give nothing.
std::optional<float> ToFloat(const json& value) {
    switch (value.type()) {
    case json::value_t::number_integer:
        return static_cast<float>(value.get_ref<const json::number_integer_t&>());
    case json::value_t::number_unsigned:
        return static_cast<float>(value.get_ref<const json::number_unsigned_t&>());
    case json::value_t::number_float: {
        const double number = value.get_ref<const json::number_float_t&>();
        // A double such as 1e39 does not fit a float, and casting it would be undefined.
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
            return std::nullopt;
        return static_cast<float>(number);
    }
    case json::value_t::string:
        return DecimalText::ParseFloat(value.get_ref<const std::string&>());
    default:
        return std::nullopt;
    }
}

std::optional<int> ToInt(const json& value) {
    // The limits are held in 64 bits so that the comparisons below happen before any narrowing.
    constexpr int64_t low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    switch (value.type()) {
    case json::value_t::number_integer: {
        const int64_t number = value.get_ref<const json::number_integer_t&>();
        if (number < low || number > high)
            return std::nullopt;
        return static_cast<int>(number);
    }
    case json::value_t::number_unsigned: {
        const uint64_t number = value.get_ref<const json::number_unsigned_t&>();
        // An unsigned value cannot be below the range, so the upper limit is enough.
        if (number > static_cast<uint64_t>(high))
            return std::nullopt;
        return static_cast<int>(number);
    }
    case json::value_t::number_float: {
        const double number = value.get_ref<const json::number_float_t&>();
        // 4.0 gives 4 and 4.5 gives nothing. NaN differs from itself and fails the first test; an
        // infinity equals its own trunc but fails a range test.
        if (number != std::trunc(number) || number < static_cast<double>(low) ||
            number > static_cast<double>(high))
            return std::nullopt;
        return static_cast<int>(number);
    }
    case json::value_t::string:
        return DecimalText::ParseInt(value.get_ref<const std::string&>());
    default:
        return std::nullopt;
    }
}

// Any integer other than 0 counts as true, so 2 is true. Unlike ToInt, this takes neither text nor
// a floating number: "1" and 1.0 give nothing.
std::optional<bool> ToFlag(const json& value) {
    switch (value.type()) {
    case json::value_t::boolean:
        return value.get_ref<const json::boolean_t&>();
    case json::value_t::number_integer:
        return value.get_ref<const json::number_integer_t&>() != 0;
    case json::value_t::number_unsigned:
        return value.get_ref<const json::number_unsigned_t&>() != 0;
    default:
        return std::nullopt;
    }
}

// A value as a problem shows it: short, so a huge nested object does not flood the log.
std::string Shown(const json& value) {
    std::string text = value.dump();
    // 37 kept bytes and three dots make 40, so the shortened form is never longer than the limit.
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text;
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

} // namespace

engine::Result<JsonRawData> JsonRawData::Parse(std::string_view text, std::string_view kind) {
    engine::Result<json> parsed = engine::ParseJson(text, "");
    if (!parsed)
        return parsed.TakeError();
    if (!parsed->is_object())
        return engine::Problem(std::string(kind) + ": the text is not a JSON object");
    auto owned = std::make_shared<const json>(std::move(parsed).Value());
    // Taken before owned is moved into the view. Moving the shared pointer does not move the tree,
    // so the reference stays valid.
    const json& object = *owned;
    return JsonRawData(object, kind, nullptr, {}, std::move(owned));
}

// The kind is stored as a string_view, so its characters must outlive the view just as the object
// must.
JsonRawData::JsonRawData(const json& object, std::string_view kind) : _object(&object), _kind(kind) {}

JsonRawData::JsonRawData(const json& object, std::string_view kind, const JsonRawData* parent,
                         std::string_view key, std::shared_ptr<const json> owned)
    : _object(&object), _kind(kind), _parent(parent), _owned(std::move(owned)) {
    // Path() alone uses the stored key. One longer than 16 characters is cut in problem paths,
    // while lookups still use the full key.
    _keyLength = static_cast<unsigned char>(std::min(key.size(), sizeof(_key)));
    std::copy_n(key.begin(), _keyLength, _key);
}

// The top view has no parent and gives an empty path, so its child "B_Lay" gets no leading dot and
// the element below that becomes "B_Lay.0".
std::string JsonRawData::Path() const {
    if (!_parent)
        return {};
    std::string parentPath = _parent->Path();
    std::string_view key(_key, _keyLength);
    return parentPath.empty() ? std::string(key) : parentPath + "." + std::string(key);
}

// A key that is present with the value null gives a pointer to that null; nullptr means that the
// key is absent.
const json* JsonRawData::Find(std::string_view key) const {
    auto it = _object->find(key);
    return it == _object->end() ? nullptr : &*it;
}

bool JsonRawData::Has(std::string_view key) const {
    const json* value = Find(key);
    return value && !value->is_null();
}

engine::Problem JsonRawData::Missing(std::string_view key) const {
    return Fail("missing required key " + Quoted(key));
}

engine::Problem JsonRawData::Fail(const std::string& message) const {
    return engine::Problem(std::string(_kind) + ": " + message, {}, Path());
}

engine::Problem JsonRawData::NotA(std::string_view key, const char* what, const json& value) const {
    return Fail(Quoted(key) + " is not " + what + ": " + Shown(value));
}

// Sets problem just when the key is absent, so callers must test the returned pointer. A null
// value passes here and is refused by the conversion, which reports "is not a number: null" and
// not a missing key.
const json* JsonRawData::Require(std::string_view key, engine::Problem& problem) const {
    const json* value = Find(key);
    if (!value)
        problem = Missing(key);
    return value;
}

engine::Result<float> JsonRawData::Float(std::string_view key) const {
    engine::Problem problem;
    const json* value = Require(key, problem);
    if (!value)
        return problem;
    if (std::optional<float> number = ToFloat(*value))
        return *number;
    return NotA(key, "a number", *value);
}

engine::Result<int> JsonRawData::Int(std::string_view key) const {
    engine::Problem problem;
    const json* value = Require(key, problem);
    if (!value)
        return problem;
    if (std::optional<int> number = ToInt(*value))
        return *number;
    return NotA(key, "a whole number", *value);
}

engine::Result<bool> JsonRawData::Flag(std::string_view key) const {
    engine::Problem problem;
    const json* value = Require(key, problem);
    if (!value)
        return problem;
    if (std::optional<bool> flag = ToFlag(*value))
        return *flag;
    return NotA(key, "a flag (true, false or an integer)", *value);
}

engine::Result<std::string> JsonRawData::Text(std::string_view key) const {
    engine::Problem problem;
    const json* value = Require(key, problem);
    if (!value)
        return problem;
    if (!value->is_string())
        return NotA(key, "a text", *value);
    return value->get_ref<const std::string&>();
}

engine::Result<std::string> JsonRawData::Address(std::string_view key) const {
    engine::Result<std::string> address = Text(key);
    if (!address)
        return address;
    // Checked here so that a refused address never reaches the reader; the reason given by IsSafe
    // becomes part of the problem.
    if (engine::Status safe = engine::AssetAddress::IsSafe(*address); !safe)
        return Fail(Quoted(key) + " is refused as an address: " + safe.Error().Text());
    return address;
}

engine::Result<JsonRawData> JsonRawData::Object(std::string_view key, std::string_view kind) const {
    engine::Problem problem;
    const json* value = Require(key, problem);
    if (!value)
        return problem;
    // The nested object already lies in the tree this view points into, so the new view owns
    // nothing and depends on that tree staying alive.
    if (value->is_object())
        return JsonRawData(*value, kind, this, key, nullptr);
    if (!value->is_string())
        return NotA(key, "an object", *value);
    // A nested object may come as text holding JSON; it reads the same as the object would.
    engine::Result<json> parsed = engine::ParseJson(value->get_ref<const std::string&>(), "");
    // Wrapped by Fail because the parser knows neither the key nor the path at which the text
    // stands.
    if (!parsed)
        return Fail(Quoted(key) + " holds text that is " + parsed.Error().Text());
    // Text such as "[1]" or "5" is valid JSON but no object; the problem shows the text as it
    // stood in the file.
    if (!parsed->is_object())
        return NotA(key, "an object", *value);
    auto owned = std::make_shared<const json>(std::move(parsed).Value());
    const json& object = *owned;
    // Copies of this view share the new tree, but views made from it hold just a raw pointer into
    // it. This is why a parent must outlive its nested views.
    return JsonRawData(object, kind, this, key, std::move(owned));
}
