/*
 * Reads bundled files by their path under one root and sorts failures into two kinds: missing, or
 * not to be opened just now. Paths pass through PathOf, which tells the recorder and keeps them
 * inside the root; the loading calls then share the inner Read, which clears the note of an
 * earlier failure once a file is read. Load turns a failure into an exception, while Read and
 * TryRead give nothing and log as needed. The set of unopened paths has its own lock; the root and
 * the recorder have none, so set both before other threads load.
 */
#include "engine/io/Assets.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace nv::Assets {
namespace {

namespace fs = std::filesystem;

std::function<void(std::string_view)>& Recorder() {
    static std::function<void(std::string_view)> recorder;
    return recorder;
}

// Worked out at the first call, so code that runs during static initialization finds a root too.
fs::path& StoredRoot() {
    static fs::path root = Files::ProgramDirectory() / "assets";
    return root;
}

// A path that leads out of the root is missing too: PathOf gives no file for it. So is a file that this
// process may not open: no later try opens it either.
bool IsMissingCause(const std::error_code& failed) {
    return failed == std::errc::no_such_file_or_directory || failed == std::errc::not_a_directory ||
           failed == std::errc::filename_too_long || failed == std::errc::permission_denied ||
           failed == std::errc::operation_not_permitted || Files::IsDamaged(failed);
}

// The assets that could not be opened at their last try, to say so once for each until one is read again.
// Loaders run on other threads too, also while the program ends, so it is never destroyed.
struct Unopened {
    std::mutex lock;
    std::set<std::string, std::less<>> paths;
};

Unopened& TheUnopened() {
    static auto* unopened = new Unopened;
    return *unopened;
}

// True when it is news.
bool NoteNotNow(std::string_view path) {
    Unopened& unopened = TheUnopened();
    const std::lock_guard lock(unopened.lock);
    return unopened.paths.emplace(path).second;
}

// Log::Info runs with the lock held, so logging must not come back here on the same thread: a
// std::mutex cannot be locked twice.
void NoteRead(std::string_view path) {
    Unopened& unopened = TheUnopened();
    const std::lock_guard lock(unopened.lock);
    if (const auto found = unopened.paths.find(path); found != unopened.paths.end()) {
        unopened.paths.erase(found);
        Log::Info("asset {} is read after all", path);
    }
}

void WarnNotNow(std::string_view path, const std::error_code& failed) {
    if (!NoteNotNow(path)) return;
    Log::Warning("asset {} cannot be opened now: {}; it is tried again when next wanted", path,
                 failed.message());
}

std::optional<std::string> Read(std::string_view path, std::error_code& failed);

}  // namespace

const fs::path& Root() {
    return StoredRoot();
}

void SetRoot(fs::path root) {
    StoredRoot() = std::move(root);
}

// Every other call asks through this one.
fs::path PathOf(std::string_view path) {
    if (const auto& recorder = Recorder()) recorder(path);
    // Servers and save files name pictures too.
    return Files::StaysInside(path) ? Root() / path : fs::path();
}

bool Exists(std::string_view path) {
    return Files::Exists(PathOf(path));
}

// Making the exception already notes a file that cannot be opened now, so a later Read of it does
// not warn again. A missing one skips the set and is news each time. m_news relies on m_missing
// being declared, and so set, before it.
AssetError::AssetError(std::string_view path, std::error_code why)
    : std::runtime_error(IsMissingCause(why)
                             ? fmt::format("missing asset: {}", path)
                             : fmt::format("{} cannot be opened now: {}", path, why.message())),
      m_missing(IsMissingCause(why)),
      m_news(m_missing || NoteNotNow(path)) {}

std::string Load(std::string_view path) {
    std::error_code failed;
    std::optional<std::string> bytes = Read(path, failed);
    if (!bytes) throw AssetError(path, failed);
    return std::move(*bytes);
}

std::optional<std::string> Read(std::string_view path) {
    std::error_code failed;
    std::optional<std::string> bytes = Read(path, failed);
    if (bytes) return bytes;
    if (IsMissingCause(failed)) {
        ReportMissing(path);
    } else {
        WarnNotNow(path, failed);
    }
    return std::nullopt;
}

std::optional<std::string> TryRead(std::string_view path) {
    std::error_code failed;
    std::optional<std::string> bytes = Read(path, failed);
    // A missing file stays silent here, where Read reports an error.
    if (!bytes && !IsMissingCause(failed)) WarnNotNow(path, failed);
    return bytes;
}

namespace {

std::optional<std::string> Read(std::string_view path, std::error_code& failed) {
    const fs::path file = PathOf(path);
    if (file.empty()) {
        failed = std::make_error_code(std::errc::no_such_file_or_directory);
        return std::nullopt;
    }
    std::optional<std::string> bytes = Files::Read(file, failed);
    if (bytes) NoteRead(path);
    return bytes;
}

}  // namespace

// Reads the whole file and drops the bytes; a success also clears the note of an earlier failure.
bool CannotBeOpenedNow(std::string_view path) {
    std::error_code failed;
    if (Read(path, failed) || IsMissingCause(failed)) return false;
    WarnNotNow(path, failed);
    return true;
}

void ReportMissing(std::string_view path) {
    Log::Error("missing asset: {}", path);
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code noSuchFolder;
    // With an error code to fill, a folder that cannot be opened yields no entries instead of
    // throwing, so the list is empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder), noSuchFolder)) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Directory order is unspecified. Names compare by character, so "10.png" comes before
    // "2.png".
    std::ranges::sort(names);
    return names;
}

void Record(std::function<void(std::string_view path)> recorder) {
    Recorder() = std::move(recorder);
}

namespace {

// Needed objects at namespace scope fill this during start-up, in an order across source files
// that the language leaves open. A local static exists as soon as the first of them asks.
std::vector<Needed::Entry>& NeededEntries() {
    static std::vector<Needed::Entry> entries;
    return entries;
}

}  // namespace

Needed::Needed(std::vector<std::string> paths, std::string why)
    : Needed([paths = std::move(paths)] { return paths; }, std::move(why)) {}

Needed::Needed(std::function<std::vector<std::string>()> paths, std::string why) {
    NeededEntries().push_back({std::move(paths), std::move(why)});
}

const std::vector<Needed::Entry>& Needed::All() {
    return NeededEntries();
}

}  // namespace nv::Assets
