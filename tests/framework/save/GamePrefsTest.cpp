/*
 * Exercises the preference store through its static calls, with Unload dropping what is in memory
 * so that the next read has to come from the file. Save, Unload and a new read together act as a
 * restart.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ArchiveTestSupport.h"
#include "support/LogCapture.h"
#include "tests/engine/save/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using GamePrefsTest = archivetest::ArchiveTest;

TEST_F(GamePrefsTest, ValuesSurviveASaveAndANewProcess) {
    EXPECT_FALSE(GamePrefs::HasKey("InitSuperProperties"));
    EXPECT_EQ(GamePrefs::GetInt("InitSuperProperties", 7), 7);
    GamePrefs::SetInt("InitSuperProperties", 1);
    GamePrefs::SetFloat("EDITOR_TUTORIAL_ENABLED", 1.0f);
    GamePrefs::SetString("LastDailyReset", "638000000000000000");
    GamePrefs::SetInt("Scratch", 3);
    GamePrefs::DeleteKey("Scratch");
    ASSERT_TRUE(GamePrefs::Save());

    // Without this the reads below would be answered from memory and prove nothing about the file.
    GamePrefs::Unload();
    EXPECT_EQ(GamePrefs::GetInt("InitSuperProperties"), 1);
    EXPECT_FLOAT_EQ(GamePrefs::GetFloat("EDITOR_TUTORIAL_ENABLED"), 1.0f);
    EXPECT_EQ(GamePrefs::GetString("LastDailyReset"), "638000000000000000");
    EXPECT_FALSE(GamePrefs::HasKey("Scratch"));
}

TEST_F(GamePrefsTest, UnchangedPreferencesAreNotWrittenAndUnsavedOnesAreLost) {
    EXPECT_EQ(GamePrefs::GetInt("InitSuperProperties"), 0);
    // Save reports success although it writes nothing: a read that falls back to its default does
    // not count as a change.
    EXPECT_TRUE(GamePrefs::Save());
    EXPECT_FALSE(fs::exists(Folder() / GamePrefs::FILE_NAME));
    GamePrefs::SetInt("InitSuperProperties", 1);
    // Unload discards the unsaved value instead of writing it.
    GamePrefs::Unload();
    EXPECT_EQ(GamePrefs::GetInt("InitSuperProperties"), 0);
}

TEST_F(GamePrefsTest, AValueOfAnotherTypeReadsAsTheDefaultAndABrokenFileIsKeptAside) {
    GamePrefs::SetString("EDITOR_TUTORIAL_ENABLED", "yes");
    {
        testsupport::ExpectErrors log({"\"EDITOR_TUTORIAL_ENABLED\" holds string, read as float"});
        EXPECT_FLOAT_EQ(GamePrefs::GetFloat("EDITOR_TUTORIAL_ENABLED", 0.5f), 0.5f);
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "EDITOR_TUTORIAL_ENABLED"));
    }

    // Forgets the unsaved "yes" and makes the next read load the file again, so the broken text is
    // really parsed.
    GamePrefs::Unload();
    WriteBytes(Folder() / GamePrefs::FILE_NAME, "{ not json");
    // Every line of the broken load names the preference file.
    const std::string prefsPath = (Folder() / GamePrefs::FILE_NAME).string();
    testsupport::ExpectErrors log({prefsPath});
    // The default of 4 is returned, so a broken file acts like one without the key.
    EXPECT_EQ(GamePrefs::GetInt("InitSuperProperties", 4), 4);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, GamePrefs::FILE_NAME));
    EXPECT_TRUE(fs::exists(Folder() / (std::string(GamePrefs::FILE_NAME) + ".corrupt-1")));
}

} // namespace
