#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Problem.h"
#include "engine/save/SaveKeyStore.h"

namespace engine {

// The encrypted container of a save file:
//   magic "PSAV" | format version (uint16, little-endian) | Argon2id salt | XChaCha20 nonce | ciphertext+tag
// The whole header is authenticated as associated data, so no header byte can be changed unnoticed.
class SaveEnvelope {
public:
    static constexpr char MAGIC[4] = {'P', 'S', 'A', 'V'};
    static constexpr uint16_t FORMAT_VERSION = 1;
    static constexpr size_t NONCE_BYTES = 24;
    static constexpr size_t SALT_OFFSET = 6;
    static constexpr size_t NONCE_OFFSET = SALT_OFFSET + SaveKeyStore::SALT_BYTES;
    static constexpr size_t HEADER_BYTES = NONCE_OFFSET + NONCE_BYTES;
    static constexpr size_t TAG_BYTES = 16;

    // What an opened envelope holds: the plaintext, and the salt its key was derived with.
    struct Contents {
        std::string Plaintext;
        SaveKeyStore::Salt Salt{};
    };

    // Encrypts with a fresh random nonce; fails when the key cannot be derived.
    static Result<std::string> Seal(std::string_view plaintext, std::string_view password,
                                    const SaveKeyStore::Salt& salt, const SaveKdfCost& cost);
    // The problem says what failed ("not a save file", "authentication failed", ...).
    static Result<Contents> Open(std::string_view sealed, std::string_view password, const SaveKdfCost& cost);
};

} // namespace engine
