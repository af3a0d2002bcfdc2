#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"

namespace engine {

// The built-in resource store: synchronous loads by path under content/Resources/.
class ResourceStore {
public:
    static constexpr const char* FOLDER = "Resources/";

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        AssetStore* store = AssetStore::Instance();
        if (!store) return nullptr;
        auto entry = store->LoadNow(T::ASSET_KIND, FOLDER + path);
        return entry->status == AssetStatus::Succeeded ? std::static_pointer_cast<T>(entry->result) : nullptr;
    }
};

} // namespace engine
