/*
 * Keeps one role's buffs in a list that those buffs may change while they run. AddBuff gets an
 * object from BuffFactory, starts it and only then lists it; UpdateByModule ticks the list and
 * drops what has ended. TakeOut moves a leaving buff to _taken and ends it there, and the
 * outermost BusyScope frees it. The pass number, the teardown count and the ids in _adding tell a
 * call what nested calls did meanwhile. A change of the list needs RefreshMayHold, or the quick no
 * of IBuffQuery goes stale.
 */
#include "battle/buffs/BuffContainer.h"

#include <string>

#include "battle/buffs/AntiInvisibleBuff.h"
#include "battle/buffs/BuffFactory.h"
#include "battle/buffs/CrawledBuff.h"
#include "battle/buffs/IBuffTarget.h"
#include "battle/buffs/InvisibleBuff.h"
#include "battle/roles/BaseRole.h"
#include "framework/config/BuffTemplate.h"
#include "framework/core/LogModule.h"

BuffContainer::BusyScope::~BusyScope() {
    // A tick that adds a buff counts 1, then 2; the inner scope drops to 1 and frees nothing, so
    // the ticking buff outlives the nested call.
    if (--_container._busy == 0)
        _container._taken.clear();
}

BuffContainer::BuffContainer(BaseRole* buffOwner) : _buffOwner(buffOwner) {
    // The base starts with every bit set; this clears them, so an empty container answers with the
    // quick no.
    RefreshMayHold();
}

// The owner is being destroyed around us: its buffs are dropped without touching it (its own
// teardown calls Deinitialize first; the level's clear takes back any effect left over).
BuffContainer::~BuffContainer() = default;

void BuffContainer::Initialize() {
    _buffBases.clear();
    RefreshMayHold();
    _buffBases.reserve(RESERVED_BUFFS);
    _taken.reserve(RESERVED_BUFFS);
}

void BuffContainer::Deinitialize() {
    BusyScope busy(*this);
    const bool wasDeinitializing = _isDeinitializing;
    _isDeinitializing = true;
    // Tells an AddBuff further up the stack that a teardown ran, even when the flag is already
    // back to its old value.
    ++_teardowns;
    // The end of one buff may take out others, so the loop asks for the front again instead of
    // counting.
    while (!_buffBases.empty())
        TakeOut(0);
    _isDeinitializing = wasDeinitializing;
}

bool BuffContainer::IsBeingAdded(int buffID) const {
    for (int i = 0; i < _addingCount; ++i)
        if (_adding[i] == buffID)
            return true;
    return false;
}

bool BuffContainer::Refused(const BuffBase& buff) const {
    const IBuffTarget* target = _buffOwner ? _buffOwner->GetBuffTarget() : nullptr;
    if (target && target->BuffTargetKind() == EnumBuffTargetKind::ChickenizedEnemy &&
        buff.BuffType() == EnumBuffType::Chickenize)
        return true;
    // The crawling leg cannot grab what it cannot see.
    return buff.ClassType() == CrawledBuff::TYPE && ContainsBuffOfType<InvisibleBuff>() &&
           !ContainsBuffOfType<AntiInvisibleBuff>();
}

void BuffContainer::AddBuff(int buffID) {
    if (_isDeinitializing)
        return; // the role is going
    if (IsBeingAdded(buffID) || _addingCount >= MAX_ADD_DEPTH) {
        // A group that names itself, or a ring of groups, would add for ever.
        LogModule::Error("buff " + std::to_string(buffID) + " not added: it is already being added (" +
                         (IsBeingAdded(buffID) ? "a group names itself or a group that names it"
                                               : "groups nest too deep") +
                         ")");
        return;
    }
    BusyScope busy(*this);
    _adding[_addingCount++] = buffID;
    // A held buff skips Refused and keeps its place in the list.
    if (BuffBase* held = FindID(buffID)) {
        held->Refresh();
    } else if (std::unique_ptr<BuffBase> buff = BuffFactory::Generate(buffID); buff && !Refused(*buff)) {
        const unsigned teardowns = _teardowns;
        buff->Initialize(_buffOwner);
        // A group adds its members here, before it is listed itself, so they stand ahead of it and
        // only _adding can stop it from being added again.
        buff->Refresh();
        // The teardown could not reach this buff, which is not in the list yet, so it is ended
        // here and freed with the local pointer.
        if (_isDeinitializing || teardowns != _teardowns) {
            // The role was torn down while the buff took hold.
            buff->Deinitialize();
        } else {
            buff->_tickedPass = _pass; // not ticked in a pass that is running
            _buffBases.push_back(std::move(buff));
            RefreshMayHold();
        }
    }
    --_addingCount;
}

void BuffContainer::UpdateByModule() {
    BusyScope busy(*this);
    const unsigned pass = ++_pass;
    for (std::size_t i = _buffBases.size(); i-- > 0;) {
        if (i >= _buffBases.size()) {
            // With i at 4 and two buffs left, i becomes 2 and the loop step makes it 1, the last
            // one. Buffs met twice this way are skipped by their pass number.
            i = _buffBases.size(); // buffs left under us; walk on from the new end
            continue;
        }
        BuffBase* buff = _buffBases[i].get();
        if (buff->_tickedPass == pass)
            continue;
        buff->_tickedPass = pass;
        buff->UpdateByModule();
        if (!buff->IsTerminated())
            continue;
        // The tick may have shifted the buff or taken it out. The pointer is still valid, as
        // _taken holds it until the scope ends; IndexOf then returns the size and nothing more is
        // removed.
        const std::size_t index = i < _buffBases.size() && _buffBases[i].get() == buff ? i : IndexOf(buff);
        if (index < _buffBases.size())
            TakeOut(index);
    }
}

void BuffContainer::RemoveBuffByType(EnumBuffType type) {
    BusyScope busy(*this);
    for (std::size_t i = _buffBases.size(); i-- > 0;)
        if (i < _buffBases.size() && _buffBases[i]->BuffType() == type)
            TakeOut(i);
}

// Rebuilt from the whole list, since two buffs may share a bit and removing one must not clear it.
// Invisible (6) and Stun (13) give 64 + 8192 = 8256.
void BuffContainer::RefreshMayHold() {
    uint64_t types = 0;
    for (const auto& buff : _buffBases)
        types |= TypeBit(buff->BuffType());
    SetMayHold(types);
}

bool BuffContainer::ContainsBuffOfType(EnumBuffType type) const {
    return GetBuffByType(type) != nullptr;
}

BuffBase* BuffContainer::GetBuffByType(EnumBuffType type) const {
    for (const auto& buff : _buffBases)
        if (buff->BuffType() == type)
            return buff.get();
    return nullptr;
}

void BuffContainer::ForceActiveBuff(EnumBuffType type) {
    BusyScope busy(*this);
    for (std::size_t i = 0; i < _buffBases.size(); ++i)
        if (_buffBases[i]->BuffType() == type)
            _buffBases[i]->ForceActive();
}

bool BuffContainer::IsFirstInvisibleBuffInvisible() const {
    const BuffBase* buff = GetBuffByType(EnumBuffType::Invisible);
    // The class is checked before the cast, because the type number alone does not prove the
    // object's class.
    return buff && buff->ClassType() == InvisibleBuff::TYPE &&
           static_cast<const InvisibleBuff*>(buff)->IsInvisible();
}

BuffBase* BuffContainer::FindClass(std::string_view classType) const {
    for (const auto& buff : _buffBases)
        if (buff->ClassType() == classType)
            return buff.get();
    return nullptr;
}

BuffBase* BuffContainer::FindID(int buffID) const {
    for (const auto& buff : _buffBases)
        if (buff->BuffID() == buffID)
            return buff.get();
    return nullptr;
}

std::size_t BuffContainer::IndexOf(const BuffBase* buff) const {
    for (std::size_t i = 0; i < _buffBases.size(); ++i)
        if (_buffBases[i].get() == buff)
            return i;
    return _buffBases.size();
}

// Needs a valid index and a BusyScope in the caller, which is what empties _taken.
void BuffContainer::TakeOut(std::size_t index) {
    _taken.push_back(std::move(_buffBases[index]));
    _buffBases.erase(_buffBases.begin() + static_cast<std::ptrdiff_t>(index));
    RefreshMayHold();
    // Nested removals may grow _taken during this call; that moves only the pointers, not the buff
    // being ended.
    _taken.back()->Deinitialize();
}
