/*
 * Exercises reading and writing on a real file system: atomic writes, unreadable files, the choice
 * of data directory, folder locks, asset lookup and the preferences store. Each test works in its
 * own temporary folder, but the asset root, the data directory, the store and the environment
 * belong to the whole process. The store follows the data directory and reads its file at the
 * first use after a switch, so the tests switch folders and touch a key to decide when a file is
 * read.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "support/ExpectedErrors.h"
#include "support/NoDescriptorsLeft.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

// Copies the value, since a later setenv or unsetenv may invalidate the pointer from getenv. No
// value means unset, which is kept apart from set but empty.
std::optional<std::string> EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// A null value removes the variable, so a saved value that was absent can be restored as absent.
void SetEnvironment(const char* name, const char* value) {
    if (value) {
        ::setenv(name, value, 1);
    } else {
        ::unsetenv(name);
    }
}

using testing::ElementsAre;

TEST(Files, AFailedWriteIsReportedAndKeepsTheOldFile) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "new/folder/save";
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    // The temporary file lands on a full disk.
    std::filesystem::create_symlink("/dev/full", file.native() + ".tmp");
    // The write goes through the link to a device that reports no space, so it fails before the
    // real file is replaced. The next write succeeds only if the link no longer stands at the
    // temporary name.
    EXPECT_FALSE(Files::WriteAtomic(file, "new"));
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_TRUE(Files::WriteAtomic(file, "newer"));
    EXPECT_EQ(Files::Read(file), "newer");
}

// Another process is kept out while one holds the folder, and let in the moment the holder dies.
// None of these is a file that the game wrote: none is opened to be read, so that a FIFO cannot hang a read.
TEST(Files, AFolderAFifoADeviceOrAFileFarTooLargeIsDamagedAndNotRead) {
    const TemporaryFolder folder;
    const auto fifo = folder.Path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto large = folder.Path() / "large";
    ASSERT_TRUE(Files::WriteAtomic(large, "{"));
    std::filesystem::resize_file(large, Files::kMostRead + 1);  // sparse: takes no room
    const auto device = folder.Path() / "device";
    std::filesystem::create_symlink("/dev/zero", device);
    for (const auto& file : {folder.Path(), fifo, large, device}) {
        std::error_code failed;
        EXPECT_EQ(Files::Read(file, failed), std::nullopt) << file;
        EXPECT_TRUE(Files::IsDamaged(failed)) << file << ": " << failed.message();
        // A damaged file is reported through the error code alone; no reason for being unreadable
        // is expected here.
        EXPECT_EQ(Files::WhyNotReadable(file), std::nullopt) << file;
    }
    // The limit is inclusive: exactly kMostRead bytes are read in full, one byte more counts as
    // damaged.
    std::filesystem::resize_file(large, Files::kMostRead);
    EXPECT_EQ(Files::Read(large).value_or("").size(), Files::kMostRead);
    // A missing file also gives no value, but callers can tell it from a damaged one by the error
    // code.
    std::error_code failed;
    EXPECT_EQ(Files::Read(folder.Path() / "missing", failed), std::nullopt);
    EXPECT_FALSE(Files::IsDamaged(failed));
}

// The XDG rule: a data home that is not an absolute path is no setting. A home that is unset, empty or not
// absolute is the account's from the system's user database.
TEST(Files, TheDataDirectoryIsAnAbsoluteXdgDataHomeOrInTheAccountsHome) {
    // Taken from the user database and not from HOME, which the cases below change.
    const std::string account = getpwuid(getuid())->pw_dir;
    const std::optional<std::string> savedHome = EnvironmentValue("HOME");
    const std::optional<std::string> savedData = EnvironmentValue("XDG_DATA_HOME");
    struct Case {
        const char* home;  // nullptr: unset
        const char* data;
        std::filesystem::path expected;
    };
    // With "relative" and "also/relative" both settings are refused and the account's home is
    // used. With "/data" the path is taken as it is, without .local/share added.
    for (const Case& c :
         {Case{"/somewhere", nullptr, "/somewhere/.local/share"},
          Case{nullptr, nullptr, account + "/.local/share"}, Case{"", "", account + "/.local/share"},
          Case{"relative", "also/relative", account + "/.local/share"},
          Case{"/somewhere", "/data", "/data"}}) {
        SetEnvironment("HOME", c.home);
        SetEnvironment("XDG_DATA_HOME", c.data);
        // Has to be asked before SettleHome, which replaces an unusable HOME in the environment
        // and would hide the case under test.
        EXPECT_EQ(Files::UserDataDirectory(), c.expected) << (c.home ? c.home : "unset");
        Files::SettleHome();
        const std::string settled = EnvironmentValue("HOME").value_or("");
        EXPECT_EQ(settled, c.home && *c.home == '/' ? c.home : account);
    }
    // The environment is shared by the whole process, so later tests would otherwise see the last
    // case.
    SetEnvironment("HOME", savedHome ? savedHome->c_str() : nullptr);
    SetEnvironment("XDG_DATA_HOME", savedData ? savedData->c_str() : nullptr);
}

TEST(FolderLock, KeepsOutAnotherProcessUntilTheHolderDies) {
    const TemporaryFolder folder;
    // The child sends one byte through the pipe after trying for the lock, so the parent does not
    // try before the child has its answer.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const std::optional<Files::FolderLock> lock = Files::FolderLock::Take(folder.Path());
        const char taken = lock ? 1 : 0;
        if (write(ready[1], &taken, 1) != 1) _exit(1);
        // Keeps the child alive with the lock in hand until it is killed. Leaving by _exit instead
        // of returning also keeps the child from running the destructor of its copy of the folder.
        pause();
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(Files::FolderLock::Take(folder.Path()));
    // SIGKILL runs no destructors, so the lock has to be let go by the system itself. Waiting for
    // the child makes sure that it is gone before the lock is tried again.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    std::optional<Files::FolderLock> mine = Files::FolderLock::Take(folder.Path());
    EXPECT_TRUE(mine);
    // Let go first, so that the next Take shows that destroying the object is enough, without the
    // process ending.
    mine.reset();
    EXPECT_TRUE(Files::FolderLock::Take(folder.Path())) << "let go with the object";
    EXPECT_FALSE(Files::FolderLock::Take(folder.Path() / "missing"));
    close(ready[0]);
    close(ready[1]);
}

TEST(Assets, ListsReportsAndStaysBelowItsRoot) {
    const TemporaryFolder folder;
    // b.txt is written before a.txt, so the expected listing is by name and not by time of
    // creation.
    for (const char* name : {"assets/bundle/b.txt", "assets/bundle/a.txt", "secret"}) {
        ASSERT_TRUE(Files::WriteAtomic(folder.Path() / name, "x"));
    }
    Assets::SetRoot(folder.Path() / "assets");
    EXPECT_THAT(Assets::List("bundle"), ElementsAre("a.txt", "b.txt"));
    EXPECT_EQ(Assets::Read("bundle/a.txt"), "x");
    // The file exists, so only the root check can refuse it, both by a relative climb and by an
    // absolute path.
    EXPECT_FALSE(Assets::TryRead("../secret"));
    EXPECT_FALSE(Assets::Exists((folder.Path() / "secret").string()));

    ExpectedErrors errors;
    EXPECT_FALSE(Assets::Read("bundle/c.txt"));
    EXPECT_THAT(errors.Take(), ElementsAre("missing asset: bundle/c.txt"));
}

TEST(KeyValueStore, KeepsWhatWasSavedAndSetsADamagedFileAside) {
    const TemporaryFolder first;
    const TemporaryFolder second;
    Files::SetDataDirectory(first.Path());
    KeyValueStore::SetInt("version", 3);
    // An empty text is still a stored value: HasKey finds it after the reload at the end.
    KeyValueStore::SetString("mark", "");
    EXPECT_TRUE(KeyValueStore::Save());

    ASSERT_TRUE(Files::WriteAtomic(second.Path() / "preferences.json", "{\"version\":"));
    Files::SetDataDirectory(second.Path());
    // This first use reads the torn file, moves its content to the .damaged name and falls back to
    // the default given.
    EXPECT_EQ(KeyValueStore::GetInt("version", -1), -1);
    EXPECT_EQ(Files::Read(second.Path() / "preferences.json.damaged"), "{\"version\":");
    // Damaged again: the first copy set aside stays.
    ASSERT_TRUE(Files::WriteAtomic(second.Path() / "preferences.json", "[]"));
    Files::SetDataDirectory(first.Path());
    // Using the store here makes it load the first folder, so that the switch back reads the
    // second folder's file anew.
    KeyValueStore::HasKey("version");
    Files::SetDataDirectory(second.Path());
    EXPECT_FALSE(KeyValueStore::HasKey("version"));
    EXPECT_EQ(Files::Read(second.Path() / "preferences.json.damaged"), "{\"version\":");
    // "[]" is valid JSON but no object, so it counts as damaged too, and takes the next free name.
    EXPECT_EQ(Files::Read(second.Path() / "preferences.json.damaged2"), "[]");

    Files::SetDataDirectory(first.Path());
    EXPECT_EQ(KeyValueStore::GetInt("version"), 3);
    // The key exists but holds a number; asked for as a text, it gives the default.
    EXPECT_EQ(KeyValueStore::GetString("version", "none"), "none");
    EXPECT_TRUE(KeyValueStore::HasKey("mark"));
}

// A sound file that cannot be opened now is no damaged one: it is read again at the next use, what was set
// meanwhile goes over it, and nothing is written until it has been read.
TEST(KeyValueStore, AFileThatCannotBeOpenedNowIsNeitherSetAsideNorWrittenOver) {
    if (kSanitizersNeedDescriptors) GTEST_SKIP() << kSanitizersNeedDescriptorsWhy;
    const TemporaryFolder elsewhere;
    const TemporaryFolder home;
    const auto file = home.Path() / "preferences.json";
    const std::string sound = R"({"uid":100001,"version":3})";
    ASSERT_TRUE(Files::WriteAtomic(file, sound));
    Files::SetDataDirectory(elsewhere.Path());
    // Loads the other folder's data first, so that the first read of this file falls in the block
    // without descriptors.
    KeyValueStore::HasKey("uid");
    Files::SetDataDirectory(home.Path());
    {
        NoDescriptorsLeft exhausted;
        EXPECT_FALSE(KeyValueStore::HasKey("uid"));
        EXPECT_FALSE(KeyValueStore::IsRead());
        KeyValueStore::SetInt("version", 4);
        // Save succeeds although the file is left alone: the new value stays in memory until the
        // file can be read.
        EXPECT_TRUE(KeyValueStore::Save());
    }
    Files::SetDataDirectory(home.Path());  // what was handed over is written
    EXPECT_EQ(Files::Read(file), sound);
    EXPECT_FALSE(Files::Exists(home.Path() / "preferences.json.damaged"));

    // With descriptors back, this use reads the file and lays the waiting change over it: uid
    // 100001 comes from disk, version 4 replaces the 3 there.
    EXPECT_EQ(KeyValueStore::GetInt("uid"), 100001);
    EXPECT_TRUE(KeyValueStore::IsRead());
    EXPECT_EQ(KeyValueStore::GetInt("version"), 4) << "set while it could not be read";
    EXPECT_TRUE(KeyValueStore::Save());
    Files::SetDataDirectory(elsewhere.Path());
    EXPECT_EQ(Files::Read(file), R"({"uid":100001,"version":4})");
}

}  // namespace
}  // namespace nv
