#pragma once
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Problem.h"

namespace engine {

// Deeper than any file of ours nests (object templates, skeletons, settings, tables); a deeper
// document is refused before parsing, so no recursive reader of a parsed tree can run out of stack.
constexpr int MAX_JSON_DEPTH = 128;

// The byte at which the text's arrays and objects first nest deeper than `maxDepth`, or npos.
// Brackets inside strings do not count. Every document read pays for this pass, so strings are
// skipped with memchr rather than byte by byte.
inline size_t JsonTooDeepAt(std::string_view text, int maxDepth = MAX_JSON_DEPTH) {
    int depth = 0;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* p = begin; p < end; ++p) {
        switch (*p) {
        case '"': {
            // The closing quote is the first one after an even run of backslashes.
            const char* q = p + 1;
            for (;;) {
                q = static_cast<const char*>(std::memchr(q, '"', static_cast<size_t>(end - q)));
                if (!q)
                    return std::string_view::npos; // unterminated: the parser says so
                const char* slashes = q;
                while (slashes > p + 1 && slashes[-1] == '\\')
                    --slashes;
                if (((q - slashes) & 1) == 0)
                    break;
                ++q;
            }
            p = q;
            break;
        }
        case '[':
        case '{':
            if (++depth > maxDepth)
                return static_cast<size_t>(p - begin);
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
