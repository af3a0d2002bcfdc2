/*
 * Checks a typed key-value store that keeps its values in a JSON file, using real files in a
 * temporary folder. A typical test sets values, saves, then opens a second store on the same path,
 * so whatever it reads must have come from disk. The other tests damage the file or the call and
 * check three things together: the values that remain, the load source reported, and the log lines
 * that name the key or path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FileBytes.h"
#include "TempFolder.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/PreferenceStore.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;
using engine::EnumSaveLoadSource;
using engine::LogLevel;
using engine::PreferenceStore;

class PreferenceStoreTest : public ::testing::Test {
protected:
    fs::path PrefPath() const { return _folder.Path() / "preferences.json"; }
    TempFolder _folder;
};

TEST_F(PreferenceStoreTest, ValuesRoundTripThroughTheFile) {
    PreferenceStore store(PrefPath());
    EXPECT_EQ(store.Load().Source, EnumSaveLoadSource::Fresh);
    store.SetInt("DailyResetDay", 19876);
    // The limits of the range are where a sign or width mistake in the JSON number would show.
    store.SetInt("Lowest", std::numeric_limits<int32_t>::min());
    store.SetFloat("Volume", 0.1f);
    // The smallest positive float turns into zero if the text form drops digits or denormals are
    // flushed.
    store.SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
    store.SetString("InitSuperProperties", "1");
    // Non-ASCII bytes and embedded quotes have to survive JSON escaping in both directions.
    store.SetString("Name", "\xed\x95\x9c \"q\"");
    store.SetString("Gone", "x");
    // Deleted before the save, so the key must be absent from the file and not just from this
    // store's memory.
    EXPECT_TRUE(store.DeleteKey("Gone"));
    ASSERT_TRUE(store.Save());

    PreferenceStore loaded(PrefPath());
    EXPECT_EQ(loaded.Load().Source, EnumSaveLoadSource::MainFile);
    EXPECT_EQ(loaded.GetInt("DailyResetDay"), 19876);
    EXPECT_EQ(loaded.GetInt("Lowest"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(loaded.GetFloat("Volume"), 0.1f) << "floats come back bit-exact";
    EXPECT_EQ(loaded.GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(loaded.GetString("InitSuperProperties"), "1");
    EXPECT_EQ(loaded.GetString("Name"), "\xed\x95\x9c \"q\"");
    EXPECT_FALSE(loaded.HasKey("Gone"));
    EXPECT_EQ(loaded.GetInt("Absent", 4), 4);
    EXPECT_EQ(loaded.GetString("Absent", "d"), "d");
}

// A mistyped read does not convert: the string "1" read as an int gives the caller's default 3,
// not 1.
TEST_F(PreferenceStoreTest, WrongTypeReadGivesDefaultAndWarnsNamingTheKey) {
    PreferenceStore store(PrefPath());
    store.SetString("InitSuperProperties", "1");
    store.SetFloat("Volume", 0.5f);
    testsupport::ExpectErrors log({"Preference key \"InitSuperProperties\"", "Preference key \"Volume\""});
    EXPECT_EQ(store.GetInt("InitSuperProperties", 3), 3);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"\"InitSuperProperties\"", "string", "int"}));
    EXPECT_EQ(store.GetInt("Volume", 2), 2) << "a float is not silently truncated to an int";
    EXPECT_EQ(store.GetFloat("InitSuperProperties", 1.5f), 1.5f);
    // One warning for each of the three mistyped reads above, so a repeated read of the same key
    // warns again.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

// JSON has no spelling for NaN or infinity. The setter therefore refuses them at once, which
// leaves an old value in place and creates no entry for a new key.
TEST_F(PreferenceStoreTest, NonFiniteFloatIsRefusedSoTheFileStaysValid) {
    PreferenceStore store(PrefPath());
    store.SetFloat("Volume", 0.25f);
    {
        testsupport::ExpectErrors expect({"not a finite number"});
        store.SetFloat("Volume", std::nanf(""));
        store.SetFloat("Speed", std::numeric_limits<float>::infinity());
        EXPECT_TRUE(expect.Has(engine::LogLevel::Warning, {"\"Volume\"", "not a finite number"}));
        EXPECT_TRUE(expect.Has(engine::LogLevel::Warning, {"\"Speed\"", "not a finite number"}));
    }
    EXPECT_EQ(store.GetFloat("Volume"), 0.25f);
    EXPECT_FALSE(store.HasKey("Speed"));
    ASSERT_TRUE(store.Save());
    PreferenceStore loaded(PrefPath());
    EXPECT_EQ(loaded.Load().Source, EnumSaveLoadSource::MainFile);
}

TEST_F(PreferenceStoreTest, BrokenFileIsMovedAsideAndTheStoreStartsEmpty) {
    // In order: cut short, not an object, a value of the wrong type, an int out of range, an
    // unknown type, and an empty file. 4294967296 is 2 to the power 32, which would wrap to 0 if
    // it were cut to 32 bits.
    const char* broken[] = {
        "{\"Volume\": {\"type\": \"float\", \"value\": 0.5",
        "[1, 2]",
        "{\"Volume\": {\"type\": \"float\", \"value\": \"loud\"}}",
        "{\"Day\": {\"type\": \"int\", \"value\": 4294967296}}",
        "{\"Day\": {\"type\": \"double\", \"value\": 1}}",
        "",
    };
    for (size_t i = 0; i < std::size(broken); ++i) {
        const char* text = broken[i];
        SCOPED_TRACE(text);
        // Each case has its own file name, so an earlier case's moved file or backup cannot affect
        // the next one.
        const fs::path path = _folder.Path() / ("prefs-" + std::to_string(i) + ".json");
        WriteBytes(path, text);
        testsupport::ExpectErrors log({path.string()});
        PreferenceStore store(path);
        // Set before the load to prove that a failed load also clears what was in memory.
        store.SetInt("Stale", 1);
        auto result = store.Load();
        EXPECT_EQ(result.Source, EnumSaveLoadSource::Reset);
        EXPECT_FALSE(store.HasKey("Stale"));
        EXPECT_FALSE(store.HasKey("Volume"));
        // Only one file is moved because no backup was ever written for this path.
        ASSERT_EQ(result.MovedAside.size(), 1u);
        EXPECT_EQ(ReadBytes(result.MovedAside[0]), text);
        EXPECT_TRUE(log.Has(LogLevel::Error, {path.string(), "json"}));
    }
}

// The first save leaves Day 1 in the file. The second turns that file into the backup and writes
// Day 2, so breaking the main file brings back 1 and loses only the latest save.
TEST_F(PreferenceStoreTest, SecondSaveKeepsABackupThatIsUsedWhenTheFileBreaks) {
    PreferenceStore store(PrefPath());
    store.SetInt("Day", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("Day", 2);
    ASSERT_TRUE(store.Save());
    WriteBytes(PrefPath(), "{ not json");

    PreferenceStore loaded(PrefPath());
    testsupport::ExpectErrors expect({PrefPath().string()});
    auto result = loaded.Load();
    EXPECT_TRUE(expect.Has(LogLevel::Error, {PrefPath().string(), "json"}));
    EXPECT_TRUE(expect.Has(LogLevel::Warning, {"using the backup"}));
    EXPECT_EQ(result.Source, EnumSaveLoadSource::Backup);
    EXPECT_EQ(loaded.GetInt("Day"), 1);
    EXPECT_EQ(result.MovedAside.size(), 1u);
    // Loading from the backup must not use it up, as it is the only good copy until the next save.
    EXPECT_TRUE(fs::exists(AtomicFile::BackupPath(PrefPath())));
}

// Save does not create missing parent folders; it returns an error that names the file.
TEST_F(PreferenceStoreTest, SaveIntoAMissingFolderFails) {
    PreferenceStore store(_folder.Path() / "absent" / "preferences.json");
    store.SetInt("Day", 1);
    const engine::Status saved = store.Save();
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.Error().Text().find("preferences.json"), std::string::npos) << saved.Error().Text();
}

} // namespace
