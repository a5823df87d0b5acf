// Where the driver keeps its shader cache and whether it can, and what a window that is played in does with
// it: readying programs only where the cache can carry what they compile and a core is left for them, and a
// driver run without its cache where the folder's disk is full. The windows open in processes of their own,
// since the driver reads its environment once.

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/host/ShaderCache.h"
#include "engine/host/Window.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

namespace fs = std::filesystem;

// Sets the driver's variables for its life, and puts back what was there.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const char* name :
             {"MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE", "MESA_SHADER_CACHE_DIR",
              "MESA_GLSL_CACHE_DIR", "XDG_CACHE_HOME", "MESA_DISK_CACHE_SINGLE_FILE"}) {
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

// The readying programs that a window played in starts, in a process of its own with these variables and on
// so many cores; how the process ended otherwise.
struct Opened {
    bool drew = false;
    int readiers = -1;
    int signal = 0;
};

Opened OpenAWindow(const std::map<std::string, std::optional<std::string>>& environment, int cores = 0) {
    const pid_t child = fork();
    if (child == 0) {
        const Environment set(environment);
        if (cores > 0) {
            cpu_set_t only;
            CPU_ZERO(&only);
            for (int core = 0; core < cores; ++core) CPU_SET(core, &only);
            sched_setaffinity(0, sizeof only, &only);
        }
        int readiers = 0;
        try {
            Window window({.width = 64, .height = 64, .offscreen = true, .asInPlay = true});
            std::ifstream children(fs::path("/proc/self/task") / std::to_string(gettid()) / "children");
            for (int id = 0; children >> id;) ++readiers;
            // Its first frames ready its own ways and then the first of the list, the first programs that
            // the driver compiles, where a full disk under the cache faulted.
            for (int frame = 0; frame < 10; ++frame) window.DrawFrame();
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
}

// Where the test may mount a disk of its own (as root), one of 64 KB, filled.
TEST(WindowReadiersTest, AFullDiskUnderTheCacheStartsTheDriverWithoutIt) {
    const TemporaryFolder folder;
    if (mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small disk here";
    {
        std::ofstream fill(folder.Path() / "fill");
        const std::string block(4096, 'x');
        while (fill.write(block.data(), block.size())) continue;
    }
    const Opened opened = OpenAWindow({{"MESA_SHADER_CACHE_DIR", folder.Path().string()}});
    umount(folder.Path().c_str());
    EXPECT_EQ(opened.signal, 0);
    EXPECT_TRUE(opened.drew);
    EXPECT_EQ(opened.readiers, 0);
}

}  // namespace
}  // namespace nv
