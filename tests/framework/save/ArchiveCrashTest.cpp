#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>

#include "ArchiveTestSupport.h"
#include "engine/save/SaveFile.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "support/LogCapture.h"

namespace {

using archivetest::ArchiveTest;
using Key = ArchiveCatalogueDefine;

constexpr const char* COUNTER = "CrashTestWrites";
constexpr int KILLS = 200;

bool WriteInt(int fd, int32_t value) {
    const char* p = reinterpret_cast<const char*>(&value);
    size_t left = sizeof value;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool ReadInt(int fd, int32_t& value) {
    char* p = reinterpret_cast<char*>(&value);
    size_t left = sizeof value;
    while (left > 0) {
        ssize_t n = ::read(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The writer process: loads the save as the game does, reports the counter it found, then on
// each go-ahead increments it, writes the whole save and reports the new value.
[[noreturn]] void RunWriter(int goFd, int reportFd) {
    ArchiveModule archive(engine::SaveKdfCost::Minimum());
    int32_t counter = ArchiveModule::Get<int32_t>(COUNTER, 0);
    if (!WriteInt(reportFd, counter))
        ::_exit(2);
    int32_t go = 0;
    while (ReadInt(goFd, go)) {
        ++counter;
        ArchiveModule::Set<int32_t>(COUNTER, counter);
        // A realistic save: the usual keys change with every write too.
        ArchiveModule::Set<int32_t>(Key::LEVEL_PROGRESS, 1001 + counter % 6);
        ArchiveModule::Set<int32_t>(std::string(Key::CURRENCY_VALUE) + "Coin", counter * 10);
        ArchiveModule::Set<std::vector<int32_t>>(Key::ARMED_WEAPONLIST, {7117, 7117, 7100 + counter % 50});
        ArchiveModule::Set(Key::LAB_EQUIPMENTS, "[" + std::to_string(counter) + "]");
        if (!ArchiveModule::WriteToDisk())
            ::_exit(3);
        if (!WriteInt(reportFd, counter))
            ::_exit(2);
    }
    ::_exit(0);
}

TEST_F(ArchiveTest, AWriterKilledAtAnyMomentLeavesTheLastOrThePreviousSave) {
    std::mt19937 random(0x5A7EC0DE);
    std::uniform_int_distribution<int> writesFirst(0, 3);
    std::uniform_int_distribution<int> spinScale(4, 27);
    // A first save, so that there is always one to keep.
    Reopen();
    ArchiveModule::Set<int32_t>(COUNTER, 0);
    ASSERT_TRUE(ArchiveModule::WriteToDisk());
    Close();
    int32_t confirmed = 0; // the counter the save is known to hold
    int keptPrevious = 0;
    int keptLast = 0;
    int fromBackup = 0;
    // A writer that dies early must fail the test, not end it through a broken pipe.
    struct IgnorePipe {
        IgnorePipe() { _old = ::signal(SIGPIPE, SIG_IGN); }
        ~IgnorePipe() { ::signal(SIGPIPE, _old); }
        void (*_old)(int);
    } ignorePipe;
    // A kill between moving the last save to the backup and putting the new one in its place
    // leaves only the backup, which loading then says it uses.
    const std::string usingBackup = "using the backup \"" + BackupPath().string() + "\"";

    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int go[2];
        int report[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(go[1]);
            ::close(report[0]);
            RunWriter(go[0], report[1]);
        }
        ::close(go[0]);
        ::close(report[1]);

        int32_t value = -1;
        ASSERT_TRUE(ReadInt(report[0], value)) << "the writer died while loading";
        EXPECT_EQ(value, confirmed) << "a new process reads what the last check found";
        confirmed = value;
        for (int i = writesFirst(random); i > 0; --i) {
            ASSERT_TRUE(WriteInt(go[1], 1));
            ASSERT_TRUE(ReadInt(report[0], value));
            ASSERT_EQ(value, confirmed + 1);
            confirmed = value;
        }
        // One more write, killed somewhere between its start and well after its end.
        ASSERT_TRUE(WriteInt(go[1], 1));
        const uint32_t spins = std::uniform_int_distribution<uint32_t>(0, 1u << spinScale(random))(random);
        volatile uint32_t sink = 0;
        for (uint32_t i = 0; i < spins; ++i)
            sink = sink + i;
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(go[1]);
        ::close(report[0]);

        engine::SaveCache cache;
        engine::SaveFile file(SavePath(), archivetest::PASSWORD, engine::SaveKdfCost::Minimum());
        testsupport::ExpectErrors backup({usingBackup});
        const engine::SaveLoadResult load = file.Load(cache);
        ASSERT_TRUE(load.HasData()) << "the save is gone";
        ASSERT_TRUE(load.Errors.empty()) << load.Errors.front();
        const int32_t found = cache.GetInt(COUNTER, -1);
        ASSERT_TRUE(found == confirmed || found == confirmed + 1)
            << "found " << found << ", expected " << confirmed << " or " << confirmed + 1;
        EXPECT_EQ(cache.GetString(Key::LAB_EQUIPMENTS, ""), "[" + std::to_string(found) + "]");
        keptLast += found == confirmed + 1;
        keptPrevious += found == confirmed;
        fromBackup += load.Source == engine::EnumSaveLoadSource::Backup;
        confirmed = found;
    }
    RecordProperty("keptPrevious", keptPrevious);
    RecordProperty("keptLast", keptLast);
    RecordProperty("fromBackup", fromBackup);
    // The kills must have landed both before and after a write was complete.
    EXPECT_GT(keptPrevious, 0);
    EXPECT_GT(keptLast, 0);
}

} // namespace
