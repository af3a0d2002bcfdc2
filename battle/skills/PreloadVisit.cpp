/*
 * Keeps one set of seen ids per kind while the outermost Scope lives; nested scopes find it open
 * and leave it for that one to delete.
 */
#include "battle/skills/PreloadVisit.h"

PreloadVisit*& PreloadVisit::Current() {
    static PreloadVisit* current = nullptr;
    return current;
}

PreloadVisit::Scope::Scope() {
    if (!Current()) {
        Current() = new PreloadVisit();
        _opened = true;
    }
}

PreloadVisit::Scope::~Scope() {
    if (_opened) {
        delete Current();
        Current() = nullptr;
    }
}

bool PreloadVisit::FirstVisit(Kind kind, int id) {
    PreloadVisit* visit = Current();
    // insert reports true in second only when the id was not in the set yet.
    return !visit || visit->_seen[static_cast<int>(kind)].insert(id).second;
}
