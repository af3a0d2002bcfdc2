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

namespace {
std::unique_ptr<AssetStore> g_installed;
} // namespace

AssetStore::~AssetStore() {
    if (auto* app = Application::Instance(); app && app == _app && _phaseHandler) app->RemoveHandler(_phaseHandler);
    if (_instance == this) _instance = nullptr;
}

AssetStore* AssetStore::Install(Application& app) {
    g_installed.reset();
    g_installed = std::make_unique<AssetStore>(Paths::ContentDir());
    g_installed->_app = &app;
    g_installed->_phaseHandler = app.AddPhaseHandler(FramePhase::Input, [] {
        if (_instance) _instance->CompletePending();
    });
    return g_installed.get();
}

void AssetStore::RegisterKind(const std::string& kind, std::vector<std::string> extensions, AssetLoader loader) {
    _kinds[kind] = Kind{std::move(extensions), std::move(loader)};
}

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

void AssetStore::ReleaseEntry(const std::shared_ptr<AssetEntry>& entry) {
    if (!entry || entry->refs <= 0) return;
    if (--entry->refs > 0) return;
    auto it = _cache.find(entry->kind + '|' + entry->address);
    if (it != _cache.end() && it->second == entry) _cache.erase(it);
}

void AssetStore::Finish(AssetEntry& e) {
    std::string why;
    auto kind = _kinds.find(e.kind);
    if (kind == _kinds.end()) {
        e.error = "no loader for asset kind \"" + e.kind + "\"";
    } else if (!AssetAddress::IsSafe(e.address, &why)) {
        e.error = "refused address \"" + e.address + "\": " + why;
    } else {
        e.path = AssetAddress::Resolve(_root, e.address, kind->second.extensions);
        if (e.path.empty()) {
            e.error = "no " + e.kind + " asset at address \"" + e.address + "\"";
        } else {
            try {
                if (!kind->second.loader(e.path, e.address, e.result, e.error)) e.result.reset();
            } catch (const std::exception& ex) {
                e.result.reset();
                e.error = e.path + ": " + ex.what();
            }
        }
    }
    if (e.result) {
        e.status = AssetStatus::Succeeded;
    } else {
        e.status = AssetStatus::Failed;
        if (e.error.empty()) e.error = e.path + ": could not be loaded";
        Log::Error(e.error);
    }
}

std::shared_ptr<AssetEntry> AssetStore::LoadNow(const std::string& kind, const std::string& address) {
    auto entry = Request(kind, address);
    if (entry->status == AssetStatus::Loading) {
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
    for (auto& entry : _finishing) Finish(*entry);
    for (auto& entry : _finishing) {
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

void AssetStore::Uninstall() { g_installed.reset(); }

} // namespace engine
