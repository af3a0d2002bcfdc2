/*
 * Creates the loadable tables with the module and loads them in catalog order from a routine that
 * yields a frame before each load. The first failure is stored and logged and ends the routine,
 * leaving later tables unloaded. The hooks are static, so they can be set before the module exists
 * and outlast it.
 */
#include "framework/config/GameConfigModule.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/config/ConfigCatalog.h"
#include "framework/config/ConfigLoader.h"

GameConfigModule::GameConfigModule() : _configs(ConfigCatalog::CreateLoadable(EnumConfigInstance::Shared)) {}

GameConfigModule::~GameConfigModule() = default;

int GameConfigModule::Count() {
    const GameConfigModule* self = Instance();
    return self ? static_cast<int>(self->_configs.size()) : 0;
}

bool GameConfigModule::HasFailed() {
    const GameConfigModule* self = Instance();
    return self && self->_failed;
}

engine::Status GameConfigModule::LoadStatus() {
    const GameConfigModule* self = Instance();
    if (self && self->_lastError)
        return *self->_lastError;
    return {};
}

void GameConfigModule::SetProgressHook(ProgressHook hook) {
    _progressHook = std::move(hook);
}

void GameConfigModule::SetTrackEventHook(TrackEventHook hook) {
    _trackEventHook = std::move(hook);
}

// Does nothing while no hook is set.
void GameConfigModule::TestErrorTrack() {
    if (_trackEventHook)
        _trackEventHook(LOADING_FAIL_EVENT, LOADING_FAIL_KEY, LOADING_FAIL_VALUE);
}

void GameConfigModule::Fail(size_t index, const engine::Problem& problem) {
    const auto entries = ConfigCatalog::Loadable();
    // The catalog name is preferred; the asset name stands in when the index is past the catalog's
    // end. The index must be valid in _configs for that.
    const std::string table =
        index < entries.size() ? entries[index].TableName : _configs[index]->AssetName();
    _failed = true;
    _lastError = engine::Problem("Config table " + table + " did not load: " + problem.Text());
    engine::Log::Error(_lastError->Text());
}

engine::Routine GameConfigModule::LoadConfig() {
    // Taken once, so the size is tested again in each pass.
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        GameConfigModule* self = Instance();
        if (!self || static_cast<size_t>(i) >= self->_configs.size())
            co_return;
        BaseConfig* config = self->_configs[static_cast<size_t>(i)].get();
        // Tables without a store to load from, or already loaded, are skipped.
        if (!config || config->IsLoaded() || ConfigLoader::SourceOf(*config).empty())
            continue;

        // The asset store completes a load on a later frame.
        co_await engine::NextFrame{};
        // The module may have gone or changed during the wait, so the instance and table pointers
        // are fetched again and not reused.
        self = Instance();
        if (!self || static_cast<size_t>(i) >= self->_configs.size())
            co_return;
        config = self->_configs[static_cast<size_t>(i)].get();
        if (!config)
            continue;

        const engine::Result<EnumConfigLoadStatus> result = ConfigLoader::LoadFromContent(*config);
        // With n = 26, i = 0 gives 1 and i = 25 gives 26. This runs before the result is tested,
        // so a failed table reports too, while a skipped one does not.
        if (config->AssetLoadType() == EnumAssetLoadType::Addressable && _progressHook)
            _progressHook(n * i / n + 1);
        if (!result) {
            // Only a message that begins with the MISSING text sends the event; other failures are
            // just recorded.
            if (result.Error().message.starts_with(ConfigLoader::MISSING))
                self->TestErrorTrack();
            self->Fail(static_cast<size_t>(i), result.Error());
            co_return;
        }
        // Set only on success, so another run skips this table.
        config->SetIsLoaded(true);
    }
}
