/*
 * Reads the text parameters of a buff row according to a fixed table that maps a buff type to the
 * kinds of its parameters. Read and Check both go through ReadInto, so they accept and refuse the
 * same rows: Read returns the values or the first problem, Check returns every problem. ReadInto
 * finds the type, then sends each parameter to the parser for its kind. No state is kept between
 * calls; the table is constant.
 */
#include "framework/config/BuffParamFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/config/BuffTemplate.h"
#include "framework/config/ConfigList.h"

namespace {

using P = EnumBuffParam;

// Slots left out of an entry become None, whose value is 0. So {9, true, {{P::Float}}} reads
// Param1 as a number and leaves Param2 and Param3 unread.
struct TypeFormat {
    int Type;
    bool HasClass;
    BuffParamFormat::Format Format;
};

// Every buff type with what its class reads; the numbers are the buff table's.
constexpr TypeFormat FORMATS[] = {
    {0, false, {}},                                  // Undefined
    {1, true, {{P::Int, P::Float, P::Float}}},       // PropertyChange: property, flat value, ratio
    {2, false, {}},                                  // PainInTheAss
    {3, true, {}},                                   // EnhancedDamage
    {4, true, {{P::Int, P::Vector, P::Float}}},      // Spawner: enemy id, "x,y", angle in degrees
    {5, true, {}},                                   // SummonWaveZero
    {6, true, {{P::Float}}},                         // Invisible: minimum invisible distance
    {7, true, {}},                                   // AntiInvisible
    {8, true, {{P::Int, P::Int}}},                   // DamageBuff: period in ms, damage per period
    {9, true, {{P::Float}}},                         // BlowAway: force
    {10, true, {}},                                  // Confused
    {11, true, {{P::Int, P::Int}}},                  // Chickenize: enemy id, enemy id for ground walkers
    {12, true, {{P::Float, P::Int}}},                // ExplosionWhenDeath: radius, damage
    {13, true, {}},                                  // Stun
    {14, true, {}},                                  // Crawled
    {15, true, {{P::IntList, P::TextList, P::Int}}}, // BatchSpawner: enemy ids, bone names, gap in ms
    {16, true, {}},                                  // FragileProtection
    {17, true, {{P::Int}}},                          // FragileProtectionCarrier: carried buff id
    {18, true, {{P::Int}}},                          // Recovery: heal amount
    {19, true, {{P::IntList}}},                      // Group: buff ids
    {101, true, {}},                                 // Immortal
};

// Returns null for a number without an entry, such as 20, so callers have to test the result
// before using it.
const TypeFormat* Find(int buffType) {
    for (const TypeFormat& format : FORMATS)
        if (format.Type == buffType)
            return &format;
    return nullptr;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    // For " 7 " both searches give 1, so the length is 1 - 1 + 1 = 1. The early return above is
    // needed because substr throws when it starts at npos.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

const std::string& ParamText(const BuffTemplate& row, int param) {
    switch (param) {
    case 1:
        return row.Param1;
    case 2:
        return row.Param2;
    default:
        return row.Param3;
    }
}

// Calls item(text) for each comma-separated item; false at the first empty one.
template <class TItem> bool EachItem(std::string_view text, TItem&& item) {
    size_t start = 0;
    while (true) {
        // The min turns "no more commas" into the end of the text. "3, 5" gives the pieces 0..1
        // and 2..4, then stops. "3," leaves an empty piece after the comma and fails, as does an
        // empty text, so a list has at least one item.
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string_view piece = Trim(text.substr(start, end - start));
        if (piece.empty() || !item(piece))
            return false;
        if (end == text.size())
            return true;
        start = end + 1;
    }
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

bool BuffParamFormat::IsKnownType(int buffType) {
    return Find(buffType) != nullptr;
}

bool BuffParamFormat::HasBuffClass(int buffType) {
    const TypeFormat* format = Find(buffType);
    // An unknown type and a known one without a class both give false; IsKnownType tells them
    // apart.
    return format != nullptr && format->HasClass;
}

BuffParamFormat::Format BuffParamFormat::FormatOf(int buffType) {
    const TypeFormat* format = Find(buffType);
    return format ? format->Format : Format{};
}

const char* BuffParamFormat::Describe(EnumBuffParam kind) {
    switch (kind) {
    case EnumBuffParam::Int:
        return "a whole number";
    case EnumBuffParam::Float:
        return "a number";
    case EnumBuffParam::IntList:
        return "a comma list of whole numbers";
    case EnumBuffParam::TextList:
        return "a comma list of names";
    case EnumBuffParam::Vector:
        return "two numbers \"x,y\"";
    default:
        return "not read";
    }
}

const char* BuffParamFormat::FieldName(int param) {
    static const char* const NAMES[] = {"Param1", "Param2", "Param3"};
    // The number counts from 1; one outside 1..3 gives an empty name instead of reading past the
    // array.
    return param >= 1 && param <= BuffParams::COUNT ? NAMES[param - 1] : "";
}

bool BuffParamFormat::ParseInt(std::string_view text, int& value) {
    return ConfigList::TryParseInt(text, value);
}

bool BuffParamFormat::ParseFloat(std::string_view text, float& value) {
    text = Trim(text);
    // from_chars refuses a leading plus, so one is dropped: "+1.5" reads as 1.5. "+-5" and a lone
    // "+" keep theirs and fail below.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    float parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The end test refuses trailing text such as "1.5x". from_chars accepts "inf" and "nan", which
    // the isfinite test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
        return false;
    // Written only on success, so a failed parse leaves the caller's value as it was.
    value = parsed;
    return true;
}

// Fills params and adds one error for each malformed parameter. An unknown type counts as read and
// leaves params untouched, so a true result alone does not prove that the type exists.
bool BuffParamFormat::ReadInto(const BuffTemplate& row, BuffParams* params, std::vector<FieldError>* errors) {
    const TypeFormat* type = Find(row.BuffType);
    if (!type)
        return true; // nothing to read; the factory and the validator name unknown types
    bool ok = true;
    for (int param = 1; param <= BuffParams::COUNT; ++param) {
        const EnumBuffParam kind = type->Format.Param[param - 1];
        if (kind == EnumBuffParam::None)
            continue;
        const std::string& text = ParamText(row, param);
        bool read = false;
        switch (kind) {
        case EnumBuffParam::Int:
            // A value lands in the slot of its own parameter, not in the next free one: type 12
            // fills Floats[0] and Ints[1], and the other slots stay 0.
            read = ParseInt(text, params->Ints[param - 1]);
            break;
        case EnumBuffParam::Float:
            read = ParseFloat(text, params->Floats[param - 1]);
            break;
        case EnumBuffParam::IntList:
            // A row has one Ids list, so a format can hold only one IntList parameter; a second
            // would replace the first one's ids. The same goes for Names and Vector.
            params->Ids.clear();
            read = EachItem(text, [&](std::string_view item) {
                int id = 0;
                if (!ParseInt(item, id))
                    return false;
                params->Ids.push_back(id);
                return true;
            });
            break;
        case EnumBuffParam::TextList:
            params->Names.clear();
            read = EachItem(text, [&](std::string_view item) {
                params->Names.emplace_back(item);
                return true;
            });
            break;
        case EnumBuffParam::Vector: {
            int count = 0;
            float xy[2] = {};
            // Exactly two numbers pass. For "1,2,3" the third item finds count at 2 and is
            // refused; for "1" the list reads, but count ends at 1 and the last test fails.
            read =
                EachItem(text,
                         [&](std::string_view item) { return count < 2 && ParseFloat(item, xy[count++]); }) &&
                count == 2;
            params->Vector = {xy[0], xy[1]};
            break;
        }
        default:
            read = true;
            break;
        }
        if (read)
            continue;
        ok = false;
        if (!errors)
            return false;
        // For type 9 with Param1 holding abc, the message is: "abc" is not a number.
        errors->push_back({param, Quoted(text) + " is not " + Describe(kind)});
    }
    return ok;
}

engine::Result<BuffParams> BuffParamFormat::Read(const BuffTemplate& row) {
    BuffParams params;
    std::vector<FieldError> errors;
    if (ReadInto(row, &params, &errors))
        return params;
    // A false result with an error list passed in means at least one entry, and the first belongs
    // to the lowest malformed parameter.
    const FieldError& first = errors.front();
    return engine::Problem(first.Message, "BuffTemplate",
                           "key " + std::to_string(row.ID) + ": field \"" + FieldName(first.Param) + "\"");
}

std::vector<BuffParamFormat::FieldError> BuffParamFormat::Check(const BuffTemplate& row) {
    BuffParams params;
    std::vector<FieldError> errors;
    // The result can be ignored because the list carries it. An unknown type gives an empty list
    // too, so callers check the type first.
    ReadInto(row, &params, &errors);
    return errors;
}
