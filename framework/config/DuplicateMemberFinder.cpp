/*
 * Finds members repeated within one JSON object by listening to parse events, since a built tree
 * would already have merged them. Find checks the nesting depth first, then runs a Walker over the
 * text. The Walker keeps a stack of open objects and arrays, which gives both the names to compare
 * against and the current top-level row.
 */
#include "framework/config/DuplicateMemberFinder.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace {

// Folds only ASCII A to Z, whatever the locale; bytes of other letters pass unchanged, so those
// must match exactly.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Walks the text's events without building a tree, keeping the member names of each open object.
class Walker : public nlohmann::json_sax<nlohmann::json> {
public:
    std::vector<DuplicateMember> found;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        // Counts before the push, because Value looks at the parent frame; in [5,{"ID":1,"id":2}]
        // the 5 is row 0 and the object row 1.
        Value();
        _open.push_back({true, {}, {}});
        return true;
    }
    bool key(string_t& name) override {
        Frame& frame = _open.back();
        std::string lower = Lower(name);
        for (size_t i = 0; i < frame.lower.size(); ++i)
            if (frame.lower[i] == lower) {
                // The repeat is not stored, so a third spelling is also reported against the first
                // one.
                found.push_back({_row, name, frame.names[i]});
                return true;
            }
        frame.lower.push_back(std::move(lower));
        frame.names.push_back(name);
        return true;
    }
    bool end_object() override {
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        Value();
        // Arrays get a frame too, so that the stack size equals the nesting depth Value tests.
        _open.push_back({false, {}, {}});
        return true;
    }
    bool end_array() override {
        _open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    struct Frame {
        bool object;
        std::vector<std::string> lower;
        std::vector<std::string> names;
    };
    // A value starts: directly inside the top-level array it is the next row.
    bool Value() {
        if (_open.size() == 1 && !_open.front().object)
            ++_row;
        return true;
    }

    std::vector<Frame> _open;
    int _row = -1;
};

} // namespace

std::vector<DuplicateMember> DuplicateMemberFinder::Find(std::string_view text) {
    // An empty result therefore does not prove that a text has no repeats.
    if (engine::JsonTooDeepAt(text) != std::string_view::npos)
        return {};
    Walker walker;
    const bool parsed = nlohmann::json::sax_parse(text, &walker);
    // Repeats found before a syntax error are dropped with the walker.
    if (!parsed)
        return {};
    return std::move(walker.found);
}
