#pragma once
#include <cstdint>

#include "battle/buffs/EnumBuffType.h"

// What a role asks of its buff container; the container answers for the buffs it holds now.
class IBuffQuery {
public:
    virtual ~IBuffQuery() = default;

    virtual bool ContainsBuffOfType(EnumBuffType type) const = 0;
    // IsInvisible of the first Invisible buff; false when there is none.
    virtual bool IsFirstInvisibleBuffInvisible() const = 0;

    // False only when no buff of the type is held: a quick no, without the call, for the queries
    // asked of every enemy every frame (most hold no buff at all). True says only "ask".
    bool MayContainBuffOfType(EnumBuffType type) const { return (_mayHold & TypeBit(type)) != 0; }

protected:
    // One bit a type; the types past the last bit share it.
    static constexpr uint64_t TypeBit(EnumBuffType type) {
        const auto value = static_cast<uint64_t>(static_cast<int>(type));
        return uint64_t{1} << (value < 63 ? value : 63);
    }
    // A kind that keeps this to the bits of the types it holds (or more) answers quick noes;
    // one that leaves it full is always asked.
    void SetMayHold(uint64_t types) { _mayHold = types; }

private:
    uint64_t _mayHold = ~uint64_t{0};
};
