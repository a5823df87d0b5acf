#include "engine/host/ShaderCache.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"

namespace nv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStampName = "nuvifin-ways";
// Far more than a stamp holds: a longer file is not one.
constexpr std::uintmax_t kLongestStamp = 4096;

// 64-bit FNV-1a, the same on every run.
std::uint64_t Hash(std::uint64_t hash, std::string_view bytes) {
    for (const char byte : bytes) hash = (hash ^ std::uint8_t(byte)) * 0x100000001b3;
    return hash;
}

// The game's shaders and its list of ways, file by file in the order of their names.
std::uint64_t HashOfTheShaders() {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(Assets::Root() / "shaders", error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const fs::path& file : files) {
        hash = Hash(hash, file.filename().string());
        hash = Hash(hash, Files::Read(file).value_or(""));
    }
    return hash;
}

// The game's program as it stands on the disk: another build of it may compile its ways otherwise.
std::string TheGamesProgram() {
    struct stat program{};
    if (stat("/proc/self/exe", &program) != 0) return "unknown";
    return fmt::format("{} bytes, changed {}.{:09}", program.st_size, program.st_mtim.tv_sec,
                       program.st_mtim.tv_nsec);
}

// The environment's word for yes or no, as the driver reads it; `otherwise` for none or any other word.
bool IsSet(const char* name, bool otherwise) {
    const char* value = std::getenv(name);
    if (!value) return otherwise;
    const std::string_view text(value);
    for (const char* yes : {"1", "true", "y", "yes"}) {
        if (text.size() == std::string_view(yes).size() && strncasecmp(value, yes, text.size()) == 0)
            return true;
    }
    for (const char* no : {"0", "false", "n", "no"}) {
        if (text.size() == std::string_view(no).size() && strncasecmp(value, no, text.size()) == 0)
            return false;
    }
    return otherwise;
}

const char* FirstOf(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name)) return value;
    }
    return nullptr;
}

// Which of its kinds of cache the driver keeps: of one file, a database, or a file a way (the default). The
// first of these variables that says yes wins.
bool IsOfOneFile() {
    return IsSet("MESA_DISK_CACHE_SINGLE_FILE", false);
}
bool IsADatabase() {
    return !IsOfOneFile() && IsSet("MESA_DISK_CACHE_DATABASE", false);
}

// The folder the driver makes its cache in: one of the environment's, or the user's cache folder. None where
// it can make none: the first variable that is set is the one it takes, and an empty one names no folder.
std::optional<fs::path> DriversFolder() {
    const char* own = IsOfOneFile()   ? "mesa_shader_cache_sf"
                      : IsADatabase() ? "mesa_shader_cache_db"
                                      : "mesa_shader_cache";
    using Names = std::initializer_list<const char*>;
    for (const Names names :
         {Names{"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR"}, Names{"XDG_CACHE_HOME"}}) {
        if (const char* named = FirstOf(names)) {
            if (!*named) return std::nullopt;
            return fs::path(named) / own;
        }
    }
    // The driver takes the user's home from the user's entry, not from the environment.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    return fs::path(found->pw_dir) / ".cache" / own;
}

// The folder itself, or the nearest that holds it, which the driver would make it in. It makes no more than
// the folder named (or the home's cache folder) and its own within it: below a folder that is not there
// either, it keeps nothing. Empty then.
fs::path NearestThatIs(fs::path folder) {
    constexpr int kFoldersTheDriverMakes = 2;
    std::error_code error;
    for (int made = 0; !fs::exists(folder, error); ++made) {
        if (made == kFoldersTheDriverMakes || !folder.has_relative_path()) return {};
        folder = folder.parent_path();
    }
    return folder;
}

// What was made for nothing goes, the last first; a folder only while it is empty. What was there stays.
void RemoveWhatWasMade(std::vector<fs::path>& made) {
    for (auto each = made.rbegin(); each != made.rend(); ++each) {
        if (each->filename() == "index") {
            unlink(each->c_str());
        } else {
            rmdir(each->c_str());
        }
    }
    made.clear();
}

// Makes the folder as the driver would (the folder named, then its own in it), each made noted in `made`.
bool MakeTheFolder(const fs::path& folder, std::vector<fs::path>& made) {
    for (const fs::path& each : {folder.parent_path(), folder}) {
        if (mkdir(each.c_str(), 0755) == 0) {
            made.push_back(each);
        } else if (errno != EEXIST) {
            return false;
        }
    }
    return true;
}

// Of an index that is open: its room on the disk, its contents as they are. Answers why not.
std::optional<std::string> GiveItsRoom(int index) {
    struct stat status{};
    if (fstat(index, &status) != 0 || !S_ISREG(status.st_mode)) return "its index is no file";
    if (const int failed = posix_fallocate(index, 0, off_t(ShaderCache::kIndexBytes)))
        return std::strerror(failed);
    return std::nullopt;
}

// The driver maps its index whole and reads and writes it through the mapping, but makes it only as long as
// it must be, with no room taken for it on its disk: each page is taken as it is first touched, and once the
// disk is full, a page that it cannot take faults (SIGBUS), whatever the moment. So the index is given all of
// its room before the driver starts, by this process, which makes it where the driver would, as the driver
// would: then no page of the map needs room later. A disk that cannot give it the room has the driver run
// without its cache. Answers why not; notes in `made` what it made, the index last.
std::optional<std::string> GiveTheIndexItsRoom(const fs::path& folder, std::vector<fs::path>& made) {
    if (!MakeTheFolder(folder, made)) return std::string(std::strerror(errno));
    const fs::path index = folder / "index";
    // Not to hang on what is no file: the driver takes none.
    const int file = open(index.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NONBLOCK, 0644);
    const bool madeNow = file >= 0;
    const int opened = madeNow ? file : open(index.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    const std::optional<std::string> why = opened < 0 ? std::strerror(errno) : GiveItsRoom(opened);
    if (opened >= 0) close(opened);
    if (madeNow) made.push_back(index);
    if (why) RemoveWhatWasMade(made);
    return why;
}

// Moved out of the way to the first free name.damagedN, not thrown away, and said in one line. A name that
// holds anything, a link that leads nowhere too, is not free; nor is one that another game takes meanwhile,
// and where another game moved it first, nothing.
void SetAside(const fs::path& path, const std::string& why) {
    for (int number = 1;; ++number) {
        const fs::path aside = path.native() + ".damaged" + std::to_string(number);
        int moved = renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        // A file system that cannot refuse to replace: the name is looked at first, the link itself.
        if (moved != 0 && errno == EINVAL) {
            struct stat there{};
            moved = lstat(aside.c_str(), &there) == 0 ? (errno = EEXIST, -1)
                                                      : rename(path.c_str(), aside.c_str());
        }
        if (moved == 0) {
            Log::Warning("{} cannot be read ({}), and is kept as {}", path.string(), why,
                         aside.filename().string());
            return;
        }
        if (errno == EEXIST) continue;
        if (errno != ENOENT)
            Log::Warning("{} cannot be read ({}), nor set aside: {}", path.string(), why,
                         std::strerror(errno));
        return;
    }
}

}  // namespace

ShaderCache ShaderCache::Find(std::uint64_t roomNeeded) {
    // The driver keeps nothing for a program that runs as another user than the one who started it.
    if (IsSet("MESA_SHADER_CACHE_DISABLE", IsSet("MESA_GLSL_CACHE_DISABLE", false)) || geteuid() != getuid())
        return {};
    const std::optional<fs::path> folder = DriversFolder();
    if (!folder) return {.state = State::Unwritable};
    const fs::path existing = NearestThatIs(*folder);
    std::error_code error;
    if (!fs::is_directory(existing, error) ||
        faccessat(AT_FDCWD, existing.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return {.state = State::Unwritable, .folder = *folder};
    // An index that is there whole takes no more room; one that is not is made to its length and written to.
    std::uint64_t needed = roomNeeded;
    struct stat index{};
    if (stat((*folder / "index").c_str(), &index) == 0) {
        if (faccessat(AT_FDCWD, (*folder / "index").c_str(), R_OK | W_OK, AT_EACCESS) != 0)
            return {.state = State::Unwritable, .folder = *folder};
        const std::uint64_t held = std::uint64_t(index.st_blocks) * 512;
        if (held >= kIndexBytes) needed -= std::min(needed, kIndexBytes);
    }
    struct statvfs disk{};
    if (statvfs(existing.c_str(), &disk) == 0 && std::uint64_t(disk.f_bavail) * disk.f_frsize < needed)
        return {.state = State::Full, .folder = *folder};
    return {.state = State::Usable, .folder = *folder};
}

ShaderCache ShaderCache::CheckBeforeTheDriver() {
    ShaderCache cache = Find();
    std::string why = cache.state == State::Full ? "its disk is full" : "it cannot be made or written";
    // The cache of one file keeps its index in folders named for the driver's build and the device, which
    // only the driver knows: it is given its room once the driver has made it (OnceTheDriverHasStarted).
    if (cache.state == State::Usable && !IsOfOneFile()) {
        if (const std::optional<std::string> failed = GiveTheIndexItsRoom(cache.folder, cache.made)) {
            cache.state = State::Full;
            why = fmt::format("its index cannot be given its room ({})", *failed);
        }
    }
    if (cache.state == State::Full || cache.state == State::Unwritable) {
        Log::Warning(
            "the graphics driver keeps no shader cache in {}: {}; every start compiles the ways of drawing "
            "again",
            cache.folder.empty() ? std::string("the folder that the environment or the user's entry names")
                                 : cache.folder.string(),
            why);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    }
    return cache;
}

void ShaderCache::OnceTheDriverHasStarted() {
    if (state != State::Usable) return;
    std::ifstream maps("/proc/self/maps");
    if (!maps) return;  // nothing to tell by
    // The map names each file by its real path.
    std::error_code error;
    const std::string within = fs::weakly_canonical(folder, error).native() + "/";
    std::set<std::string> indexes;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t path = line.find(within);
        if (path != std::string::npos && line.ends_with("/index")) indexes.insert(line.substr(path));
    }
    if (indexes.empty()) {
        Log::Info("the graphics driver keeps no shader cache in {}: no readying program starts",
                  folder.string());
        RemoveWhatWasMade(made);
        state = State::Off;
        return;
    }
    made.clear();
    if (!IsOfOneFile()) return;
    for (const std::string& index : indexes) {
        const int opened = open(index.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
        const std::optional<std::string> why = opened < 0 ? std::strerror(errno) : GiveItsRoom(opened);
        if (opened >= 0) close(opened);
        if (why)
            Log::Warning(
                "the graphics driver's shader cache index {} cannot be given its room ({}): a disk "
                "that fills may stop the game",
                index, *why);
    }
}

std::string ShaderCache::Stamp(std::string_view driver, bool multisampledScreen) {
    return fmt::format("driver {}\nscreen {}\ngame {}\nshaders {:016x}\n", driver,
                       multisampledScreen ? "multisampled" : "single-sampled", TheGamesProgram(),
                       HashOfTheShaders());
}

bool ShaderCache::HoldsEveryWay(std::string_view stamp) const {
    if (state != State::Usable) return false;
    std::error_code error;
    const fs::path path = folder / kStampName;
    if (fs::is_regular_file(path, error) && fs::file_size(path, error) <= kLongestStamp && !error)
        return Files::Read(path).value_or("") == stamp;
    // What no stamp would be (a folder, a FIFO, links in a loop) could stand in the next one's way for good.
    if (Files::Read(path, error); Files::IsDamaged(error)) SetAside(path, error.message());
    return false;
}

void ShaderCache::NoteEveryWay(std::string_view stamp) const {
    std::error_code error;
    if (state != State::Usable || !fs::is_directory(folder, error)) return;
    if (!Files::WriteAtomic(folder / kStampName, stamp)) return;
    Log::Info("the driver's shader cache in {} holds every way of drawing", folder.string());
}

}  // namespace nv
