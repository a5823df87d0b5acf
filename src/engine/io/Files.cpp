#include "engine/io/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/DiskWriter.h"

namespace nv::Files {
namespace {

namespace fs = std::filesystem;

// An open file, closed at the end of its scope.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) {
            ::close(m_number);
        }
    }

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};

[[noreturn]] void ThrowLastError() {
    throw std::system_error(errno, std::generic_category());
}

enum class Wait { UntilOnTheDisk, No };

void WriteAndFlushOrThrow(const fs::path& path, std::string_view bytes, Wait wait = Wait::UntilOnTheDisk) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) {
        ThrowLastError();
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            ThrowLastError();
        }
    }
    if (wait == Wait::No) {
        // Only a hint: Flush waits for the file all the same.
        ::sync_file_range(file.Number(), 0, 0, SYNC_FILE_RANGE_WRITE);
    } else if (::fsync(file.Number()) != 0) {
        ThrowLastError();
    }
}

class DamageCategoryType : public std::error_category {
public:
    const char* name() const noexcept override { return "damaged file"; }
    std::string message(int value) const override {
        switch (static_cast<Damage>(value)) {
            case Damage::NotAFile: return "it is no regular file";
            case Damage::TooLarge: return fmt::format("it is larger than {} bytes", kMostRead);
            case Damage::LinkLoop: return "its symbolic links lead round in a loop";
        }
        return "damaged";
    }
};

const std::error_category& DamageCategory() {
    static const DamageCategoryType category;
    return category;
}

// A name whose links lead round in a loop holds nothing, now or later: it is damage, as a FIFO is, not a
// file that cannot be read now.
std::error_code LastStatError() {
    return errno == ELOOP ? make_error_code(Damage::LinkLoop)
                          : std::error_code(errno, std::generic_category());
}

std::error_code WhyNoFileOfOurs(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(status.st_mode)) return Damage::NotAFile;
    if (static_cast<std::uintmax_t>(status.st_size) > kMostRead) return Damage::TooLarge;
    return {};
}

// The account's home from the system's user database, for a HOME that is unset or no absolute path.
std::optional<fs::path> AccountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16 * 1024);
    struct passwd entry{};
    struct passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!found || !found->pw_dir || !fs::path(found->pw_dir).is_absolute()) return std::nullopt;
    return fs::path(found->pw_dir);
}

fs::path& StoredDataDirectory() {
    static fs::path directory = UserDataDirectory() / "nuvifin";
    return directory;
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    std::error_code ignored;
    return Read(path, ignored);
}

std::optional<std::string> Read(const fs::path& path, std::error_code& failed) {
    failed.clear();
    // Looked at before it is opened: opening a FIFO waits for a writer.
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0) {
        failed = LastStatError();
        return std::nullopt;
    }
    if (const std::error_code why = WhyNoFileOfOurs(status)) {
        failed = why;
        return std::nullopt;
    }
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        failed = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    // What lies there now, should another name have been put in its place meanwhile.
    if (::fstat(file.Number(), &status) != 0) {
        failed = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    if (const std::error_code why = WhyNoFileOfOurs(status)) {
        failed = why;
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(status.st_size));
    std::array<char, 64 * 1024> block;
    while (const ssize_t count = ::read(file.Number(), block.data(), block.size())) {
        if (count > 0) {
            bytes.append(block.data(), count);
            if (bytes.size() > kMostRead) {  // it grew while it was read
                failed = Damage::TooLarge;
                return std::nullopt;
            }
        } else if (errno != EINTR) {
            failed = std::error_code(errno, std::generic_category());
            return std::nullopt;
        }
    }
    return bytes;
}

bool IsDamaged(const std::error_code& failed) {
    return failed == std::errc::is_a_directory || failed.category() == DamageCategory();
}

std::error_code make_error_code(Damage damage) {
    return {static_cast<int>(damage), DamageCategory()};
}

bool WriteAtomic(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = path.native() + ".tmp";
    try {
        const fs::path folder = fs::absolute(path).parent_path();
        fs::create_directories(folder);
        WriteAndFlushOrThrow(temporary, bytes);
        fs::rename(temporary, path);
        FlushFolder(folder);
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("cannot write {}: {}", path.string(), error.code().message());
        ::unlink(temporary.c_str());
        return false;
    }
}

std::uint64_t WriteAtomicBehind(fs::path path, std::string bytes) {
    return DiskWriter::Hand(
        [path = std::move(path), bytes = std::move(bytes)] { (void)WriteAtomic(path, bytes); });
}

bool WriteAndFlush(const fs::path& path, std::string_view bytes) {
    try {
        WriteAndFlushOrThrow(path, bytes);
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("cannot write {}: {}", path.string(), error.code().message());
        return false;
    }
}

bool WriteAndStartFlush(const fs::path& path, std::string_view bytes) {
    try {
        WriteAndFlushOrThrow(path, bytes, Wait::No);
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("cannot write {}: {}", path.string(), error.code().message());
        return false;
    }
}

bool Flush(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.IsOpen() && ::fsync(file.Number()) == 0) return true;
    Log::Warning("cannot write {}: {}", path.string(), std::generic_category().message(errno));
    return false;
}

void FlushFolder(const fs::path& path) {
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) {
        ::fsync(folder.Number());
    }
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool IsReplaceable(const fs::path& path) {
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    int flags = 0;
    if (!file.IsOpen() || ::ioctl(file.Number(), FS_IOC_GETFLAGS, &flags) != 0) return true;
    return (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) == 0;
}

// As the XDG rule has it, a path that is not absolute is no setting: it would move with the working folder.
fs::path UserDataDirectory() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute()) {
        return dataHome;
    }
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "share";
    if (const std::optional<fs::path> account = AccountHome()) return *account / ".local" / "share";
    // No home anywhere: the working folder, said once.
    Log::Warning("no home folder is known for this account; the player's files are kept in {}",
                 fs::current_path().string());
    return fs::current_path() / ".local" / "share";
}

void SettleHome() {
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute()) return;
    if (const std::optional<fs::path> account = AccountHome()) ::setenv("HOME", account->c_str(), 1);
}

const fs::path& DataDirectory() {
    return StoredDataDirectory();
}

void SetDataDirectory(fs::path directory) {
    DiskWriter::WaitForAll();
    StoredDataDirectory() = std::move(directory);
}

std::optional<std::string> WhyNotWritable(const fs::path& folder) {
    try {
        fs::create_directories(folder);
        if (!fs::is_directory(folder)) return "it is no folder";
        const fs::path probe = folder / ".writable";
        WriteAndFlushOrThrow(probe, "probe");
        fs::remove(probe);
        return std::nullopt;
    } catch (const fs::filesystem_error& error) {
        return error.code().message();
    } catch (const std::system_error& error) {
        ::unlink((folder / ".writable").c_str());
        return error.code().message();
    }
}

std::optional<std::string> WhyNotReadable(const fs::path& file) {
    struct stat status{};
    if (::stat(file.c_str(), &status) != 0) {
        return errno == ENOENT || errno == ELOOP ? std::nullopt
                                                 : std::optional(std::generic_category().message(errno));
    }
    if (WhyNoFileOfOurs(status)) return std::nullopt;
    const Descriptor opened(file, O_RDONLY | O_NONBLOCK);
    if (!opened.IsOpen()) {
        return errno == ENOENT ? std::nullopt : std::optional(std::generic_category().message(errno));
    }
    std::array<char, 4096> block;
    while (::read(opened.Number(), block.data(), block.size()) < 0) {
        if (errno != EINTR) return std::generic_category().message(errno);
    }
    return std::nullopt;
}

bool MakeOwnersFolder(const fs::path& folder) {
    std::error_code failed;
    if (fs::symlink_status(folder, failed).type() != fs::file_type::not_found) return false;
    // Of a name that ends in a slash (or in "/."), the parent is the folder itself, which would be made
    // with the parents' mode.
    fs::path named = folder;
    while (named.has_parent_path() && named.parent_path() != named &&
           (named.filename().empty() || named.filename() == "."))
        named = named.parent_path();
    if (named.has_parent_path()) fs::create_directories(named.parent_path(), failed);
    return ::mkdir(named.c_str(), S_IRWXU) == 0;
}

void KeepToTheOwner(const fs::path& folder) {
    constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;
    MakeOwnersFolder(folder);
    std::error_code failed;
    const fs::file_status status = fs::status(folder, failed);
    if (failed || !fs::is_directory(status) || (status.permissions() & kOthers) == fs::perms::none) return;
    fs::permissions(folder, kOthers, fs::perm_options::remove, failed);
    static bool said = false;
    if (failed) {
        if (!std::exchange(said, true))
            Log::Warning("other users of this machine may open {}: {}", folder.string(), failed.message());
        return;
    }
    Log::Warning("{} was open to other users of this machine: its mode {:o} is now {:o}", folder.string(),
                 static_cast<unsigned>(status.permissions()),
                 static_cast<unsigned>(status.permissions() & ~kOthers));
}

std::optional<fs::perms> NarrowToTheOwner(const fs::path& path, std::string_view header) {
    struct stat seen{};
    if (::lstat(path.c_str(), &seen) != 0 || seen.st_uid != ::geteuid()) return std::nullopt;
    const bool isFolder = S_ISDIR(seen.st_mode);
    if (!isFolder && !S_ISREG(seen.st_mode)) return std::nullopt;
    // Opened without following a link, and checked again once open: what is changed is what was looked at.
    const Descriptor opened(path,
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | (isFolder ? O_DIRECTORY : 0));
    struct stat found{};
    if (!opened.IsOpen() || ::fstat(opened.Number(), &found) != 0 || found.st_dev != seen.st_dev ||
        found.st_ino != seen.st_ino || found.st_uid != ::geteuid())
        return std::nullopt;
    if (!isFolder && found.st_size > 0 && !header.empty()) {
        std::string start(header.size(), '\0');
        if (::pread(opened.Number(), start.data(), start.size(), 0) != static_cast<ssize_t>(start.size()) ||
            start != header)
            return std::nullopt;
    }
    const mode_t others = S_IRWXG | S_IRWXO;
    if ((found.st_mode & others) != 0 && ::fchmod(opened.Number(), found.st_mode & ~others & 07777) != 0)
        return std::nullopt;
    return static_cast<fs::perms>(found.st_mode & 07777);
}

OwnersOnlyMask::OwnersOnlyMask() : m_usual(::umask(S_IRWXG | S_IRWXO)) {}

OwnersOnlyMask::~OwnersOnlyMask() {
    ::umask(m_usual);
}

std::optional<FolderLock> FolderLock::Take(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return std::nullopt;
    }
    return FolderLock(descriptor);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (m_descriptor >= 0) ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

fs::path ProgramDirectory() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

bool StaysInside(const fs::path& relative) {
    return !relative.has_root_path() &&
           std::ranges::none_of(relative, [](const fs::path& part) { return part == ".."; });
}

}  // namespace nv::Files
