// Whole files on disk, and the place where the player's files live. Bytes are held in std::string.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/types.h>

namespace nv::Files {

// The most that Read takes in. The game's own files stay far below it: the main save part of a level-50
// player with every place and species and a bag of 44 items is 36 kB, the game data 372 kB before it is
// zipped, and the largest file that the bake writes is an atlas page with its mipmaps, of 22 MB. A file above
// it is damaged, and is not read to learn that.
inline constexpr std::uintmax_t kMostRead = 64u << 20;

// Why Read found a file that no writer of this game leaves.
enum class Damage { NotAFile = 1, TooLarge, LinkLoop };
std::error_code make_error_code(Damage damage);

// Nothing when the file is missing or cannot be read to its end.
std::optional<std::string> Read(const std::filesystem::path& path);
// As Read, and says why there is nothing: `failed` is no_such_file_or_directory for a missing file; a folder
// (is_a_directory), anything else that is no regular file, such as a FIFO or a device (Damage::NotAFile,
// which is never opened, so that no read can hang on it), symbolic links that lead round in a loop
// (Damage::LinkLoop), and a file above kMostRead (Damage::TooLarge) are
// damaged ones (IsDamaged); another cause (no descriptor left, an input/output error) is a file that cannot
// be read now, which is no damaged file.
std::optional<std::string> Read(const std::filesystem::path& path, std::error_code& failed);
bool IsDamaged(const std::error_code& failed);

// Replaces the file in one step, making its folders first: after a crash it holds either the old
// bytes or the new. A failure leaves the old file alone, logs its cause as a warning and answers false.
[[nodiscard]] bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);

// As WriteAtomic, but behind the frames, in order with everything else handed to the disk writer
// (DiskWriter.h): returns at once, with the ticket to wait for.
std::uint64_t WriteAtomicBehind(std::filesystem::path path, std::string bytes);

// Writes the file where it lies, and waits until it is on the disk. A crash can leave it cut short, so it
// suits a file that is only used once something else shows it whole. A failure logs its cause and answers
// false.
[[nodiscard]] bool WriteAndFlush(const std::filesystem::path& path, std::string_view bytes);

// As WriteAndFlush, but only starts the file on its way to the disk; Flush then waits until it is there.
// Files written one after another this way go to the disk together, where each waited for the one before.
[[nodiscard]] bool WriteAndStartFlush(const std::filesystem::path& path, std::string_view bytes);
[[nodiscard]] bool Flush(const std::filesystem::path& path);

// Makes the renames in a folder outlast a power cut. Some file systems refuse; the files are in place all the
// same.
void FlushFolder(const std::filesystem::path& folder);

bool Exists(const std::filesystem::path& path);

// Whether a rename may put another file in this one's place: false for a file marked immutable or
// append-only. A missing file, or a file system that keeps no such marks, answers true.
bool IsReplaceable(const std::filesystem::path& path);

// With HOME unset, or no absolute path, sets it to the account's home from the system's user database, so
// that the libraries that read it (the graphics driver's caches, the fonts) find the same home as the game,
// and none complains. To be called before any of them starts.
void SettleHome();

// The user's data directory, as DataDirectory finds it.
std::filesystem::path UserDataDirectory();

// Where the player's files live: "nuvifin" in the user's data directory, unless the host sets another: the
// data directory is XDG_DATA_HOME where that is an absolute path, else ".local/share" in the home (HOME, or
// the account's home where HOME is unset or no absolute path).
const std::filesystem::path& DataDirectory();
// What is on its way to the old one gets there first.
void SetDataDirectory(std::filesystem::path directory);

// Why the folder cannot hold a file (it is a file, it may not be written, the disk is full), or nothing when
// it can. Makes the folder if need be, and leaves nothing else behind.
std::optional<std::string> WhyNotWritable(const std::filesystem::path& folder);

// Why a file that is there cannot be read now (no descriptor left, an input/output error), or nothing when it
// can, or is missing. A damaged one (IsDamaged: a folder, a FIFO, links in a loop, a file too large) is read
// as nothing here, and is not opened.
std::optional<std::string> WhyNotReadable(const std::filesystem::path& file);

// Makes the folder, where it is not there, such that no other user of the machine may open it: 0700, its
// parents as the mask has them. True when it made it. A failure is left to whatever writes there next, which
// names it.
bool MakeOwnersFolder(const std::filesystem::path& folder);

// Makes the folder, or leaves it, such that no other user of the machine may open it: then what is in it is
// the user's alone, whatever its own mode. A new one is made as MakeOwnersFolder makes it; of one that is
// there, only the group's and others' bits are taken away, the rest of its mode kept, and a line says so.
// One that is not the user's to change is left as it is, said once. For a folder of the program's own: one
// that a user names keeps its mode.
void KeepToTheOwner(const std::filesystem::path& folder);

// Takes the group's and others' bits away from the mode of a file or folder that the program keeps, such as
// one that an earlier version made under a wider mask, the rest of its mode kept. Only a regular file or a
// folder of the user's own is changed, never through a symbolic link; a file that holds bytes and does not
// begin with `header` is left as it is too. Answers the mode that it had, or nothing where it was left.
std::optional<std::filesystem::perms> NarrowToTheOwner(const std::filesystem::path& path,
                                                       std::string_view header = {});

// While one lives, what the process makes is its user's alone (0700 or 0600), whatever mask it was started
// with: the usual 022 lets anyone on the machine read a new file. The mask is the process's own, so one is
// enough, for the whole of what it guards.
class OwnersOnlyMask {
public:
    OwnersOnlyMask();
    ~OwnersOnlyMask();
    OwnersOnlyMask(const OwnersOnlyMask&) = delete;
    OwnersOnlyMask& operator=(const OwnersOnlyMask&) = delete;

private:
    mode_t m_usual;
};

// Keeps other processes out of a folder while this one uses it: an advisory lock on the folder itself, which
// the system lets go when the process ends, however it ends. Only processes that ask are kept out.
class FolderLock {
public:
    // Nothing when another process holds the folder, or it cannot be opened.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor = -1;
};

// The folder that holds the running program.
std::filesystem::path ProgramDirectory();

// Whether a name that came from outside stays below the folder it is joined to.
bool StaysInside(const std::filesystem::path& relative);

}  // namespace nv::Files

template <>
struct std::is_error_code_enum<nv::Files::Damage> : std::true_type {};
