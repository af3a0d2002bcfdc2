/*
 * Carries a SaveCache to disk and back. Write dumps the cache to JSON text, gzips it, seals it and
 * hands the bytes to AtomicFile; Decode undoes those steps in reverse, as the callback that Load
 * gives to AtomicFile. Both directions share the salt, so the key derived while reading serves
 * later writes too.
 */
#include "engine/save/SaveFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/Gzip.h"
#include "engine/save/SaveEnvelope.h"
#include "engine/save/TaggedJson.h"

namespace engine {
namespace {

constexpr const char* KIND = "Save file";

} // namespace

SaveFile::SaveFile(std::filesystem::path path, std::string password, SaveKdfCost cost)
    : _path(std::move(path)), _password(std::move(password)), _cost(cost) {}

Status SaveFile::Decode(std::string_view bytes, SaveCache& cache) {
    Result<SaveEnvelope::Contents> opened = SaveEnvelope::Open(bytes, _password, _cost);
    if (!opened)
        return opened.TakeError();
    Result<std::string> text = Gzip::Decompress(opened->Plaintext);
    if (!text)
        return Problem("gzip: " + text.Error().message);
    auto document = ParseJson(*text, _path.string());
    if (!document)
        return Problem("json: " + document.Error().message);
    if (Status read = cache.FromJson(*document); !read)
        return Problem("json: " + read.Error().Text());
    // Stored only after every step has succeeded, so a file that fails to decode leaves the
    // earlier salt in place.
    _salt = opened->Salt;
    return {};
}

SaveLoadResult SaveFile::Load(SaveCache& cache) {
    SaveCache loaded;
    SaveLoadResult result = AtomicFile::LoadWithFallback(
        _path, KIND, [this, &loaded](std::string_view bytes) { return Decode(bytes, loaded); });
    cache = std::move(loaded);
    return result;
}

Status SaveFile::Write(const SaveCache& cache) {
    Result<std::string> compressed = Gzip::Compress(TaggedJson::Dump(cache.ToJson(), -1, KIND, _path));
    if (!compressed)
        return Problem("not written: gzip: " + compressed.Error().message, _path.string());
    // A salt is made only when no file has been decoded or written yet. A fresh one per write
    // would miss the key cache and run the slow derivation each time.
    if (!_salt)
        _salt = SaveKeyStore::RandomSalt();
    Result<std::string> sealed = SaveEnvelope::Seal(*compressed, _password, *_salt, _cost);
    if (!sealed)
        return Problem("not written, no key", _path.string());
    return AtomicFile::Write(_path, *sealed);
}

} // namespace engine
