#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Problem.h"
#include "engine/save/SaveCache.h"
#include "engine/save/SaveKeyStore.h"
#include "engine/save/SaveLoadResult.h"

namespace engine {

// One encrypted, compressed save file holding a whole SaveCache:
// JSON -> gzip -> XChaCha20-Poly1305 (SaveEnvelope), replaced crash-safely with a backup (AtomicFile).
class SaveFile {
public:
    SaveFile(std::filesystem::path path, std::string password, SaveKdfCost cost = SaveKdfCost::Interactive());

    // Replaces the cache with the file's contents, or the backup's when the file is missing or broken.
    // A broken file is moved aside and logged; when nothing usable exists the cache is left empty.
    SaveLoadResult Load(SaveCache& cache);
    // Writes the whole cache; the problem names the file and what failed.
    Status Write(const SaveCache& cache);

    const std::filesystem::path& Path() const { return _path; }

private:
    Status Decode(std::string_view bytes, SaveCache& cache);

    std::filesystem::path _path;
    std::string _password;
    SaveKdfCost _cost;
    // The salt of the file last read or written; re-used so the cached key serves every write.
    std::optional<SaveKeyStore::Salt> _salt;
};

} // namespace engine
