#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/save/SaveCache.h"
#include "engine/save/SaveKeyStore.h"
#include "engine/save/SaveLoadResult.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

namespace engine {
class SaveFile;
}
class ApplicationPauseMessage;

// The save archive: every persistent value of the player, by key, in the save cache. The file is
// read once when the module is built; reads and writes then touch memory only, and the whole
// cache goes back to disk when the app is paused and when the settlement state is left.
class ArchiveModule : public SingletonModule<ArchiveModule> {
public:
    GAME_TYPE_KEY(ArchiveModule);
    static constexpr const char* FILE_NAME = "pelgrams.es3";
    static constexpr const char* PASSWORD_SETTING = "save.password";
    // Used (with an error) when the setting is missing, so an old save still opens.
    static constexpr const char* DEFAULT_PASSWORD = "5E3A91C7";

    ArchiveModule();
    // Tests and tools pass a cheaper key derivation; the game uses the interactive one.
    explicit ArchiveModule(engine::SaveKdfCost cost);
    ~ArchiveModule() override;

    void InitModule() override;
    void DeinitModule() override;

    // The stored value, or defaultValue when the key is absent, holds another type, or there is
    // no module.
    template <class T> static T Get(std::string_view key, const T& defaultValue) {
        ArchiveModule* self = Instance();
        return self ? self->_cache.Get<T>(key, defaultValue) : defaultValue;
    }
    static std::string Get(std::string_view key, const char* defaultValue) {
        return Get<std::string>(key, std::string(defaultValue));
    }
    // The stored value with no default: nullopt when absent.
    static std::optional<engine::SaveValue> Get(std::string_view key);
    // Memory only; the disk sees it at the next write.
    template <class T> static void Set(std::string_view key, const T& keyValue) {
        if (ArchiveModule* self = Instance()) {
            self->_cache.Set<T>(key, keyValue);
            self->_holdsData = true;
        }
    }
    static void Set(std::string_view key, const char* keyValue) {
        Set<std::string>(key, std::string(keyValue));
    }

    // Writes the whole cache; nothing is written when nothing was ever loaded or set.
    // True when the file on disk now holds the cache.
    static bool WriteToDisk();

    // What the load at construction found (fresh, main file, backup, reset), with its errors.
    static const engine::SaveLoadResult* LastLoad();
    static std::string FilePath();

private:
    void OnReceiveApplicationPause(ApplicationPauseMessage* msg);

    engine::SaveCache _cache;
    std::unique_ptr<engine::SaveFile> _saveFile;
    engine::SaveLoadResult _loadResult;
    // The file was read or a value was set: there is something worth writing.
    bool _holdsData = false;
};
