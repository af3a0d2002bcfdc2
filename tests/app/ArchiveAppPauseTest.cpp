/*
 * Boots the whole game, changes one archive value, closes the window and reads the save back from
 * disk through a separate SaveFile. The order matters: the file must be absent before Quit and
 * present after it, which ties the write to the closing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "app/GameModuleCenter.h"
#include "engine/core/Settings.h"
#include "engine/save/SaveFile.h"
#include "flow/GameStateModule.h"
#include "flow/states/HomeState.h"
#include "framework/core/EngineModuleCenter.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace {

namespace fs = std::filesystem;

// The whole game on a fresh data folder: the archive is the one the engine centre builds.
class ArchiveAppPauseTest : public coretest::AppTest {
protected:
    // Only a void function may use ASSERT_NE, and its failure leaves just this helper, not the
    // test that called it.
    void BootToHome() {
        app::StartGame(*_app);
        Step(3);
        ASSERT_NE(ArchiveModule::Instance(), nullptr);
        GameStateModule::ChangeState<HomeState>();
        Step(1);
    }
    fs::path SavePath() const { return fs::path(_dir.Path()) / ArchiveModule::FILE_NAME; }
};

TEST_F(ArchiveAppPauseTest, ClosingTheWindowPausesTheGameAndSoWritesTheSave) {
    BootToHome();
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, 1006);
    Step(1);
    EXPECT_FALSE(fs::exists(SavePath()));
    _app->Quit();
    Step(1);
    ASSERT_TRUE(_app->HasQuit());
    ASSERT_TRUE(fs::exists(SavePath()));

    // Read back with the password the game's settings hold.
    engine::SaveFile file(SavePath(), engine::Settings::GetString(ArchiveModule::PASSWORD_SETTING));
    engine::SaveCache cache;
    EXPECT_EQ(file.Load(cache).Source, engine::EnumSaveLoadSource::MainFile);
    // The cache started empty and the default is 0, so the 1006 can only come from the file.
    EXPECT_EQ(cache.GetInt(ArchiveCatalogueDefine::LEVEL_PROGRESS, 0), 1006);
}

} // namespace
