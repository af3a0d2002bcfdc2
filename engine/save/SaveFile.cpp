#include "engine/save/SaveFile.h"

#include <nlohmann/json.hpp>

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

std::string SaveFile::Decode(std::string_view bytes, SaveCache& cache) {
    std::string compressed;
    SaveKeyStore::Salt salt{};
    std::string error;
    if (!SaveEnvelope::Open(bytes, _password, _cost, compressed, salt, error))
        return error;
    std::string text;
    if (!Gzip::Decompress(compressed, text, error))
        return "gzip: " + error;
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded())
        return "json: not a valid document";
    if (!cache.FromJson(document, error))
        return "json: " + error;
    _salt = salt;
    return {};
}

SaveLoadResult SaveFile::Load(SaveCache& cache) {
    SaveCache loaded;
    SaveLoadResult result = AtomicFile::LoadWithFallback(
        _path, KIND, [this, &loaded](std::string_view bytes) { return Decode(bytes, loaded); });
    cache = std::move(loaded);
    return result;
}

bool SaveFile::Write(const SaveCache& cache) {
    std::string compressed;
    std::string error;
    if (!Gzip::Compress(TaggedJson::Dump(cache.ToJson(), -1, KIND, _path), compressed, error)) {
        Log::Error(std::string(KIND) + " \"" + _path.string() + "\": gzip: " + error);
        return false;
    }
    if (!_salt)
        _salt = SaveKeyStore::RandomSalt();
    std::string sealed;
    if (!SaveEnvelope::Seal(compressed, _password, *_salt, _cost, sealed)) {
        Log::Error(std::string(KIND) + " \"" + _path.string() + "\": not written, no key");
        return false;
    }
    return AtomicFile::Write(_path, sealed);
}

} // namespace engine
