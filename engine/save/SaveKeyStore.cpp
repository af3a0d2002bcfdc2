/*
 * Derives keys with Argon2id and remembers them in one process-wide list guarded by a mutex.
 * Derive searches the list first and computes only on a miss, holding the lock throughout, so two
 * threads asking for the same key do not both pay for it. Clear empties the list under the same
 * lock.
 */
#include "engine/save/SaveKeyStore.h"

#include <sodium.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/Sodium.h"

namespace engine {
namespace {

// The header gives these sizes as plain numbers without including sodium.h, so a mismatch with the
// library stops the build here.
static_assert(SaveKeyStore::KEY_BYTES == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(SaveKeyStore::SALT_BYTES == crypto_pwhash_SALTBYTES);

struct CachedKey {
    std::string Password;
    SaveKeyStore::Salt Salt{};
    SaveKdfCost Cost;
    SaveKeyStore::Key Key{};
};

struct KeyCache {
    std::mutex Mutex;
    std::vector<CachedKey> Entries;
    int Derivations = 0;

    // Takes no lock itself, so Clear locks first. sodium_memzero is used because a plain overwrite
    // of memory about to be freed may be optimised away.
    void Wipe() {
        for (auto& entry : Entries) {
            sodium_memzero(entry.Key.data(), entry.Key.size());
            sodium_memzero(entry.Password.data(), entry.Password.size());
        }
        Entries.clear();
    }
    ~KeyCache() { Wipe(); }
};

KeyCache& Cache() {
    static KeyCache cache;
    return cache;
}

} // namespace

SaveKdfCost SaveKdfCost::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

SaveKdfCost SaveKdfCost::Minimum() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

bool SaveKeyStore::Derive(std::string_view password, const Salt& salt, const SaveKdfCost& cost, Key& key) {
    auto& cache = Cache();
    std::lock_guard lock(cache.Mutex);
    for (const auto& entry : cache.Entries) {
        if (entry.Salt == salt && entry.Cost == cost && entry.Password == password) {
            key = entry.Key;
            return true;
        }
    }
    if (!Sodium::EnsureInit())
        return false;
    // Counted before the attempt, so a derivation that fails is included.
    ++cache.Derivations;
    if (crypto_pwhash(key.data(), key.size(), password.data(), password.size(), salt.data(), cost.OpsLimit,
                      cost.MemLimit, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        Log::Error("Save key derivation failed (out of memory?)");
        return false;
    }
    // Only a successful key is remembered; after a failure the next call tries again.
    cache.Entries.push_back({std::string(password), salt, cost, key});
    return true;
}

SaveKeyStore::Salt SaveKeyStore::RandomSalt() {
    Salt salt{};
    Sodium::EnsureInit();
    randombytes_buf(salt.data(), salt.size());
    return salt;
}

int SaveKeyStore::DerivationCount() {
    std::lock_guard lock(Cache().Mutex);
    return Cache().Derivations;
}

// The derivation count is kept, and the next Derive for a wiped key computes it anew.
void SaveKeyStore::Clear() {
    std::lock_guard lock(Cache().Mutex);
    Cache().Wipe();
}

} // namespace engine
