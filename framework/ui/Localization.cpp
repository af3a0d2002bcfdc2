/*
 * Keeps the current language code and serves texts from the localization table in that language.
 * SetCurrentLanguage picks the code at start-up and should run before texts are requested; later
 * changes go through CurrentLanguage, which saves the code and tells the screens to fetch their
 * texts again.
 */
#include "framework/ui/Localization.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LocalizationTemplate.h"
#include "framework/core/LogModule.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "framework/ui/LocalizationDeviceLanguage.h"
#include "framework/ui/LocalizationFormat.h"
#include "framework/ui/LocalizationLanguage.h"

void Localization::SetCurrentLanguage() {
    LocalizationFormat::UseInvariantNumbers();
    // The smallest int32_t marks "nothing saved", because 0 is itself a language code in the
    // platform's numbering.
    constexpr int32_t NONE = std::numeric_limits<int32_t>::min();
    const int32_t saved = ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::CurrentLanguage, NONE);
    mCurrentLanguage = saved != NONE ? saved : LocalizationDeviceLanguage::Get();
}

void Localization::CurrentLanguage(int language) {
    if (language == mCurrentLanguage)
        return;
    // Stored before the broadcast, so a component that asks for its text while handling the
    // message already gets the new language.
    mCurrentLanguage = language;
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::CurrentLanguage, language);
    Broadcast(LOCALIZE_MESSAGE);
}

std::string Localization::GetLocalizedContent(std::string_view key) {
    if (key.empty())
        return {};
    const LocalizationTemplate* row = LocalizationConfig::GetDataByKey(key);
    if (!row) {
        LogModule::Error("LocalizationConfig ====> " + std::string(key) + " <==== does not exist.");
        return {};
    }
    return LocalizationLanguage::ColumnOf(*row, mCurrentLanguage);
}

void Localization::SetBroadcastHook(BroadcastHook hook) {
    _broadcastHook = std::move(hook);
}

void Localization::Broadcast(std::string_view message) {
    if (_broadcastHook) {
        _broadcastHook(message);
        return;
    }
    // Without a hook, a missing world means the message is dropped, and a scene without the root
    // object is skipped.
    engine::World* world = engine::World::Current();
    if (!world)
        return;
    for (engine::Scene* scene : {&world->PersistentScene(), &world->ActiveScene()})
        if (engine::SceneObject* root = scene->Find(UI_ROOT_NAME))
            root->BroadcastMessage(message);
}
