#pragma once
#include <string_view>

#include "engine/save/SaveCache.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// The save archive: typed values by key in the save cache. Loading the file and writing it
// back come with the save work; for now the values live in memory.
class ArchiveModule : public SingletonModule<ArchiveModule> {
public:
    GAME_TYPE_KEY(ArchiveModule);
    ArchiveModule();
    ~ArchiveModule() override;

    // The stored value, or defaultValue when the key is absent or there is no module.
    template <class T> static T Get(std::string_view key, const T& defaultValue) {
        ArchiveModule* self = Instance();
        return self ? self->_cache.Get<T>(key, defaultValue) : defaultValue;
    }
    template <class T> static void Set(std::string_view key, const T& keyValue) {
        if (ArchiveModule* self = Instance())
            self->_cache.Set<T>(key, keyValue);
    }

private:
    engine::SaveCache _cache;
};
