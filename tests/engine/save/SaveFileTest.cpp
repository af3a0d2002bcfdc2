/*
 * Runs the encrypted save file through normal use and through the ways it can break on disk.
 * Writing turns a cache into JSON, packs it with gzip, seals it under a password and puts it in
 * place while the previous file becomes the backup. Loading goes the other way, tries the main
 * file and then the backup, and moves an unusable copy aside under a numbered name. The fixture
 * gives the tests a folder and the matching paths, and most tests reopen the save through a new
 * object so that the result comes from disk.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "FileBytes.h"
#include "TempFolder.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/Gzip.h"
#include "engine/save/SaveEnvelope.h"
#include "engine/save/SaveFile.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;
using engine::EnumSaveLoadSource;
using engine::LogLevel;
using engine::SaveCache;
using engine::SaveEnvelope;
using engine::SaveFile;
using engine::SaveKdfCost;
using engine::SaveKeyStore;

constexpr const char* PASSWORD = "3F9A0C7E";

class SaveFileTest : public ::testing::Test {
protected:
    fs::path MainPath() const { return _folder.Path() / "pelgrams.es3"; }
    fs::path BackupPath() const { return AtomicFile::BackupPath(MainPath()); }
    // Numbers start at 1 and go up while earlier names are taken.
    fs::path CorruptPath(int n) const {
        return fs::path(MainPath().string() + ".corrupt-" + std::to_string(n));
    }
    // The minimum key derivation cost keeps the many writes and loads here quick. The password can
    // be changed to test a mismatch.
    SaveFile MakeFile(const char* password = PASSWORD) const {
        return SaveFile(MainPath(), password, SaveKdfCost::Minimum());
    }
    // The level marks a generation: level 2 gives FirstCharged true and the list {7117, 2}, so a
    // test can tell which write it is reading.
    static SaveCache CacheWithLevel(int32_t level) {
        SaveCache cache;
        cache.SetInt("LEVEL_PROGRESS", level);
        cache.SetBool("FirstCharged", level % 2 == 0);
        cache.SetIntList("ARMED_WEAPONLIST", {7117, level});
        return cache;
    }
    // Writes level 1 and then level 2: the file holds 2 and its backup 1.
    void WriteTwoGenerations() {
        SaveFile file = MakeFile();
        ASSERT_TRUE(file.Write(CacheWithLevel(1)));
        ASSERT_TRUE(file.Write(CacheWithLevel(2)));
    }
    // Lets the cases of one test share the fixture's folder without seeing each other's backups or
    // numbered files.
    void EmptyFolder() const {
        for (const auto& entry : fs::directory_iterator(_folder.Path()))
            fs::remove_all(entry.path());
    }
    // Counts every entry, so a stray temporary or moved file shows up even when its name is not
    // known.
    size_t FileCount() const {
        size_t count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(_folder.Path()))
            ++count;
        return count;
    }

    TempFolder _folder;
};

TEST_F(SaveFileTest, EveryTypeRoundTripsThroughTheEncryptedFile) {
    enum class EnumLanguage { Undefined = 0, English = 10, Japanese = 22 };
    SaveCache cache;
    cache.SetInt("PLAYTIME", 12345);
    cache.SetInt("CURRENCY_VALUEDiamond", -7);
    cache.SetBool("IAP_PURCHASEDnoads", true);
    cache.SetBool("ReviewSubmitted", false);
    cache.SetString("EQUIPMENT_SLOTS", "[{\"id\":3}]");
    cache.SetString("EMPTY", "");
    // The smallest int is written as a subtraction because 2147483648 alone does not fit a 32-bit
    // int literal.
    cache.SetIntList("ARMED_WEAPONLIST", {7117, 7118, -2147483647 - 1});
    cache.Set("CurrentLanguage", EnumLanguage::Japanese);
    ASSERT_TRUE(MakeFile().Write(cache));

    const std::string bytes = ReadBytes(MainPath());
    EXPECT_EQ(bytes.substr(0, 4), "PSAV");
    EXPECT_EQ(bytes.find("PLAYTIME"), std::string::npos) << "keys must not be readable on disk";
    // A successful write ends by renaming the temporary file, so its name must be free again.
    EXPECT_FALSE(fs::exists(AtomicFile::TempPath(MainPath())));

    SaveCache loaded;
    auto result = MakeFile().Load(loaded);
    EXPECT_EQ(result.Source, EnumSaveLoadSource::MainFile);
    EXPECT_TRUE(result.Errors.empty());
    EXPECT_EQ(loaded.Keys(), cache.Keys());
    EXPECT_EQ(loaded.GetInt("PLAYTIME", 0), 12345);
    EXPECT_EQ(loaded.GetInt("CURRENCY_VALUEDiamond", 0), -7);
    EXPECT_TRUE(loaded.GetBool("IAP_PURCHASEDnoads", false));
    EXPECT_FALSE(loaded.GetBool("ReviewSubmitted", true));
    EXPECT_EQ(loaded.GetString("EQUIPMENT_SLOTS", ""), "[{\"id\":3}]");
    EXPECT_EQ(loaded.GetString("EMPTY", "x"), "");
    EXPECT_EQ(loaded.GetIntList("ARMED_WEAPONLIST", {}), (std::vector<int32_t>{7117, 7118, -2147483647 - 1}));
    EXPECT_EQ(loaded.Get("CurrentLanguage", EnumLanguage::English), EnumLanguage::Japanese);
}

TEST_F(SaveFileTest, MissingFileIsAFreshStartWithoutErrorsOrFiles) {
    // The cache starts with data on purpose: a load that finds nothing must still empty it, or
    // values from an earlier session would stay.
    SaveCache cache = CacheWithLevel(9);
    testsupport::LogCapture log;
    auto result = MakeFile().Load(cache);
    EXPECT_EQ(result.Source, EnumSaveLoadSource::Fresh);
    EXPECT_FALSE(result.HasData());
    EXPECT_TRUE(result.Errors.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(cache.Count(), 0u) << "load replaces the cache";
    EXPECT_EQ(FileCount(), 0u);
}

TEST_F(SaveFileTest, EachWriteKeepsThePreviousFileAsBackup) {
    SaveFile file = MakeFile();
    ASSERT_TRUE(file.Write(CacheWithLevel(1)));
    // The first write has no earlier file to keep, so no backup appears yet.
    EXPECT_FALSE(fs::exists(BackupPath()));
    for (int level = 2; level <= 3; ++level) {
        ASSERT_TRUE(file.Write(CacheWithLevel(level)));
        SaveCache main;
        SaveCache backup;
        EXPECT_EQ(MakeFile().Load(main).Source, EnumSaveLoadSource::MainFile);
        // The backup is a complete save of its own. Opened by its path as a main file it loads
        // normally, which is why the source here is MainFile and not Backup.
        EXPECT_EQ(SaveFile(BackupPath(), PASSWORD, SaveKdfCost::Minimum()).Load(backup).Source,
                  EnumSaveLoadSource::MainFile);
        EXPECT_EQ(main.GetInt("LEVEL_PROGRESS", 0), level);
        // After writing level 3 the main file holds 3 and the backup holds 2; level 1 is gone, as
        // only one older generation is kept.
        EXPECT_EQ(backup.GetInt("LEVEL_PROGRESS", 0), level - 1);
    }
    EXPECT_EQ(FileCount(), 2u) << "no temporary file left behind";
}

// Whatever the damage, the outcome must be the same: level 1 from the backup, the broken bytes
// kept under a new name, and one error giving the path and the reason.
TEST_F(SaveFileTest, DamagedFileIsMovedAsideAndTheBackupIsUsed) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        const char* expected;
    };
    // The expected text depends on which check fails first. Half a file is still long enough for a
    // header and a tag, so it fails authentication, while 20 bytes, or a header with half a tag,
    // are reported as truncated. An empty file is reported as bad magic. Salt and nonce are not
    // secret, yet changing either must fail authentication too. The version byte sits at index 4,
    // directly after the four magic bytes.
    const Case cases[] = {
        {"flipped ciphertext byte", [](std::string& b) { b[SaveEnvelope::HEADER_BYTES + 2] ^= 0x01; },
         "authentication failed"},
        {"flipped tag byte", [](std::string& b) { b.back() ^= 0x80; }, "authentication failed"},
        {"flipped salt byte", [](std::string& b) { b[SaveEnvelope::SALT_OFFSET] ^= 0x01; },
         "authentication failed"},
        {"flipped nonce byte", [](std::string& b) { b[SaveEnvelope::NONCE_OFFSET + 5] ^= 0x10; },
         "authentication failed"},
        {"appended byte", [](std::string& b) { b.push_back('x'); }, "authentication failed"},
        {"truncated to half", [](std::string& b) { b.resize(b.size() / 2); }, "authentication failed"},
        {"truncated inside header", [](std::string& b) { b.resize(20); }, "truncated"},
        {"cut between header and tag",
         [](std::string& b) { b.resize(SaveEnvelope::HEADER_BYTES + SaveEnvelope::TAG_BYTES / 2); }, "truncated"},
        {"grown past any save of ours", [](std::string& b) { b.resize(AtomicFile::MAX_FILE_BYTES + 1, 'x'); },
         "file too large"},
        {"emptied", [](std::string& b) { b.clear(); }, "bad magic"},
        {"other magic", [](std::string& b) { b[0] = 'X'; }, "bad magic"},
        {"other version", [](std::string& b) { b[4] = 9; }, "unsupported format version 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would find corrupt-1 taken and the expected name below
        // would be wrong.
        EmptyFolder();
        WriteTwoGenerations();
        std::string bytes = ReadBytes(MainPath());
        c.damage(bytes);
        WriteBytes(MainPath(), bytes);

        testsupport::ExpectErrors log({MainPath().string()});
        SaveCache cache;
        SaveFile file = MakeFile();
        auto result = file.Load(cache);
        EXPECT_TRUE(log.Has(LogLevel::Warning, {MainPath().string(), "using the backup"}));
        EXPECT_EQ(result.Source, EnumSaveLoadSource::Backup);
        EXPECT_EQ(cache.GetInt("LEVEL_PROGRESS", 0), 1);
        // The load does not copy the backup over the main name; that name stays empty until the
        // next write.
        EXPECT_FALSE(fs::exists(MainPath()));
        ASSERT_EQ(result.MovedAside, std::vector<fs::path>{CorruptPath(1)});
        EXPECT_EQ(ReadBytes(CorruptPath(1)), bytes) << "the broken file is kept as it was";
        ASSERT_EQ(result.Errors.size(), 1u);
        EXPECT_NE(result.Errors[0].find(MainPath().string()), std::string::npos) << result.Errors[0];
        EXPECT_NE(result.Errors[0].find(c.expected), std::string::npos) << result.Errors[0];
        EXPECT_TRUE(log.Has(LogLevel::Error, {MainPath().string(), c.expected}));

        // The next write replaces the missing file and leaves the good backup alone.
        ASSERT_TRUE(file.Write(CacheWithLevel(3)));
        // With the main file gone, this write has nothing to turn into a backup. The backup must
        // therefore still exist afterwards instead of being replaced or removed.
        SaveCache again;
        EXPECT_EQ(MakeFile().Load(again).Source, EnumSaveLoadSource::MainFile);
        EXPECT_EQ(again.GetInt("LEVEL_PROGRESS", 0), 3);
        EXPECT_TRUE(fs::exists(BackupPath()));
    }
}

// A folder or pipe where the save belongs is moved aside like a broken file, and every write after
// it lands; the backup keeps working as before.
TEST_F(SaveFileTest, NonFileInThePlaceOfTheSaveIsMovedAsideAndWritesGoOn) {
    struct Case {
        const char* name;
        std::function<fs::path()> block; // returns the blocked path
        bool startsEmpty;                // nothing usable is left to load
    };
    const Case cases[] = {
        {"folder at the file",
         [this] {
             fs::create_directories(MainPath() / "inner");
             return MainPath();
         },
         true},
        {"pipe at the file",
         [this] {
             // A plain open of a pipe for reading waits for a writer, so a load that did not look
             // at the file type first would hang here.
             EXPECT_EQ(::mkfifo(MainPath().c_str(), 0600), 0);
             return MainPath();
         },
         true},
        {"folder at the backup",
         [this] {
             // A good main file comes first, so the load succeeds and the folder only gets in the
             // way when a write needs the backup name.
             EXPECT_TRUE(MakeFile().Write(CacheWithLevel(1)));
             fs::create_directories(BackupPath() / "inner");
             return BackupPath();
         },
         false},
        {"folder at the temporary name",
         [this] {
             fs::create_directories(AtomicFile::TempPath(MainPath()) / "inner");
             return AtomicFile::TempPath(MainPath());
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyFolder();
        const fs::path blocked = c.block();
        testsupport::ExpectErrors expect({"not a regular file", "no usable copy"});
        SaveCache cache;
        SaveFile file = MakeFile();
        (void)file.Load(cache);
        // Two writes are needed to use all the names: the first puts level 2 in the main file, the
        // second moves it to the backup and puts 3 in its place.
        for (int level = 2; level <= 3; ++level) {
            const engine::Status written = file.Write(CacheWithLevel(level));
            ASSERT_TRUE(written) << written.Error().Text();
        }
        SaveCache main, backup;
        EXPECT_EQ(MakeFile().Load(main).Source, EnumSaveLoadSource::MainFile);
        EXPECT_EQ(main.GetInt("LEVEL_PROGRESS", 0), 3);
        EXPECT_EQ(SaveFile(BackupPath(), PASSWORD, SaveKdfCost::Minimum()).Load(backup).Source,
                  EnumSaveLoadSource::MainFile);
        EXPECT_EQ(backup.GetInt("LEVEL_PROGRESS", 0), 2);
        // Only the name changes. The folder or pipe itself must survive, with its path plus the
        // usual numbered ending.
        EXPECT_TRUE(fs::is_directory(fs::path(blocked.string() + ".corrupt-1")) ||
                    fs::is_fifo(fs::path(blocked.string() + ".corrupt-1")))
            << "what stood in the way is kept";
        EXPECT_TRUE(expect.HasError({blocked.string(), "not a regular file"}));
        // Compared for equality so that the error must also be absent in the other cases. With a
        // folder at the temporary name no save ever existed, so there is no unusable copy to
        // report.
        EXPECT_EQ(expect.HasError({MainPath().string(), "no usable copy"}), c.startsEmpty);
    }
}

// A sync that fails before the rename must leave both complete copies exactly as they were.
TEST_F(SaveFileTest, FailedSyncBeforeTheRenameLeavesFileAndBackupUntouched) {
    WriteTwoGenerations();
    const std::string mainBytes = ReadBytes(MainPath());
    const std::string backupBytes = ReadBytes(BackupPath());
    // The sync call is replaced for the whole process, so the destructor puts the normal one back;
    // otherwise later writes in other tests would fail too.
    struct FailingSync {
        FailingSync() {
            AtomicFile::SetSyncCall([](int) {
                // Follows the fsync convention of returning -1 with the reason in errno.
                errno = EIO;
                return -1;
            });
        }
        ~FailingSync() { AtomicFile::SetSyncCall(nullptr); }
    };
    // Declared outside the block so the result can be checked after the real sync call is back.
    engine::Status written;
    {
        FailingSync failing;
        written = MakeFile().Write(CacheWithLevel(3));
    }
    ASSERT_FALSE(written);
    EXPECT_NE(written.Error().Text().find("fsync"), std::string::npos) << written.Error().Text();
    EXPECT_NE(written.Error().Text().find(MainPath().string()), std::string::npos) << written.Error().Text();
    EXPECT_EQ(ReadBytes(MainPath()), mainBytes);
    EXPECT_EQ(ReadBytes(BackupPath()), backupBytes);
    // The failed write also has to clear up its own temporary file, which leaves just the main
    // file and the backup.
    EXPECT_FALSE(fs::exists(AtomicFile::TempPath(MainPath())));
    EXPECT_EQ(FileCount(), 2u);
}

TEST_F(SaveFileTest, FileMissingBetweenRenamesFallsBackToTheBackup) {
    WriteTwoGenerations();
    // A crash after the old file became the backup and before the new one took its name.
    fs::remove(MainPath());
    SaveCache cache;
    testsupport::ExpectErrors expect({"using the backup"});
    auto result = MakeFile().Load(cache);
    EXPECT_TRUE(expect.Has(LogLevel::Warning, {MainPath().string(), "using the backup"}));
    EXPECT_EQ(result.Source, EnumSaveLoadSource::Backup);
    // A missing main file is not a broken one: the fallback is logged as a warning, but no error
    // is recorded in the result.
    EXPECT_TRUE(result.Errors.empty());
    EXPECT_EQ(cache.GetInt("LEVEL_PROGRESS", 0), 1);
}

// A wrong password looks the same as damage, because both fail authentication. Both copies are
// therefore renamed and not deleted, so that their content can still be opened with the right
// password.
TEST_F(SaveFileTest, WrongPasswordKeepsBothFilesAsideAndStartsEmpty) {
    WriteTwoGenerations();
    const std::string mainBytes = ReadBytes(MainPath());
    const std::string backupBytes = ReadBytes(BackupPath());
    SaveCache cache = CacheWithLevel(5);
    testsupport::ExpectErrors expect({"authentication failed", "no usable copy"});
    auto result = MakeFile("00000000").Load(cache);
    EXPECT_TRUE(expect.HasError({MainPath().string(), "no usable copy, starting empty"}));
    EXPECT_EQ(result.Source, EnumSaveLoadSource::Reset);
    EXPECT_EQ(cache.Count(), 0u);
    // Errors and moved files are listed in the order tried: the main file first, then the backup.
    ASSERT_EQ(result.Errors.size(), 2u);
    EXPECT_NE(result.Errors[0].find("authentication failed"), std::string::npos);
    EXPECT_NE(result.Errors[1].find(BackupPath().string()), std::string::npos);
    ASSERT_EQ(result.MovedAside.size(), 2u);
    EXPECT_EQ(ReadBytes(result.MovedAside[0]), mainBytes);
    EXPECT_EQ(ReadBytes(result.MovedAside[1]), backupBytes);
    EXPECT_FALSE(fs::exists(MainPath()));
    EXPECT_FALSE(fs::exists(BackupPath()));
}

// These files carry a valid tag, so they pass authentication and the failure has to be caught by
// the later gzip and JSON steps.
TEST_F(SaveFileTest, AuthenticContentThatDoesNotUnpackOrParseIsReported) {
    auto gzipOf = [](const std::string& text) {
        auto out = engine::Gzip::Compress(text);
        EXPECT_TRUE(out) << out.Error().Text();
        return out ? *out : std::string();
    };
    struct Case {
        const char* name;
        std::string inner;
        const char* expected;
    };
    const std::string valid = gzipOf(R"({"K": {"type": "int", "value": 1}})");
    // A gzip stream ends in an 8-byte trailer, so removing 6 bytes leaves the packed data whole
    // and only the trailer short. For the nesting case, the outer brace is level 1 and the
    // brackets start at offset 6. The 128th bracket opens level 129, at offset 6 + 127 = 133.
    const Case cases[] = {
        {"not gzip", "plain text", "gzip: "},
        {"truncated gzip", valid.substr(0, valid.size() - 6), "gzip: "},
        {"gzip with trailing bytes", valid + "zz", "gzip: bytes after the end"},
        {"not json", gzipOf("{\"K\": "), "json: not valid JSON: parse error"},
        {"nested too deep", gzipOf("{\"K\": " + std::string(5000, '[') + std::string(5000, ']') + "}"),
         "json: nested deeper than 128 at byte 133"},
        {"bad entry", gzipOf(R"({"K": {"type": "int", "value": "x"}})"), "json: key \"K\": field \"value\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyFolder();
        // Sealing directly skips SaveFile::Write, which would only ever put well-formed gzip and
        // JSON inside.
        auto sealed =
            SaveEnvelope::Seal(c.inner, PASSWORD, SaveKeyStore::RandomSalt(), SaveKdfCost::Minimum());
        ASSERT_TRUE(sealed) << sealed.Error().Text();
        WriteBytes(MainPath(), *sealed);
        SaveCache cache;
        testsupport::ExpectErrors expect({MainPath().string()});
        auto result = MakeFile().Load(cache);
        EXPECT_TRUE(expect.HasError({MainPath().string(), c.expected}));
        EXPECT_EQ(result.Source, EnumSaveLoadSource::Reset);
        // One error and one moved file, since the folder was emptied and there is no backup to
        // try.
        ASSERT_EQ(result.Errors.size(), 1u);
        EXPECT_NE(result.Errors[0].find(c.expected), std::string::npos) << result.Errors[0];
        EXPECT_EQ(result.MovedAside.size(), 1u);
        EXPECT_EQ(cache.Count(), 0u);
    }
}

TEST_F(SaveFileTest, KeyIsDerivedOncePerSaltAndEveryWriteHasAFreshNonce) {
    SaveFile file = MakeFile();
    ASSERT_TRUE(file.Write(CacheWithLevel(1)));
    // The counter is shared by the whole process, so only its change from this point on means
    // anything, not its value.
    const int derivedAfterFirstWrite = SaveKeyStore::DerivationCount();
    const std::string first = ReadBytes(MainPath());
    ASSERT_TRUE(file.Write(CacheWithLevel(1)));

    // A new object with the same password and salt must find the derived key already there, so the
    // key has to outlive the SaveFile that first needed it.
    SaveFile reopened = MakeFile();
    SaveCache cache;
    ASSERT_EQ(reopened.Load(cache).Source, EnumSaveLoadSource::MainFile);
    ASSERT_TRUE(reopened.Write(cache));
    const std::string last = ReadBytes(MainPath());
    EXPECT_EQ(SaveKeyStore::DerivationCount(), derivedAfterFirstWrite);

    auto salt = [](const std::string& b) {
        return b.substr(SaveEnvelope::SALT_OFFSET, SaveKeyStore::SALT_BYTES);
    };
    auto nonce = [](const std::string& b) {
        return b.substr(SaveEnvelope::NONCE_OFFSET, SaveEnvelope::NONCE_BYTES);
    };
    EXPECT_EQ(salt(last), salt(first)) << "the loaded file's salt is re-used";
    // The salt, and with it the key, stays the same between writes, so the nonce has to change
    // each time even when the content is equal.
    EXPECT_NE(nonce(last), nonce(first));
    // Three writes have been made, so the backup now holds the second one.
    EXPECT_NE(nonce(ReadBytes(BackupPath())), nonce(last));
}

// Write does not create the parent folder, and the error has to name the file so the log shows
// which save was lost.
TEST_F(SaveFileTest, WriteIntoAMissingFolderFailsAndNamesTheFile) {
    const fs::path path = _folder.Path() / "absent" / "pelgrams.es3";
    const engine::Status written = SaveFile(path, PASSWORD, SaveKdfCost::Minimum()).Write(CacheWithLevel(1));
    ASSERT_FALSE(written);
    EXPECT_NE(written.Error().Text().find("pelgrams.es3"), std::string::npos) << written.Error().Text();
}

TEST_F(SaveFileTest, MovingAsideNeverOverwritesAnEarlierBrokenFile) {
    WriteBytes(MainPath(), "broken once");
    // MoveAside returns the name it chose. The first call takes number 1, and the second finds
    // that taken and uses 2.
    ASSERT_EQ(AtomicFile::MoveAside(MainPath()), CorruptPath(1));
    WriteBytes(MainPath(), "broken twice");
    ASSERT_EQ(AtomicFile::MoveAside(MainPath()), CorruptPath(2));
    EXPECT_EQ(ReadBytes(CorruptPath(1)), "broken once");
    EXPECT_EQ(ReadBytes(CorruptPath(2)), "broken twice");
}

} // namespace
