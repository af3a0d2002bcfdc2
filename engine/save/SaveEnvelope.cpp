/*
 * Encrypts a save into a self-contained byte string and opens it again, using libsodium's
 * XChaCha20-Poly1305. Seal derives a key from the password and salt, completes the header, then
 * encrypts with that header as associated data. Open checks the magic, length and version before
 * the costly key derivation, then decrypts with the salt and nonce read from the header. The cost
 * settings are not stored, so both calls need the same ones.
 */
#include "engine/save/SaveEnvelope.h"

#include <sodium.h>

#include <cstring>

namespace engine {
namespace {

// The header layout uses its own constants; these checks tie them to the sizes libsodium reads and
// writes through bare pointers.
static_assert(SaveEnvelope::NONCE_BYTES == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(SaveEnvelope::TAG_BYTES == crypto_aead_xchacha20poly1305_ietf_ABYTES);

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

Result<std::string> SaveEnvelope::Seal(std::string_view plaintext, std::string_view password,
                                       const SaveKeyStore::Salt& salt, const SaveKdfCost& cost) {
    SaveKeyStore::Key key{};
    if (!SaveKeyStore::Derive(password, salt, cost, key))
        return Problem("key derivation failed");
    // The ciphertext is as long as the plaintext plus the tag, so 100 bytes of plaintext take
    // HEADER_BYTES + 116.
    std::string sealed(HEADER_BYTES + plaintext.size() + TAG_BYTES, '\0');
    std::memcpy(sealed.data(), MAGIC, sizeof(MAGIC));
    // Low byte first: version 1 is stored as the bytes 1, 0.
    sealed[4] = static_cast<char>(FORMAT_VERSION & 0xFF);
    sealed[5] = static_cast<char>(FORMAT_VERSION >> 8);
    std::memcpy(sealed.data() + SALT_OFFSET, salt.data(), salt.size());
    // The same password and salt give the same key on each save, so a new nonce is what keeps two
    // saves from sharing a keystream. It must be in place before encryption, which authenticates
    // the header.
    randombytes_buf(sealed.data() + NONCE_OFFSET, NONCE_BYTES);
    unsigned long long cipherBytes = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(Bytes(sealed) + HEADER_BYTES, &cipherBytes, Bytes(plaintext),
                                               plaintext.size(), Bytes(sealed), HEADER_BYTES, nullptr,
                                               Bytes(sealed) + NONCE_OFFSET, key.data());
    sodium_memzero(key.data(), key.size());
    sealed.resize(HEADER_BYTES + static_cast<size_t>(cipherBytes));
    return sealed;
}

Result<SaveEnvelope::Contents> SaveEnvelope::Open(std::string_view sealed, std::string_view password,
                                                  const SaveKdfCost& cost) {
    if (sealed.size() < sizeof(MAGIC) || std::memcmp(sealed.data(), MAGIC, sizeof(MAGIC)) != 0)
        return Problem("not a save file (bad magic)");
    // Also keeps the subtraction of TAG_BYTES below from wrapping. Exactly this minimum size is
    // valid and holds an empty plaintext.
    if (sealed.size() < HEADER_BYTES + TAG_BYTES)
        return Problem("file truncated (" + std::to_string(sealed.size()) + " bytes)");
    // The uint8_t casts stop a byte of 0x80 or more from being sign-extended where char is signed.
    const auto version =
        static_cast<uint16_t>(static_cast<uint8_t>(sealed[4]) | (static_cast<uint8_t>(sealed[5]) << 8));
    if (version != FORMAT_VERSION)
        return Problem("unsupported format version " + std::to_string(version));
    Contents contents;
    std::memcpy(contents.Salt.data(), sealed.data() + SALT_OFFSET, contents.Salt.size());
    SaveKeyStore::Key key{};
    if (!SaveKeyStore::Derive(password, contents.Salt, cost, key))
        return Problem("key derivation failed");
    const std::string_view cipher = sealed.substr(HEADER_BYTES);
    contents.Plaintext.resize(cipher.size() - TAG_BYTES);
    unsigned long long plainBytes = 0;
    const int code = crypto_aead_xchacha20poly1305_ietf_decrypt(
        Bytes(contents.Plaintext), &plainBytes, nullptr, Bytes(cipher), cipher.size(), Bytes(sealed),
        HEADER_BYTES, Bytes(sealed) + NONCE_OFFSET, key.data());
    // Wiped before the result is examined, so the key is cleared whether or not decryption
    // succeeded.
    sodium_memzero(key.data(), key.size());
    // The tag check cannot tell the causes apart: a wrong password, a different cost or a changed
    // salt gives another key, and altered bytes fail under the right one.
    if (code != 0)
        return Problem("authentication failed (wrong password or damaged file)");
    contents.Plaintext.resize(static_cast<size_t>(plainBytes));
    return contents;
}

} // namespace engine
