/*
 * Serves small preference values from one in-memory store that is opened on demand. Every read and
 * write goes through Store(), which loads the file for the current data folder when none is open.
 * Writes also mark the store dirty, and Save() writes to disk only in that state.
 */
#include "framework/save/GamePrefs.h"

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/save/PreferenceStore.h"

namespace {

struct OpenStore {
    std::unique_ptr<engine::PreferenceStore> store;
    // True while memory may differ from the file.
    bool dirty = false;
};

// A function-local static is built on the first call, so preferences can be used without depending
// on the initialisation order of other globals.
OpenStore& Current() {
    static OpenStore open;
    return open;
}

std::filesystem::path PrefsPath() {
    return std::filesystem::path(engine::Paths::DataDir()) / GamePrefs::FILE_NAME;
}

// The store for the current data folder, read from disk the first time it is needed there.
engine::PreferenceStore& Store() {
    OpenStore& open = Current();
    const std::filesystem::path path = PrefsPath();
    // The path is compared on each use, so a changed data folder opens its own file. The old store
    // is replaced without being written.
    if (!open.store || open.store->Path() != path) {
        open.store = std::make_unique<engine::PreferenceStore>(path);
        open.store->Load();
        open.dirty = false;
    }
    return *open.store;
}

engine::PreferenceStore& Changed() {
    // Store() must run before the flag is set: it may open a new store and reset dirty to false,
    // which would lose the mark.
    engine::PreferenceStore& store = Store();
    Current().dirty = true;
    return store;
}

} // namespace

int32_t GamePrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float GamePrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

std::string GamePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void GamePrefs::SetInt(std::string_view key, int32_t value) {
    Changed().SetInt(key, value);
}

void GamePrefs::SetFloat(std::string_view key, float value) {
    Changed().SetFloat(key, value);
}

void GamePrefs::SetString(std::string_view key, std::string_view value) {
    Changed().SetString(key, value);
}

bool GamePrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void GamePrefs::DeleteKey(std::string_view key) {
    // Deleting an absent key changes nothing and so causes no write.
    if (Store().DeleteKey(key))
        Current().dirty = true;
}

bool GamePrefs::Save() {
    // Uses Current() instead of Store(), so saving does not open and read a file when no
    // preference was touched.
    OpenStore& open = Current();
    if (!open.store || !open.dirty)
        return true;
    if (engine::Status saved = open.store->Save(); !saved) {
        engine::Log::Error(saved.Error().Text());
        return false;
    }
    // Cleared after a successful write only; after a failure the next Save() tries again.
    open.dirty = false;
    return true;
}

void GamePrefs::Unload() {
    Current().store.reset();
    Current().dirty = false;
}
