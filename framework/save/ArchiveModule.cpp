/*
 * Keeps the player's save in memory and moves it between cache and disk. The constructor loads the
 * file into the cache, static accessors then work on that cache through the module instance, and
 * WriteToDisk hands it whole to SaveFile. Initialisation hooks the module to the pause message,
 * which triggers a write of both the archive and the preferences. A flag records whether there is
 * any data, so that an empty cache is not written.
 */
#include "framework/save/ArchiveModule.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/save/SaveFile.h"
#include "framework/core/ApplicationPauseMessage.h"
#include "framework/core/EngineModuleCenter.h"
#include "framework/core/LogModule.h"
#include "framework/save/GamePrefs.h"

namespace {

// Read once, while the module is built; a later change of the setting does not reach the SaveFile
// already created.
std::string PasswordSetting() {
    std::string password = engine::Settings::GetString(ArchiveModule::PASSWORD_SETTING);
    if (password.empty()) {
        engine::Log::Error(std::string("Setting \"") + ArchiveModule::PASSWORD_SETTING +
                           "\" is missing: the save uses the built-in default password");
        password = ArchiveModule::DEFAULT_PASSWORD;
    }
    return password;
}

const char* SourceName(engine::EnumSaveLoadSource source) {
    switch (source) {
    case engine::EnumSaveLoadSource::Fresh:
        return "no save yet";
    case engine::EnumSaveLoadSource::MainFile:
        return "save file";
    case engine::EnumSaveLoadSource::Backup:
        return "backup";
    case engine::EnumSaveLoadSource::Reset:
        return "nothing usable, starting empty";
    default:
        return "unknown";
    }
}

} // namespace

ArchiveModule::ArchiveModule() : ArchiveModule(engine::SaveKdfCost::Interactive()) {}

ArchiveModule::ArchiveModule(engine::SaveKdfCost cost) {
    const std::filesystem::path path = std::filesystem::path(engine::Paths::DataDir()) / FILE_NAME;
    _saveFile = std::make_unique<engine::SaveFile>(path, PasswordSetting(), cost);
    _loadResult = _saveFile->Load(_cache);
    // When the load gave no data this stays false, and WriteToDisk refuses until the first Set.
    _holdsData = _loadResult.HasData();
    // The log module is not up yet, so a damaged save is reported on the engine log itself;
    // SaveFile has already named each broken file and where it was moved.
    if (!_loadResult.Errors.empty())
        engine::Log::Error("Archive \"" + path.string() + "\" loaded from: " +
                           SourceName(_loadResult.Source) + " (" + std::to_string(_loadResult.Errors.size()) +
                           " damaged, " + std::to_string(_loadResult.MovedAside.size()) + " moved aside)");
    LogModule::Debug("Archive load complete");
}

// Defined here because the header only forward-declares SaveFile, and unique_ptr needs the full
// type to delete it. Destruction does not write the cache.
ArchiveModule::~ArchiveModule() = default;

void ArchiveModule::InitModule() {
    EngineModuleCenter::AddMsgListener<ApplicationPauseMessage>(this,
                                                                &ArchiveModule::OnReceiveApplicationPause);
}

// Names the same object and method as InitModule, so the registration made there is the one
// removed.
void ArchiveModule::DeinitModule() {
    EngineModuleCenter::RemoveMsgListener<ApplicationPauseMessage>(this,
                                                                   &ArchiveModule::OnReceiveApplicationPause);
}

void ArchiveModule::OnReceiveApplicationPause(ApplicationPauseMessage* msg) {
    // The message also reports the return from pause, with PauseStatus false; nothing is written
    // then.
    if (!msg || !msg->PauseStatus)
        return;
    WriteToDisk();
    // Runs even if the archive write failed, as the two stores are independent.
    GamePrefs::Save();
}

std::optional<engine::SaveValue> ArchiveModule::Get(std::string_view key) {
    ArchiveModule* self = Instance();
    if (!self)
        return std::nullopt;
    // The value is copied out, so the caller holds no pointer into the cache that a later Set
    // could invalidate.
    const engine::SaveValue* value = self->_cache.Find(key);
    return value ? std::optional<engine::SaveValue>(*value) : std::nullopt;
}

bool ArchiveModule::WriteToDisk() {
    ArchiveModule* self = Instance();
    if (!self || !self->_saveFile) {
        LogModule::Warning("ArchiveModule is not init, ignore");
        return false;
    }
    // Keeps a start that loaded nothing from writing out an empty save. This returns false without
    // logging, unlike the other failures.
    if (!self->_holdsData)
        return false;
    if (engine::Status written = self->_saveFile->Write(self->_cache); !written) {
        LogModule::Error(written.Error().Text());
        return false;
    }
    return true;
}

// The result belongs to the module, so the pointer must not outlive it; null without a module.
const engine::SaveLoadResult* ArchiveModule::LastLoad() {
    ArchiveModule* self = Instance();
    return self ? &self->_loadResult : nullptr;
}

std::string ArchiveModule::FilePath() {
    ArchiveModule* self = Instance();
    return self && self->_saveFile ? self->_saveFile->Path().string() : std::string();
}
