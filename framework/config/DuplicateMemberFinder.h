#pragma once
#include <string>
#include <string_view>
#include <vector>

// One member given twice in one JSON object. A parsed tree keeps only the last of the two, so this
// is found from the text itself. Members match in any letter case, as table fields do.
struct DuplicateMember {
    int Row = -1;      // index in the top-level array of the object it is in (-1: not in one)
    std::string Name;  // the later spelling
    std::string First; // the earlier spelling
};

class DuplicateMemberFinder {
public:
    // Every repeat, in text order; nothing for a text that does not parse (the parse reports it).
    static std::vector<DuplicateMember> Find(std::string_view text);
};
