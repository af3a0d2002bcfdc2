#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

// dynamic_cast<To*>(from), remembered per dynamic type of *from: the cast walks the class tree
// comparing type names, and a crowded frame asks for components by type thousands of times. For
// one dynamic type the cast always lands at the same offset from the source (a class has one
// subobject of each base it is used through), or always fails. The memory is a small table
// indexed by the type's address: a type that meets another's slot is cast again, never wrongly.
template <class To, class From> To* CachedCast(From* from) {
    if constexpr (std::is_base_of_v<To, From>) {
        return from;
    } else {
        struct Seen {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0;
            bool found = false;
        };
        constexpr size_t SLOTS = 64; // a power of two
        thread_local std::array<Seen, SLOTS> seen{};
        if (!from)
            return nullptr;
        const std::type_info* type = &typeid(*from);
        const auto key = reinterpret_cast<uintptr_t>(type);
        Seen& s = seen[((key >> 4) ^ (key >> 10)) & (SLOTS - 1)];
        auto* bytes = reinterpret_cast<std::byte*>(from);
        if (s.type != type) {
            To* to = dynamic_cast<To*>(from);
            s = {type, to ? reinterpret_cast<std::byte*>(to) - bytes : 0, to != nullptr};
        }
        return s.found ? reinterpret_cast<To*>(bytes + s.offset) : nullptr;
    }
}

} // namespace engine
