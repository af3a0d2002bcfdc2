#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Problem.h"

namespace engine {

class Application;

// Turns a file into an asset, or says why it could not.
using AssetLoader =
    std::function<Result<std::shared_ptr<void>>(const std::string& path, const std::string& address)>;

// The addressed asset store: loads by address under the content folder, completing on the
// main thread on a later frame; loads of one address and kind are shared and counted.
class AssetStore {
public:
    explicit AssetStore(std::string root);
    ~AssetStore();

    static AssetStore* Instance() { return _instance; }
    // Creates the store for the application's content folder, as its service, and completes
    // loads each frame.
    static AssetStore* Install(Application& app);
    // Removes the installed store from its application before the application goes (tests).
    static void Uninstall();

    // A kind names the extensions it is stored under (tried in order) and its loader.
    void RegisterKind(const std::string& kind, std::vector<std::string> extensions, AssetLoader loader);
    bool HasKind(const std::string& kind) const { return _kinds.contains(kind); }

    template <class T>
    AssetHandle<T> LoadAsync(const std::string& address) {
        return AssetHandle<T>(Request(T::ASSET_KIND, address));
    }
    // Drops one reference; the asset leaves the cache with its last reference.
    template <class T>
    void Release(const AssetHandle<T>& handle) {
        ReleaseEntry(handle.Entry());
    }
    // Loads at once, bypassing the frame delay (the built-in resource store uses it).
    std::shared_ptr<AssetEntry> LoadNow(const std::string& kind, const std::string& address);

    // Finishes every load started before this frame; callbacks run here, on the main thread.
    void CompletePending();
    size_t PendingCount() const { return _pending.size(); }
    size_t CachedCount() const { return _cache.size(); }
    const std::string& Root() const { return _root; }

    std::shared_ptr<AssetEntry> Request(const std::string& kind, const std::string& address);
    void ReleaseEntry(const std::shared_ptr<AssetEntry>& entry);

private:
    struct Kind {
        std::vector<std::string> extensions;
        AssetLoader loader;
    };
    void Finish(AssetEntry& entry);
    Result<std::shared_ptr<void>> Load(AssetEntry& entry);

    static AssetStore* _instance;
    std::string _root;
    std::map<std::string, Kind> _kinds;
    std::map<std::string, std::shared_ptr<AssetEntry>> _cache; // kind + '|' + address
    std::vector<std::shared_ptr<AssetEntry>> _pending;
    std::vector<std::shared_ptr<AssetEntry>> _finishing;
    Application* _app = nullptr;
    int _phaseHandler = 0;
};

} // namespace engine
