// Where the driver keeps its shader cache and whether it can, and what a window that is played in does with
// it: readying programs only where the cache can carry what they compile, a core is left for them and the
// user's limit of tasks leaves the game its own, and a driver run without its cache where the folder's disk
// is full. The windows open in processes of their own, since the driver reads its environment once.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/host/ShaderCache.h"
#include "engine/host/Window.h"
#include "engine/render/Shader.h"
#include "support/TemporaryFolder.h"
#include "support/UserOfItsOwn.h"

namespace nv {
namespace {

namespace fs = std::filesystem;

// Sets the driver's variables for its life, and puts back what was there.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const char* name : {"MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE",
                                 "MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "XDG_CACHE_HOME",
                                 "MESA_DISK_CACHE_SINGLE_FILE", "MESA_DISK_CACHE_DATABASE"}) {
            const char* before = std::getenv(name);
            m_before[name] = before ? std::optional<std::string>(before) : std::nullopt;
            unsetenv(name);
        }
        for (const auto& [name, value] : values) Set(name, value);
    }
    ~Environment() {
        for (const auto& [name, value] : m_before) Set(name, value);
    }

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> m_before;
};

TEST(ShaderCacheTest, IsFoundAsTheDriverFindsItAndJudgedByItsFolder) {
    const TemporaryFolder folder;
    const std::string there = folder.Path().string();
    using State = ShaderCache::State;
    struct Case {
        const char* what;
        std::map<std::string, std::optional<std::string>> environment;
        State state;
        std::string found;  // under the folder
        std::uint64_t room = ShaderCache::kRoomNeeded;
    };
    const Case cases[] = {
        {"named", {{"MESA_SHADER_CACHE_DIR", there}}, State::Usable, "mesa_shader_cache"},
        {"in the cache home", {{"XDG_CACHE_HOME", there}}, State::Usable, "mesa_shader_cache"},
        {"of one file",
         {{"MESA_SHADER_CACHE_DIR", there}, {"MESA_DISK_CACHE_SINGLE_FILE", "1"}},
         State::Usable,
         "mesa_shader_cache_sf"},
        {"a database",
         {{"MESA_SHADER_CACHE_DIR", there}, {"MESA_DISK_CACHE_DATABASE", "1"}},
         State::Usable,
         "mesa_shader_cache_db"},
        {"switched off",
         {{"MESA_SHADER_CACHE_DIR", there}, {"MESA_SHADER_CACHE_DISABLE", "true"}},
         State::Off,
         ""},
        {"switched off by the old name", {{"MESA_GLSL_CACHE_DISABLE", "yes"}}, State::Off, ""},
        {"not switched off",
         {{"MESA_SHADER_CACHE_DIR", there}, {"MESA_SHADER_CACHE_DISABLE", "0"}},
         State::Usable,
         "mesa_shader_cache"},
        {"under a file", {{"MESA_SHADER_CACHE_DIR", "/dev/null/cache"}}, State::Unwritable, ""},
        // The first that is set is the driver's, and an empty one names a folder that it cannot make.
        {"named empty", {{"MESA_SHADER_CACHE_DIR", ""}, {"XDG_CACHE_HOME", there}}, State::Unwritable, ""},
        {"named empty before the old name",
         {{"MESA_SHADER_CACHE_DIR", ""}, {"MESA_GLSL_CACHE_DIR", there}},
         State::Unwritable,
         ""},
        {"by the old name", {{"MESA_GLSL_CACHE_DIR", there}}, State::Usable, "mesa_shader_cache"},
        {"an empty cache home", {{"XDG_CACHE_HOME", ""}}, State::Unwritable, ""},
        // The driver makes the folder named and its own in it, and no folder above them.
        {"named and made",
         {{"MESA_SHADER_CACHE_DIR", there + "/new"}},
         State::Usable,
         "new/mesa_shader_cache"},
        {"named below a folder that is not there",
         {{"MESA_SHADER_CACHE_DIR", there + "/gone/new"}},
         State::Unwritable,
         ""},
        {"in a cache home below a folder that is not there",
         {{"XDG_CACHE_HOME", there + "/gone/cache"}},
         State::Unwritable,
         ""},
        {"on a full disk",
         {{"MESA_SHADER_CACHE_DIR", there}},
         State::Full,
         "mesa_shader_cache",
         std::uint64_t(1) << 62},
    };
    for (const Case& each : cases) {
        const Environment environment(each.environment);
        const ShaderCache cache = ShaderCache::Find(each.room);
        EXPECT_EQ(cache.state, each.state) << each.what;
        if (!each.found.empty()) EXPECT_EQ(cache.folder, folder.Path() / each.found) << each.what;
    }
}

// What can be no stamp is set aside under the first free name, and never over what was set aside before: a
// link there that leads nowhere (a loop of links set aside once) is no free name.
TEST(ShaderCacheTest, WhatCanBeNoStampIsSetAsideOverNothing) {
    const TemporaryFolder folder;
    const ShaderCache cache{.state = ShaderCache::State::Usable, .folder = folder.Path()};
    const fs::path stamp = folder.Path() / "nuvifin-ways";
    const auto aside = [&](int number) {
        return fs::path(stamp.native() + ".damaged" + std::to_string(number));
    };
    fs::create_symlink(stamp.native() + ".loop", aside(1));
    fs::create_symlink(aside(1), stamp.native() + ".loop");
    fs::create_directory(stamp);
    EXPECT_FALSE(cache.HoldsEveryWay("a stamp"));
    EXPECT_TRUE(fs::is_symlink(aside(1)));
    EXPECT_TRUE(fs::is_directory(aside(2)));
    ASSERT_EQ(mkfifo(stamp.c_str(), 0600), 0);
    EXPECT_FALSE(cache.HoldsEveryWay("a stamp"));
    EXPECT_TRUE(fs::is_symlink(aside(1)));
    EXPECT_TRUE(fs::is_directory(aside(2)));
    EXPECT_TRUE(fs::is_fifo(aside(3)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(stamp)));
}

// Whom the window's process runs as, under a limit of tasks for that user: the test's own user, a user of its
// own, or the root of a user namespace of its own, who is that user to the system.
struct Runner {
    enum class As { Tester, AUserOfItsOwn, RootOfItsOwnNamespace };
    As as = As::Tester;
    rlim_t tasks = RLIM_INFINITY;
};

constexpr int kCannotBecomeTheRunner = 150;

bool Write(const char* file, const std::string& text) {
    std::ofstream out(file);
    return static_cast<bool>(out << text << std::flush);
}

bool Become(const Runner& runner) {
    const uid_t user = UserOfItsOwn();
    // A process that changes its user is no longer its own in /proc, where it finds its program and maps its
    // namespace's users, until it says so.
    if (runner.as != Runner::As::Tester &&
        (setgid(user) != 0 || setuid(user) != 0 || prctl(PR_SET_DUMPABLE, 1) != 0))
        return false;
    if (runner.as == Runner::As::RootOfItsOwnNamespace &&
        (unshare(CLONE_NEWUSER) != 0 || !Write("/proc/self/setgroups", "deny") ||
         !Write("/proc/self/uid_map", fmt::format("0 {} 1", user)) ||
         !Write("/proc/self/gid_map", fmt::format("0 {} 1", user)) || geteuid() != 0))
        return false;
    const rlimit limit{runner.tasks, runner.tasks};
    return runner.tasks == RLIM_INFINITY || setrlimit(RLIMIT_NPROC, &limit) == 0;
}

// The readying programs that a window played in starts, in a process of its own with these variables, on so
// many cores and as this runner; how the process ended otherwise.
struct Opened {
    bool drew = false;
    int readiers = -1;
    int signal = 0;
};

Opened OpenAWindow(const std::map<std::string, std::optional<std::string>>& environment, int cores = 0,
                   const Runner& runner = {}, bool untilEveryWayIsReady = false,
                   const std::function<void()>& onceOpen = {}) {
    const pid_t child = fork();
    if (child == 0) {
        if (!Become(runner)) _exit(kCannotBecomeTheRunner);
        const Environment set(environment);
        if (cores > 0) {
            // The first of those that it was let run on, others being kept for other work; all of them where
            // it was let run on fewer (the callers ask for more only where there are as many).
            cpu_set_t allowed;
            cpu_set_t only;
            CPU_ZERO(&only);
            if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
                for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&only) < cores; ++core)
                    if (CPU_ISSET(core, &allowed)) CPU_SET(core, &only);
            sched_setaffinity(0, sizeof only, &only);
        }
        int readiers = 0;
        try {
            Window window({.width = 64, .height = 64, .offscreen = true, .asInPlay = true});
            // As a returning player's start wants them, and not only a new player's first place's.
            if (untilEveryWayIsReady) Shader::WantEveryWay();
            std::ifstream children(fs::path("/proc/self/task") / std::to_string(gettid()) / "children");
            for (int id = 0; children >> id;) ++readiers;
            if (onceOpen) onceOpen();
            // Its first frames ready its own ways and then the first of the list, the first programs that
            // the driver compiles, where a full disk under the cache faulted.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
            for (int frame = 0; frame < 10 || (untilEveryWayIsReady && Shader::IsPreparing()); ++frame) {
                if (std::chrono::steady_clock::now() > giveUp) _exit(101);
                window.DrawFrame();
            }
        } catch (const std::exception&) {
            _exit(100);
        }
        _exit(readiers);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return {.signal = WTERMSIG(status)};
    const int code = WEXITSTATUS(status);
    return {.drew = code < 100, .readiers = code};
}

int Cores() {
    cpu_set_t cores;
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

TEST(WindowReadiersTest, StartOnlyWhereTheCacheCarriesWhatTheyCompileAndACoreIsLeft) {
    const TemporaryFolder folder;
    const std::string cache = folder.Path().string();
    EXPECT_EQ(OpenAWindow({{"MESA_SHADER_CACHE_DIR", cache}, {"MESA_SHADER_CACHE_DISABLE", "true"}}).readiers,
              0);
    EXPECT_EQ(OpenAWindow({{"MESA_SHADER_CACHE_DIR", "/dev/null/cache"}}).readiers, 0);
    EXPECT_EQ(OpenAWindow({{"MESA_SHADER_CACHE_DIR", cache + "/gone/new"}}).readiers, 0);
    EXPECT_EQ(OpenAWindow({{"MESA_SHADER_CACHE_DIR", cache}}, 1).readiers, 0);
    if (Cores() >= 2) EXPECT_EQ(OpenAWindow({{"MESA_SHADER_CACHE_DIR", cache}}, 2).readiers, 1);
    if (Cores() >= 5) EXPECT_EQ(OpenAWindow({{"MESA_SHADER_CACHE_DIR", cache}}, 5).readiers, 4);
    // A driver that keeps no cache (the slower of the software ones): what was made for it goes, and no
    // program starts.
    const fs::path none = folder.Path() / "none";
    const Opened withoutACache =
        OpenAWindow({{"MESA_SHADER_CACHE_DIR", none.string()}, {"GALLIUM_DRIVER", "softpipe"}}, 2);
    EXPECT_TRUE(withoutACache.drew);
    EXPECT_EQ(withoutACache.readiers, 0);
    EXPECT_FALSE(fs::exists(none));
}

// Once every way has been readied with the cache on, the game leaves a stamp in the driver's folder, and a
// window that finds the same stamp starts no program. A stamp of another driver, screen or build, a damaged
// one, or one gone with the emptied cache starts them again; one that lies (a cache emptied around it) only
// leaves the window to compile every way itself; what can be no stamp is set aside.
TEST(WindowReadiersTest, StartNoneWhereTheCachesStampSaysThatItHoldsEveryWay) {
    if (Cores() < 2) GTEST_SKIP() << "no readying program starts on one core";
    const TemporaryFolder folder;
    const std::map<std::string, std::optional<std::string>> cache{
        {"MESA_SHADER_CACHE_DIR", folder.Path().string()}};
    const fs::path stamp = folder.Path() / "mesa_shader_cache" / "nuvifin-ways";
    const auto open = [&] { return OpenAWindow(cache, 2, {}, true); };
    EXPECT_EQ(open().readiers, 1);
    ASSERT_TRUE(fs::exists(stamp));
    EXPECT_EQ(open().readiers, 0);

    std::string written;
    std::getline(std::ifstream(stamp), written, '\0');
    std::ofstream(stamp) << written.substr(0, written.size() / 2);
    EXPECT_EQ(open().readiers, 1);
    EXPECT_EQ(open().readiers, 0);

    // A cache emptied with its folder takes its stamp with it; one emptied around it lies.
    fs::remove_all(folder.Path() / "mesa_shader_cache");
    EXPECT_EQ(open().readiers, 1);
    for (const auto& entry : fs::directory_iterator(folder.Path() / "mesa_shader_cache")) {
        if (entry.path().filename() != "nuvifin-ways") fs::remove_all(entry.path());
    }
    const Opened lied = open();
    EXPECT_TRUE(lied.drew);
    EXPECT_EQ(lied.readiers, 0);

    // What can be no stamp is set aside, and the next stamp takes its place.
    fs::remove(stamp);
    fs::create_directory(stamp);
    EXPECT_EQ(open().readiers, 1);
    EXPECT_TRUE(fs::is_directory(stamp.native() + ".damaged1"));
    EXPECT_EQ(open().readiers, 0);

    const std::string driver = "vendor | renderer | version";
    EXPECT_EQ(ShaderCache::Stamp(driver, false), ShaderCache::Stamp(driver, false));
    EXPECT_NE(ShaderCache::Stamp(driver, false), ShaderCache::Stamp(driver, true));
    EXPECT_NE(ShaderCache::Stamp(driver, false), ShaderCache::Stamp(driver + " 2", false));
}

// The programs open on the driver of the window that started them, as it hands them that: an offscreen
// window on a machine that names no display (the benchmarks', the pilot's) has them ready their shares, and
// leaves only what they did not to its own frames.
TEST(WindowReadiersTest, ReadyTheirSharesOnTheWindowsDriverWhereNoDisplayIsNamed) {
    if (Cores() < 2) GTEST_SKIP() << "no readying program starts on one core";
    const TemporaryFolder folder;
    const fs::path warned = folder.Path() / "warned";
    const Opened opened =
        OpenAWindow({{"MESA_SHADER_CACHE_DIR", (folder.Path() / "cache").string()},
                     {"DISPLAY", std::nullopt},
                     {"WAYLAND_DISPLAY", std::nullopt},
                     {"SDL_VIDEODRIVER", std::nullopt}},
                    2, {}, true, [&] {
                        Log::AddListener([warned](Log::Level level, const std::string& line) {
                            if (level == Log::Level::Warning)
                                std::ofstream(warned, std::ios::app) << line << '\n';
                        });
                    });
    EXPECT_TRUE(opened.drew);
    EXPECT_EQ(opened.readiers, 1);
    std::string warnings;
    std::getline(std::ifstream(warned), warnings, '\0');
    EXPECT_EQ(warnings, "");
}

// Under a limit of tasks that leaves the game too few, none; the system's root is held to no limit, but the
// root of a user namespace is.
TEST(WindowReadiersTest, StartOnlyWhereTheUsersLimitOfTasksLeavesTheGameItsOwn) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a user of its own, which only root can become";
    const TemporaryFolder folder;
    fs::permissions(folder.Path(), fs::perms::all);
    using As = Runner::As;
    constexpr rlim_t kTooFew = 40;  // the window's own driver and the game to come need more
    const int all = std::clamp(Cores() - 1, 0, 4);
    struct Case {
        const char* what;
        Runner runner;
        int readiers;
    };
    const Case cases[] = {
        {"the system's root under a limit", {As::Tester, kTooFew}, all},
        {"a user whose limit leaves room", {As::AUserOfItsOwn}, all},
        {"a user under a limit", {As::AUserOfItsOwn, kTooFew}, 0},
        {"a namespace's root whose limit leaves room", {As::RootOfItsOwnNamespace}, all},
        {"a namespace's root under a limit", {As::RootOfItsOwnNamespace, kTooFew}, 0},
    };
    std::string cannotRun;
    for (const Case& each : cases) {
        // A cache of its own, which any of them may write.
        const fs::path cache = folder.Path() / each.what;
        fs::create_directory(cache);
        fs::permissions(cache, fs::perms::all);
        const Opened opened = OpenAWindow({{"MESA_SHADER_CACHE_DIR", cache.string()}}, 0, each.runner);
        if (opened.readiers == kCannotBecomeTheRunner) {
            cannotRun += std::string(cannotRun.empty() ? "" : ", ") + each.what;
            continue;
        }
        EXPECT_TRUE(opened.drew) << each.what;
        EXPECT_EQ(opened.readiers, each.readiers) << each.what;
    }
    // Where the system lets no one make a user namespace.
    if (!cannotRun.empty()) GTEST_SKIP() << "cannot run here as " << cannotRun;
}

void Fill(const fs::path& disk) {
    std::ofstream fill(disk / "fill");
    const std::string block(4096, 'x');
    while (fill.write(block.data(), block.size())) continue;
}

// Where the test may mount a disk of its own (as root), one of 64 KB, filled.
TEST(WindowReadiersTest, AFullDiskUnderTheCacheStartsTheDriverWithoutIt) {
    const TemporaryFolder folder;
    if (mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small disk here";
    Fill(folder.Path());
    const Opened opened = OpenAWindow({{"MESA_SHADER_CACHE_DIR", folder.Path().string()}});
    umount(folder.Path().c_str());
    EXPECT_EQ(opened.signal, 0);
    EXPECT_TRUE(opened.drew);
    EXPECT_EQ(opened.readiers, 0);
}

// A disk of 6 MB that fills once the window is open, as its ways compile, for each kind of cache that the
// driver keeps: the index that it maps has all its room by then (the cache of one file keeps it in folders
// named for the driver's build), and nothing that the driver maps faults; what it writes later finds no room,
// and is not kept.
TEST(WindowReadiersTest, ADiskThatFillsOnceTheWindowIsOpenKillsNothing) {
    for (const std::string kind :
         {"a file a way", "MESA_DISK_CACHE_DATABASE", "MESA_DISK_CACHE_SINGLE_FILE"}) {
        const TemporaryFolder folder;
        if (mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=6m") != 0)
            GTEST_SKIP() << "cannot mount a small disk here";
        std::map<std::string, std::optional<std::string>> environment{
            {"MESA_SHADER_CACHE_DIR", folder.Path().string()}};
        if (kind.starts_with("MESA_")) environment[kind] = "true";
        // What the window's process found of the index, as it filled the disk.
        const TemporaryFolder elsewhere;
        const fs::path found = elsewhere.Path() / "index's room";
        const Opened opened = OpenAWindow(environment, 0, {}, true, [&] {
            std::uint64_t room = 0;
            for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
                struct stat held{};
                if (entry.path().filename() == "index" && stat(entry.path().c_str(), &held) == 0)
                    room = std::uint64_t(held.st_blocks) * 512;
            }
            std::ofstream(found) << room;
            Fill(folder.Path());
        });
        umount(folder.Path().c_str());
        std::uint64_t room = 0;
        std::ifstream(found) >> room;
        EXPECT_GE(room, ShaderCache::kIndexBytes) << kind;
        EXPECT_EQ(opened.signal, 0) << kind;
        EXPECT_TRUE(opened.drew) << kind;
    }
}

}  // namespace
}  // namespace nv
