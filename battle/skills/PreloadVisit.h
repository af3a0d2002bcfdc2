#pragma once
#include <set>

// The ids one preload has followed already. Skills, buffs and enemies name each other (a buff
// spawns an enemy whose skill casts the buff, siblings list each other, groups and carriers
// list buffs), so a preload follows each id once and a cycle in the tables ends there. The
// outermost preload call opens the visit; the calls it makes share it.
class PreloadVisit {
public:
    enum class Kind { Skill = 0, Buff = 1, Enemy = 2 };

    // Opens a visit unless one is open; closes it again on leaving when it opened it.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool _opened = false;
    };

    // True the first time an id of a kind is asked within the open visit. Outside a visit,
    // always true.
    static bool FirstVisit(Kind kind, int id);

private:
    std::set<int> _seen[3];
    static PreloadVisit*& Current();
};
