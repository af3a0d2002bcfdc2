#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Problem.h"

namespace engine {

// Deeper than any file of ours nests (object templates, skeletons, settings, tables); a deeper
// document is refused before parsing, so no recursive reader of a parsed tree can run out of stack.
constexpr int MAX_JSON_DEPTH = 128;

// The byte at which the text's arrays and objects first nest deeper than `maxDepth`, or npos.
// Brackets inside strings do not count.
inline size_t JsonTooDeepAt(std::string_view text, int maxDepth = MAX_JSON_DEPTH) {
    int depth = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        switch (text[i]) {
        case '"':
            for (++i; i < n && text[i] != '"'; ++i)
                if (text[i] == '\\')
                    ++i;
            break;
        case '[':
        case '{':
            if (++depth > maxDepth)
                return i;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return std::string_view::npos;
}

// The parser's message without its "[json.exception.parse_error.101] " prefix: it says the line,
// the column and what was expected.
inline std::string JsonErrorText(const char* what) {
    std::string_view text = what;
    if (!text.empty() && text[0] == '[')
        if (size_t end = text.find("] "); end != std::string_view::npos)
            text.remove_prefix(end + 2);
    return std::string(text);
}

// Every JSON document read from a file or from outside text goes through here. The problem names
// the file and where: "<file>: not valid JSON: parse error at line L, column C: ..." or
// "<file>: nested deeper than N at byte B".
template <class Json = nlohmann::json>
Result<Json> ParseJson(std::string_view text, const std::string& fileName, int maxDepth = MAX_JSON_DEPTH) {
    if (size_t at = JsonTooDeepAt(text, maxDepth); at != std::string_view::npos)
        return Problem("nested deeper than " + std::to_string(maxDepth) + " at byte " + std::to_string(at),
                       fileName);
    try {
        return Json::parse(text);
    } catch (const typename Json::parse_error& e) {
        return Problem("not valid JSON: " + JsonErrorText(e.what()), fileName);
    }
}

} // namespace engine
