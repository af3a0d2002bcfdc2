/*
 * Runs the archive module against real files in a folder of its own per test: values go in through
 * static Set calls, reach the disk by WriteToDisk or by a pause message on the engine bus, and are
 * read back after Reopen has replaced the module. What survives a Reopen therefore came from disk,
 * not from memory. The closing test damages a save in several ways, with and without a backup, and
 * follows which level comes back. Log lines a test provokes on purpose are declared through
 * ExpectErrors before the call that causes them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ArchiveTestSupport.h"
#include "engine/core/Settings.h"
#include "engine/save/SaveEnvelope.h"
#include "engine/save/SaveFile.h"
#include "framework/core/ApplicationPauseMessage.h"
#include "framework/core/EngineModuleCenter.h"
#include "framework/core/GameMessagePool.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "support/LogCapture.h"
#include "tests/engine/save/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using archivetest::ArchiveTest;
using engine::EnumSaveLoadSource;
using Key = ArchiveCatalogueDefine;

const std::vector<int32_t> ARMED_DEFAULT{7117, 7117, 7117};

// What the readers of a fresh install see, with the defaults they pass.
void ExpectPartDefaults() {
    // Nearly all defaults here differ from zero or empty, so a module that returned a blank value
    // instead of the caller's default would be noticed. Only the bool cannot show that difference.
    EXPECT_EQ(ArchiveModule::Get<int32_t>(Key::LEVEL_PROGRESS, 1001), 1001);
    EXPECT_EQ(ArchiveModule::Get<int32_t>(Key::CHAPTER_PROGRESS, 1), 1);
    EXPECT_EQ(ArchiveModule::Get<int32_t>(Key::PLAYER_HEALTH, 5), 5);
    EXPECT_EQ(ArchiveModule::Get<int32_t>(Key::PLAYER_ROLEID, 1), 1);
    EXPECT_EQ(ArchiveModule::Get<std::vector<int32_t>>(Key::ARMED_WEAPONLIST, ARMED_DEFAULT), ARMED_DEFAULT);
    EXPECT_EQ(ArchiveModule::Get<int32_t>(Key::TENTACLELIMIT, 3), 3);
    EXPECT_EQ(ArchiveModule::Get<int32_t>(Key::EQUIPMENTSLOTLIMIT, 8), 8);
    EXPECT_FALSE(ArchiveModule::Get<bool>(Key::isMuteMusic, false));
    EXPECT_EQ(ArchiveModule::Get(Key::SIGNIN_LASTDAY, "0"), "0");
}

// Goes through the pool and the bus that the fixture owns, so it works only inside
// ArchiveModuleTest. The ASSERT leaves just this helper when no message is available; the calling
// test carries on.
void SendPause(bool paused) {
    auto* msg = GameMessagePool::Get<ApplicationPauseMessage>();
    ASSERT_NE(msg, nullptr);
    msg->Assemble(paused);
    EngineModuleCenter::DispatchMsg(msg);
}

// The engine bus and the message pool, as the engine module centre provides them.
class ArchiveModuleTest : public ArchiveTest {
protected:
    // Reopen alone does not call InitModule, so the tests that send a pause message open the
    // module here.
    ArchiveModule& OpenSubscribed() {
        ArchiveModule& module = Reopen();
        module.InitModule();
        return module;
    }
    // DeinitModule has to come before the base class destroys the module. In tests that used plain
    // Reopen it is called on a module whose InitModule never ran, so that combination must stay
    // harmless.
    void TearDown() override {
        if (_module)
            _module->DeinitModule();
        ArchiveTest::TearDown();
    }
    // As members these two outlive TearDown, so the bus still exists while the module is being
    // taken down. The pool is declared first and is therefore destroyed last.
    GameMessagePool _messages;
    EngineModuleCenter _bus;
};

TEST_F(ArchiveModuleTest, AFreshInstallReadsTheDefaultsAndWritesNothing) {
    Reopen();
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(ArchiveModule::LastLoad(), nullptr);
    EXPECT_EQ(ArchiveModule::LastLoad()->Source, EnumSaveLoadSource::Fresh);
    ExpectPartDefaults();
    // Nothing loaded and nothing set: nothing to write.
    EXPECT_FALSE(ArchiveModule::WriteToDisk());
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(ArchiveModuleTest, ASetValueReadsBackFromMemoryBeforeAnyWrite) {
    Reopen();
    ArchiveModule::Set<int32_t>(Key::LEVEL_PROGRESS, 1004);
    ArchiveModule::Set<std::vector<int32_t>>(Key::ARMED_WEAPONLIST, {7117, 7120});
    ArchiveModule::Set(std::string(Key::IAP_PURCHASED) + "noads", true);
    EXPECT_EQ(ArchiveModule::Get<int32_t>(Key::LEVEL_PROGRESS, 1001), 1004);
    EXPECT_EQ(ArchiveModule::Get<std::vector<int32_t>>(Key::ARMED_WEAPONLIST, ARMED_DEFAULT),
              (std::vector<int32_t>{7117, 7120}));
    // Reading by the full literal also pins the text of the key prefix: "IAP_PURCHASED" plus
    // "noads" must give exactly this name.
    EXPECT_TRUE(ArchiveModule::Get<bool>("IAP_PURCHASEDnoads", false));
    EXPECT_FALSE(fs::exists(SavePath()));
    // Without a pause the change dies with the process.
    Reopen();
    EXPECT_EQ(ArchiveModule::Get<int32_t>(Key::LEVEL_PROGRESS, 1001), 1001);
}

TEST_F(ArchiveModuleTest, PauseWritesAndANewProcessReadsItBack) {
    OpenSubscribed();
    ArchiveModule::Set<int32_t>(Key::LEVEL_PROGRESS, 2003);
    ArchiveModule::Set(Key::EQUIPMENT_SLOTS, "[7117,7118]");
    SendPause(false);
    EXPECT_FALSE(fs::exists(SavePath())) << "coming back from the background writes nothing";
    SendPause(true);
    ASSERT_TRUE(fs::exists(SavePath()));
    // Reopen destroys the module without calling DeinitModule, and TearDown only gets to see the
    // module that replaced it, so the subscribed one is taken down by hand.
    _module->DeinitModule();

    Reopen();
    EXPECT_EQ(ArchiveModule::LastLoad()->Source, EnumSaveLoadSource::MainFile);
    EXPECT_EQ(ArchiveModule::Get<int32_t>(Key::LEVEL_PROGRESS, 1001), 2003);
    EXPECT_EQ(ArchiveModule::Get(Key::EQUIPMENT_SLOTS, ""), "[7117,7118]");
    // A loaded file is written again even when nothing changed (leaving the settlement).
    fs::remove(SavePath());
    // The same call returns false on a fresh install; having loaded a file is enough to make it
    // write.
    EXPECT_TRUE(ArchiveModule::WriteToDisk());
    EXPECT_TRUE(fs::exists(SavePath()));
}

// No archive value is set on this fresh install, so the pause has to save the preferences even
// though the archive itself has nothing to write.
TEST_F(ArchiveModuleTest, PauseAlsoWritesThePreferenceStore) {
    OpenSubscribed();
    GamePrefs::SetInt("EDITOR_TUTORIAL_ENABLED", 1);
    SendPause(true);
    EXPECT_TRUE(fs::exists(Folder() / GamePrefs::FILE_NAME));
}

TEST_F(ArchiveModuleTest, AValueOfAnotherTypeReadsAsTheDefaultAndIsLogged) {
    Reopen();
    // A stored true could also pass for 1 if it were converted. The default of 5 used below tells
    // the two outcomes apart.
    ArchiveModule::Set<bool>(Key::PLAYER_HEALTH, true);
    testsupport::ExpectErrors log({"\"PLAYER_HEALTH\" holds bool, read as int: using the default"});
    EXPECT_EQ(ArchiveModule::Get<int32_t>(Key::PLAYER_HEALTH, 5), 5);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, Key::PLAYER_HEALTH));
}

// Reopen is not called, so there is no module behind the static calls: Get hands back its default,
// Set has no lasting effect and WriteToDisk returns false.
TEST_F(ArchiveModuleTest, WithoutAModuleReadsGiveDefaultsAndWritingOnlyLogs) {
    testsupport::ExpectErrors log({"ArchiveModule is not init, ignore"});
    EXPECT_EQ(ArchiveModule::Get<int32_t>(Key::LEVEL_PROGRESS, 1001), 1001);
    ArchiveModule::Set<int32_t>(Key::LEVEL_PROGRESS, 5);
    EXPECT_FALSE(ArchiveModule::WriteToDisk());
    EXPECT_TRUE(log.Has("ArchiveModule is not init, ignore"));
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(ArchiveModuleTest, AMissingPasswordSettingIsLoggedAndTheBuiltInDefaultIsUsed) {
    engine::Settings::Clear();
    {
        // The scope ends right after Reopen, which ties the message to the building of the module
        // and not to a later read or write.
        testsupport::ExpectErrors log({"Setting \"save.password\" is missing"});
        Reopen();
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, ArchiveModule::PASSWORD_SETTING));
    }
    ArchiveModule::Set<int32_t>(Key::LEVEL_PROGRESS, 1002);
    ASSERT_TRUE(ArchiveModule::WriteToDisk());
    Close();

    // Reads the file without the module, using the default password directly. MainFile as the
    // source shows that the module wrote with this password, since another one would have made the
    // load fall back.
    engine::SaveFile file(SavePath(), ArchiveModule::DEFAULT_PASSWORD, engine::SaveKdfCost::Minimum());
    engine::SaveCache cache;
    EXPECT_EQ(file.Load(cache).Source, EnumSaveLoadSource::MainFile);
    EXPECT_EQ(cache.GetInt(Key::LEVEL_PROGRESS, 0), 1002);
}

// Damaged saves: each loads without a crash, the damaged file is kept aside with its bytes, and
// the archive goes on with the backup, or with the defaults when there is none.
struct Damage {
    const char* name;
    std::function<void(const fs::path& save)> apply;
    // The level in the backup once apply has run. Damage done in place leaves the older 1002
    // there; a case that writes through SaveFile moves the good 1003 file into the backup first.
    int32_t backupLevel = 1002;
};

std::string Bytes(const fs::path& path) {
    return ReadBytes(path);
}

// Each apply gets the path of an intact save and may replace its bytes as it likes. The list is
// built once and shared by both passes of the test.
const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages{
        {"truncated",
         [](const fs::path& p) {
             std::string b = Bytes(p);
             WriteBytes(p, b.substr(0, b.size() / 2));
         }},
        {"one flipped byte",
         [](const fs::path& p) {
             std::string b = Bytes(p);
             // The XOR changes a single bit, for example 0x41 to 0x51, and keeps the length, so
             // the file size gives no hint of the damage.
             b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 0x10);
             WriteBytes(p, b);
         }},
        {"wrong password",
         [](const fs::path& p) {
             // No check accepts level 9999, so it would show at once if this content were loaded
             // in spite of the wrong password.
             engine::SaveCache cache;
             cache.SetInt(Key::LEVEL_PROGRESS, 9999);
             // Written the safe way, so the good file becomes the backup as in a real write.
             EXPECT_TRUE(engine::SaveFile(p, "0BADF00D", engine::SaveKdfCost::Minimum()).Write(cache).Ok());
         },
         1003},
        {"empty", [](const fs::path& p) { WriteBytes(p, ""); }},
        {"not ours", [](const fs::path& p) { WriteBytes(p, R"({"LEVEL_PROGRESS": 9999})"); }},
        {"newer format version",
         [](const fs::path& p) {
             // The version sits in bytes 4 and 5, low byte first: 0x0102 would be stored as 02 01.
             // All other bytes keep their values.
             std::string b = Bytes(p);
             const uint16_t newer = engine::SaveEnvelope::FORMAT_VERSION + 1;
             b[4] = static_cast<char>(newer & 0xFF);
             b[5] = static_cast<char>(newer >> 8);
             WriteBytes(p, b);
         }},
    };
    return damages;
}

TEST_F(ArchiveModuleTest, ADamagedSaveIsKeptAsideAndTheBackupOrTheDefaultsAreUsed) {
    for (bool withBackup : {true, false}) {
        for (const Damage& damage : Damages()) {
            SCOPED_TRACE(std::string(damage.name) + (withBackup ? ", with backup" : ", no backup"));
            // The rounds share one folder. A .corrupt-1 file left by the previous round would
            // otherwise be in the way of the name that AsidePath() expects.
            for (const auto& entry : fs::directory_iterator(Folder()))
                fs::remove(entry.path());
            // Two generations: the file holds level 1003, its backup level 1002.
            Reopen();
            ArchiveModule::Set<int32_t>(Key::LEVEL_PROGRESS, 1002);
            ASSERT_TRUE(ArchiveModule::WriteToDisk());
            ArchiveModule::Set<int32_t>(Key::LEVEL_PROGRESS, 1003);
            ASSERT_TRUE(ArchiveModule::WriteToDisk());
            Close();
            damage.apply(SavePath());
            // This has to follow apply: the wrong password case creates a backup of its own when
            // it writes, and removing the old one earlier would leave that new one in place.
            if (!withBackup)
                fs::remove(BackupPath());
            // Taken before the load, which moves the file away from this path.
            const std::string damaged = Bytes(SavePath());

            {
                // Every line of the damaged load names the save file.
                const std::string savePath = SavePath().string();
                testsupport::ExpectErrors log({savePath});
                Reopen();
                const engine::SaveLoadResult* load = ArchiveModule::LastLoad();
                ASSERT_NE(load, nullptr);
                // Reset differs from the Fresh source of a new install: a save was there, but
                // nothing usable could be read from it.
                EXPECT_EQ(load->Source, withBackup ? EnumSaveLoadSource::Backup : EnumSaveLoadSource::Reset);
                // With a backup, a truncated file gives 1002 and the wrong password case 1003;
                // without one, both give the default 1001.
                EXPECT_EQ(ArchiveModule::Get<int32_t>(Key::LEVEL_PROGRESS, 1001),
                          withBackup ? damage.backupLevel : 1001);
                // The damaged file is moved, not copied: its exact bytes are under the aside name
                // and the save path stays empty until the next write.
                ASSERT_TRUE(fs::exists(AsidePath()));
                EXPECT_EQ(Bytes(AsidePath()), damaged);
                EXPECT_FALSE(fs::exists(SavePath()));
                EXPECT_TRUE(log.Has(engine::LogLevel::Error, ArchiveModule::FILE_NAME));
            }

            // The next write puts a good file back in place.
            ArchiveModule::Set<int32_t>(Key::LEVEL_PROGRESS, 1005);
            ASSERT_TRUE(ArchiveModule::WriteToDisk());
            Reopen();
            // MainFile shows that the new file itself was readable and that the backup was not
            // needed.
            EXPECT_EQ(ArchiveModule::LastLoad()->Source, EnumSaveLoadSource::MainFile);
            EXPECT_EQ(ArchiveModule::Get<int32_t>(Key::LEVEL_PROGRESS, 1001), 1005);
        }
    }
}

} // namespace
