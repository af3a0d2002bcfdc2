/*
 * Loads assets by kind and address and shares each load through a counted cache entry. Request
 * only queues a new entry; CompletePending, run in the Input phase once installed, or LoadNow does
 * the work through Finish and Load, then runs the callbacks. Later callers with the same key get
 * the same entry, whatever its status.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/AssetAddress.h"
#include "engine/assets/BuiltinAssetKinds.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

AssetStore* AssetStore::_instance = nullptr;

AssetStore::AssetStore(std::string root) : _root(std::move(root)) {
    _instance = this;
    RegisterBuiltinAssetKinds(*this);
}

AssetStore::~AssetStore() {
    // A completion callback may hold a handle to its own entry; a load still pending at shutdown
    // would then keep itself alive.
    for (auto& entry : _pending) entry->completions.clear();
    // Touches the application only while it is still the current one; a store built without
    // Install has none and skips this.
    if (auto* app = Application::Instance(); app && app == _app && _phaseHandler) app->RemoveHandler(_phaseHandler);
    if (_instance == this) _instance = nullptr;
}

AssetStore* AssetStore::Install(Application& app) {
    app.RemoveService<AssetStore>();
    AssetStore& store = app.AddService(std::make_unique<AssetStore>(Paths::ContentDir()));
    store._app = &app;
    // The handler captures no pointer and looks up _instance on each call, so it does nothing when
    // there is no store.
    store._phaseHandler = app.AddPhaseHandler(FramePhase::Input, [] {
        if (_instance) _instance->CompletePending();
    });
    return &store;
}

void AssetStore::RegisterKind(const std::string& kind, std::vector<std::string> extensions, AssetLoader loader) {
    _kinds[kind] = Kind{std::move(extensions), std::move(loader)};
}

// One address gives separate entries per kind, such as "text|Config/A" and "template|Config/A". A
// failed entry also stays cached until its last reference is released, so asking again before then
// returns the same failure.
std::shared_ptr<AssetEntry> AssetStore::Request(const std::string& kind, const std::string& address) {
    std::string key = kind + '|' + address;
    if (auto it = _cache.find(key); it != _cache.end()) {
        ++it->second->refs;
        return it->second;
    }
    auto entry = std::make_shared<AssetEntry>();
    entry->address = address;
    entry->kind = kind;
    entry->refs = 1;
    _cache[key] = entry;
    _pending.push_back(entry);
    return entry;
}

// Releasing during a load does not cancel it, since the pending list still holds the entry.
void AssetStore::ReleaseEntry(const std::shared_ptr<AssetEntry>& entry) {
    if (!entry || entry->refs <= 0) return;
    if (--entry->refs > 0) return;
    auto it = _cache.find(entry->kind + '|' + entry->address);
    if (it != _cache.end() && it->second == entry) _cache.erase(it);
}

void AssetStore::Finish(AssetEntry& e) {
    Result<std::shared_ptr<void>> loaded = Load(e);
    // A loader that reports success with a null pointer counts as a failure.
    if (loaded && loaded.Value()) {
        e.result = std::move(loaded).Value();
        e.status = AssetStatus::Succeeded;
        return;
    }
    e.result.reset();
    e.status = AssetStatus::Failed;
    e.error = loaded ? Problem("could not be loaded", e.path).Text() : loaded.Error().Text();
    Log::Error(e.error);
}

Result<std::shared_ptr<void>> AssetStore::Load(AssetEntry& e) {
    auto kind = _kinds.find(e.kind);
    if (kind == _kinds.end())
        return Problem("no loader for asset kind \"" + e.kind + "\"");
    if (Status safe = AssetAddress::IsSafe(e.address); !safe)
        return Problem("refused address \"" + e.address + "\": " + safe.Error().message);
    Result<std::string> path = AssetAddress::Resolve(_root, e.address, kind->second.extensions);
    if (!path) {
        // Something that is not a file stands where the asset should be: say what and where.
        if (!path.Error().file.empty())
            return path.TakeError();
        return Problem("no " + e.kind + " asset at address \"" + e.address + "\"");
    }
    e.path = std::move(path).Value();
    // A standard exception from the loader becomes a failed entry, so the rest of the batch in
    // CompletePending still loads.
    try {
        Result<std::shared_ptr<void>> made = kind->second.loader(e.path, e.address);
        if (!made)
            return made.TakeError().In(e.path);
        return made;
    } catch (const std::exception& ex) {
        return Problem(ex.what(), e.path);
    }
}

std::shared_ptr<AssetEntry> AssetStore::LoadNow(const std::string& kind, const std::string& address) {
    auto entry = Request(kind, address);
    if (entry->status == AssetStatus::Loading) {
        // Taken off the list first, so an entry queued earlier by LoadAsync is not loaded again on
        // the next frame; its waiting callbacks run here instead.
        std::erase(_pending, entry);
        Finish(*entry);
        auto callbacks = std::move(entry->completions);
        entry->completions.clear();
        for (auto& cb : callbacks) cb();
    }
    return entry;
}

void AssetStore::CompletePending() {
    if (_pending.empty()) return;
    // Loads requested by these callbacks complete on a later frame.
    _finishing.swap(_pending);
    // All loads of the batch finish before the first callback, so a callback for A can already
    // read B. After the swap, new requests grow _pending without disturbing these loops.
    for (auto& entry : _finishing) Finish(*entry);
    for (auto& entry : _finishing) {
        // Moving the callbacks out also breaks the cycle of an entry whose callback holds a handle
        // to it.
        auto callbacks = std::move(entry->completions);
        entry->completions.clear();
        for (auto& cb : callbacks) {
            try {
                cb();
            } catch (const std::exception& ex) {
                Log::Error("exception in load callback of " + entry->address + ": " + ex.what());
            }
        }
    }
    _finishing.clear();
}

void AssetStore::Uninstall() {
    if (_instance && _instance->_app) _instance->_app->RemoveService<AssetStore>();
}

} // namespace engine
