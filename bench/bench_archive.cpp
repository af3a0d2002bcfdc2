/*
 * Times the save archive in three separate measurements: writing a full save, building the module
 * over an existing save and reading one value, and deriving the key alone. The first two share a
 * fixture that points the data folder at a per-process temporary directory, stores the password
 * setting and writes a full save before the timed loop begins. The derivation touches neither the
 * fixture nor its files.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/save/SaveKeyStore.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"

// Targets on this machine: write < 2 ms, load < 2 ms (key already derived), key derivation
// < 150 ms (once per process, reported on its own).

namespace {

namespace fs = std::filesystem;
using Key = ArchiveCatalogueDefine;

// Every key of the archive, with the prefixed ones filled as a late-game player would have them.
void FillArchive() {
    ArchiveModule::Set<int32_t>(Key::PlAYTIME, 5400);
    ArchiveModule::Set<bool>(Key::isMuteMusic, true);
    ArchiveModule::Set<bool>(Key::isMuteSound, false);
    for (const char* product :
         {"noads", "gem_pack_1", "gem_pack_2", "gem_pack_3", "newbie_pack", "first_topup"})
        ArchiveModule::Set<bool>(std::string(Key::IAP_PURCHASED) + product, true);
    ArchiveModule::Set<int32_t>(Key::INTERSITIAL_SHOWNTIME, 12);
    ArchiveModule::Set<bool>(Key::ACCOUNT_LOGINED, true);
    ArchiveModule::Set<int32_t>(Key::ReviewPopupTime, 2);
    ArchiveModule::Set<bool>(Key::ReviewSubmitted, false);
    ArchiveModule::Set<int32_t>(Key::AdvertisementWatched, 31);
    ArchiveModule::Set<int32_t>(Key::RVTime, 4);
    ArchiveModule::Set<int32_t>(Key::DiamondSpendInGemPack, 900);
    ArchiveModule::Set<bool>(Key::FirstCharged, true);
    for (int i = 0; i < 8; ++i)
        ArchiveModule::Set<int32_t>(std::string(Key::PopupChanceEnter) + "Chance" + std::to_string(i), i);
    ArchiveModule::Set<int32_t>(std::string(Key::CURRENCY_VALUE) + "Coin", 123456);
    ArchiveModule::Set<int32_t>(std::string(Key::CURRENCY_VALUE) + "Diamond", 789);
    ArchiveModule::Set<int32_t>(Key::CHAPTER_PROGRESS, 5);
    // The load benchmark reads this key back. 5004 differs from the fallback of 1001 passed there,
    // so a save that did not load cannot pass for one that did.
    ArchiveModule::Set<int32_t>(Key::LEVEL_PROGRESS, 5004);
    ArchiveModule::Set<std::vector<int32_t>>(Key::ARMED_WEAPONLIST, {7117, 7121, 7130, 7142, 7150});
    ArchiveModule::Set<int32_t>(Key::TENTACLELIMIT, 5);
    ArchiveModule::Set<int32_t>(Key::EQUIPMENTSLOTLIMIT, 12);
    ArchiveModule::Set<int32_t>(Key::CurrentLanguage, 10);
    // Builds a JSON array of 40 entries as text, with a comma before all but the first. Levels
    // cycle from 0 to 8: i = 10 gives id 7110 and level 1.
    std::string slots = "[";
    for (int i = 0; i < 40; ++i)
        slots += (i ? "," : "") + std::string("{\"id\":") + std::to_string(7100 + i) +
                 ",\"level\":" + std::to_string(i % 9) + "}";
    slots += "]";
    ArchiveModule::Set(Key::EQUIPMENT_SLOTS, slots);
    ArchiveModule::Set(Key::LAB_EQUIPMENTS, slots);
    ArchiveModule::Set<int32_t>(Key::PLAYER_HEALTH, 7);
    ArchiveModule::Set<int32_t>(Key::SIGNIN_DAY, 6);
    ArchiveModule::Set(Key::SIGNIN_LASTDAY, "638712345678901234");
    ArchiveModule::Set<int32_t>(Key::PLAYER_ROLEID, 3);
    for (int role = 1; role <= 6; ++role)
        ArchiveModule::Set<bool>(std::string(Key::ROLE_UNLOCKSTATE) + std::to_string(role), role <= 3);
    ArchiveModule::Set<bool>(Key::TutorialFirstTimeTriggered, true);
    for (int tutorial = 1; tutorial <= 40; ++tutorial)
        ArchiveModule::Set<bool>(std::string(Key::TutorialCompleteStatus) + std::to_string(tutorial), true);
    ArchiveModule::Set<int32_t>(Key::Equipment_Refresh_Time, 20);
    // The item's digit is appended as text, not added: item 2 stores "638712345678902" under a key
    // ending in "free_2".
    for (int item = 0; item < 6; ++item)
        ArchiveModule::Set(std::string(Key::TIME_COUNTING_FREE_ITEM) + "free_" + std::to_string(item),
                           "63871234567890" + std::to_string(item));
    ArchiveModule::Set<int32_t>(Key::NewbiwShowTime, 1);
    ArchiveModule::Set<int32_t>(Key::NoADDailyShowTime, 0);
    ArchiveModule::Set<int32_t>(Key::NoADShowTime, 2);
    ArchiveModule::Set<int32_t>(Key::GemPackShowTime, 3);
    ArchiveModule::Set<int32_t>(Key::FirstTopupCap, 1);
}

// A data folder with a full save in it; the first write derives the key, before any timing.
class ArchiveFolder {
public:
    // The process id in the name keeps two simultaneous runs out of each other's folder.
    ArchiveFolder() : _folder(fs::temp_directory_path() / ("bench-archive-" + std::to_string(::getpid()))) {
        engine::Log::SetConsoleEnabled(false);
        fs::create_directories(_folder);
        // The data folder and the password setting are in place before the first module is built,
        // because that module's write depends on both.
        engine::Paths::SetDataDir(_folder.string());
        engine::Settings::Set(ArchiveModule::PASSWORD_SETTING, "5E3A91C7");
        ArchiveModule archive;
        FillArchive();
        ArchiveModule::WriteToDisk();
    }
    ~ArchiveFolder() {
        // With an error code, a folder that cannot be removed does not throw a filesystem error
        // out of the destructor.
        std::error_code ec;
        fs::remove_all(_folder, ec);
    }

private:
    fs::path _folder;
};

void BM_ArchiveWrite(benchmark::State& state) {
    ArchiveFolder folder;
    // Declared after the folder, so it is destroyed first, while the directory still exists.
    ArchiveModule archive;
    for (auto _ : state)
        benchmark::DoNotOptimize(ArchiveModule::WriteToDisk());
    state.SetLabel("keys filled: every archive key");
}
BENCHMARK(BM_ArchiveWrite)->Unit(benchmark::kMillisecond);

// What the engine centre does at start-up, minus the key derivation of a first start.
void BM_ArchiveLoad(benchmark::State& state) {
    ArchiveFolder folder;
    for (auto _ : state) {
        // The module is destroyed at the end of each pass, so the time covers its destruction as
        // well as its construction and the read.
        auto archive = std::make_unique<ArchiveModule>();
        benchmark::DoNotOptimize(ArchiveModule::Get<int32_t>(Key::LEVEL_PROGRESS, 1001));
    }
    // Checked once with a fresh module after the timed loop, so the check adds nothing to the
    // measurement. A mismatch marks the run as failed instead of reporting the time of an empty
    // load.
    ArchiveModule check;
    if (ArchiveModule::Get<int32_t>(Key::LEVEL_PROGRESS, 1001) != 5004)
        state.SkipWithError("the save did not load");
}
BENCHMARK(BM_ArchiveLoad)->Unit(benchmark::kMillisecond);

// Once per process, with the cost the game uses; a fresh salt each time so nothing is cached.
void BM_ArchiveKeyDerivation(benchmark::State& state) {
    engine::SaveKeyStore::Key key{};
    for (auto _ : state) {
        // Drawn inside the loop, so the cost of making the salt is part of the reported time.
        const engine::SaveKeyStore::Salt salt = engine::SaveKeyStore::RandomSalt();
        benchmark::DoNotOptimize(
            engine::SaveKeyStore::Derive("5E3A91C7", salt, engine::SaveKdfCost::Interactive(), key));
    }
    engine::SaveKeyStore::Clear();
}
// A fixed count stops the library from choosing its own; at the 150 ms target, five derivations
// take about 0.75 s.
BENCHMARK(BM_ArchiveKeyDerivation)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
