#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// Argon2id work per key derivation. Production uses the interactive limits; tests may use the minimum.
struct SaveKdfCost {
    unsigned long long OpsLimit = 0;
    size_t MemLimit = 0;

    static SaveKdfCost Interactive();
    static SaveKdfCost Minimum();
    bool operator==(const SaveKdfCost&) const = default;
};

// Keys derived from a password and salt, kept for the process: Argon2id is deliberately slow,
// so each (password, salt, cost) is derived once however often the save is written or read.
class SaveKeyStore {
public:
    static constexpr size_t KEY_BYTES = 32;
    static constexpr size_t SALT_BYTES = 16;
    using Key = std::array<uint8_t, KEY_BYTES>;
    using Salt = std::array<uint8_t, SALT_BYTES>;

    // False (and logged) when derivation fails, e.g. out of memory.
    static bool Derive(std::string_view password, const Salt& salt, const SaveKdfCost& cost, Key& key);
    static Salt RandomSalt();
    // Derivations actually run in this process (cache misses); for diagnostics and tests.
    static int DerivationCount();
    // Wipes every cached key.
    static void Clear();
};

} // namespace engine
