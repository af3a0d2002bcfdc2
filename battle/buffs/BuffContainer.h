#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/buffs/BuffBase.h"
#include "battle/buffs/IBuffQuery.h"

class BaseRole;

// The buffs of one role, in order of addition. A buff id already held is refreshed, never
// stacked. Buffs may add, remove or end buffs of the same container while it is ticking, adding
// or tearing down (a group adds its members, a kill ends the holder's buffs); a buff taken out
// then is deinitialised at once and freed only when the outermost call returns, so no buff is
// freed while one of its own operations runs.
class BuffContainer : public IBuffQuery {
public:
    // Room for a role's usual buffs before the lists grow.
    static constexpr std::size_t RESERVED_BUFFS = 8;
    // Buffs adding buffs (groups) nest at most this deep.
    static constexpr int MAX_ADD_DEPTH = 8;

    explicit BuffContainer(BaseRole* buffOwner);
    ~BuffContainer() override;
    BuffContainer(const BuffContainer&) = delete;
    BuffContainer& operator=(const BuffContainer&) = delete;

    void Initialize();
    // Every buff is deinitialised in list order and dropped; buffs asked for meanwhile are refused.
    void Deinitialize();
    void AddBuff(int buffID);
    // Ticks every buff from the last to the first; a buff whose time is over leaves at once.
    void UpdateByModule();
    void RemoveBuffByType(EnumBuffType type);
    bool ContainsBuffOfType(EnumBuffType type) const override;
    // Some buff is of the class T.
    template <class T> bool ContainsBuffOfType() const { return FindClass(T::TYPE) != nullptr; }
    // The first buff of the type, or null.
    BuffBase* GetBuffByType(EnumBuffType type) const;
    void ForceActiveBuff(EnumBuffType type);
    bool IsFirstInvisibleBuffInvisible() const override;

    std::size_t Count() const { return _buffBases.size(); }
    BuffBase* At(std::size_t index) const { return _buffBases[index].get(); }
    BaseRole* Owner() const { return _buffOwner; }

private:
    // Counts nested calls; the last to leave frees the buffs taken out.
    class BusyScope {
    public:
        explicit BusyScope(BuffContainer& container) : _container(container) { ++_container._busy; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        BuffContainer& _container;
    };

    BuffBase* FindClass(std::string_view classType) const;
    BuffBase* FindID(int buffID) const;
    std::size_t IndexOf(const BuffBase* buff) const;
    // Out of the list first, so that whatever its end does sees it gone; then deinitialised.
    void TakeOut(std::size_t index);
    bool IsBeingAdded(int buffID) const;
    // Keeps the quick-no bits to the types in the list; after every change of the list.
    void RefreshMayHold();
    bool Refused(const BuffBase& buff) const;

    BaseRole* _buffOwner = nullptr;
    std::vector<std::unique_ptr<BuffBase>> _buffBases;
    std::vector<std::unique_ptr<BuffBase>> _taken;
    std::array<int, MAX_ADD_DEPTH> _adding{};
    int _addingCount = 0;
    int _busy = 0;
    unsigned _pass = 0;
    bool _isDeinitializing = false;
    unsigned _teardowns = 0; // Deinitialize calls so far
};
