#include "game/player/SaveFile.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "game/player/DataProtect.h"
#include "game/player/UserInfo.h"

namespace nv::SaveFile {
namespace {

namespace fs = std::filesystem;

// Every file that a set may replace.
constexpr std::array kParts{kMain, kSub, kAqua, kAchv, kSet, kVersion};

// Damaged files that could not be moved. Each write tries again first. The disk writer's thread and a load
// on the main thread both ask.
std::mutex g_inTheWayMutex;
std::set<std::string> g_inTheWay;

bool IsInTheWay(const std::string& path) {
    const std::lock_guard lock(g_inTheWayMutex);
    return g_inTheWay.contains(path);
}

void NoteInTheWay(const std::string& path, bool inTheWay) {
    const std::lock_guard lock(g_inTheWayMutex);
    if (inTheWay) {
        g_inTheWay.insert(path);
    } else {
        g_inTheWay.erase(path);
    }
}

// What the writer found wrong, until the main thread files it in the problem report.
std::mutex g_reportsMutex;
std::vector<std::string> g_reports;

std::mutex g_beforeEachChangeMutex;
std::function<void()> g_beforeEachChange;

bool MoveAside(const std::string& path) {
    std::string kept;
    int number = 0;
    do {
        kept = fmt::format("{}.damaged{}", path, ++number);
    } while (Files::Exists(kept));

    std::error_code error;
    std::filesystem::rename(path, kept, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Warning("cannot set {} aside: {}", path, error.message());
        NoteInTheWay(path, true);
        return false;
    }
    if (!error) Log::Warning("a damaged save file is kept as {}", kept);
    NoteInTheWay(path, false);
    return true;
}

Reading ReadPath(const std::string& path) {
    if (!Files::Exists(path)) return {.state = LFileState::NotExist};
    std::error_code failed;
    const std::string stored = Files::Read(path, failed).value_or("");
    if (failed == std::errc::no_such_file_or_directory) return {.state = LFileState::NotExist};
    if (failed && !Files::IsDamaged(failed)) {
        return {.state = LFileState::ErrRead, .reason = "Open-" + failed.message(), .cannotOpenNow = true};
    }
    if (failed) return {.state = LFileState::ErrRead, .reason = "Read-" + failed.message()};
    if (stored.empty()) return {.state = LFileState::ErrRead, .reason = "Read-Nil"};
    const std::string plain = DataProtect::DecryptTextStr(stored).value_or("");
    if (plain.empty()) return {.state = LFileState::ErrDecrypt, .reason = "Decrypt-Nil"};
    try {
        JSONObject json(plain);
        if (json.type() != JSONObject::Type::OBJECT) throw JsonError("not an object");
        // Every record writes all its keys: an empty object is what is left of a part, not a part.
        if (json.keys().empty()) throw JsonError("an empty object");
        return {.json = std::move(json)};
    } catch (const JsonError& error) {
        return {.state = LFileState::ErrJson, .reason = error.what()};
    }
}

std::string PreviousOf(std::string_view name) {
    return (fs::path(UserInfo::RootPath()) / kPreviousFolder / name).string();
}

// Links the file that is about to be replaced into the folder of previous generations. The file itself stays
// where it is until its replacement takes its place, so a crash never finds it missing.
void KeepPrevious(std::string_view name) {
    const std::string path = PathOf(name);
    if (!Files::Exists(path)) return;
    const std::string previous = PreviousOf(name);
    const std::string link = previous + ".link";
    std::error_code error;
    fs::create_directories(fs::path(previous).parent_path(), error);
    fs::remove(link, error);
    fs::create_hard_link(path, link, error);
    if (!error) fs::rename(link, previous, error);
    if (error) Log::Warning("cannot keep the previous {}: {}", name, error.message());
}

std::string NextOf(std::string_view name) {
    return PathOf(name).append(kNextSuffix);
}

void BeforeChange() {
    const std::lock_guard lock(g_beforeEachChangeMutex);
    if (g_beforeEachChange) g_beforeEachChange();
}

void Report(std::string_view problem, std::string_view name) {
    Log::Warning("saving a set: {} {}", problem, name);
    const std::lock_guard lock(g_reportsMutex);
    g_reports.push_back(fmt::format("Commit:{}>{}", problem, name));
}

// On the main thread.
void FileReports() {
    std::vector<std::string> reports;
    {
        const std::lock_guard lock(g_reportsMutex);
        reports.swap(g_reports);
    }
    for (const std::string& report : reports) UserInfo::ExEvt(report);
}

void Remove(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// Each part of a set with its size.
using Listing = std::vector<std::pair<std::string, std::size_t>>;

// The commit file: a line "name size" for each part, then the digest of those lines.
std::string CommitText(const Listing& parts) {
    std::string lines;
    for (const auto& [name, size] : parts) lines += fmt::format("{} {}\n", name, size);
    return lines + Md5Hex(lines) + '\n';
}

// The size of each listed part. Nothing when the text is not a whole commit file.
std::optional<Listing> ReadCommit(std::string_view text) {
    if (!text.ends_with('\n')) return std::nullopt;
    text.remove_suffix(1);
    const std::size_t last = text.rfind('\n');
    if (last == std::string_view::npos || Md5Hex(text.substr(0, last + 1)) != text.substr(last + 1))
        return std::nullopt;
    Listing parts;
    for (const std::string& line : Split(text.substr(0, last), '\n')) {
        const std::vector<std::string> words = Split(line, ' ');
        const std::optional<int64_t> size = words.size() == 2 ? ParseLong(words[1]) : std::nullopt;
        if (!size || *size < 0 || std::ranges::count(kParts, words[0]) == 0) return std::nullopt;
        parts.emplace_back(words[0], static_cast<std::size_t>(*size));
    }
    return parts;
}

// Without a readable commit file, a part waiting beside its file must prove itself whole.
bool IsWhole(std::string_view name, const std::string& path) {
    if (name == kVersion) return !Files::Read(path).value_or("").empty();
    return ReadPath(path).state == LFileState::Ok;
}

// Makes way for a file that is to take this path's place. A folder there, or a damaged file that could not be
// moved before, is set aside as a damaged file is. False when the way cannot be cleared, or the file there
// may not be replaced (marked immutable).
bool ClearTheWay(const std::string& path) {
    std::error_code error;
    if (IsInTheWay(path) || fs::is_directory(fs::symlink_status(path, error))) return MoveAside(path);
    if (Files::IsReplaceable(path)) return true;
    Log::Warning("{} may not be replaced", path);
    return false;
}

bool TakePlace(std::string_view name, const std::string& next) {
    const std::string path = PathOf(name);
    std::error_code error;
    if (!ClearTheWay(path)) {
        error = std::make_error_code(std::errc::operation_not_permitted);
    } else {
        KeepPrevious(name);
        fs::rename(next, path, error);
    }
    if (!error) return true;
    Report("cannot replace", name);
    Remove(next);
    return false;
}

void DropAllNext() {
    for (const char* name : kParts) Remove(NextOf(name));
}

// Whether a file was written after the commit file: by a build that knows nothing of sets, started after the
// crash. It saves every file, so the set is then older than the files. A file that the set has not replaced
// yet can also be dated after the commit file when the clock was put back since that file was saved; so once
// some parts have taken their places, only those tell: an older build would have written them again too, and
// throwing the rest away would leave a mix of two saves.
bool OutdatedByAFile(const std::string& commit, const Listing* listed) {
    std::error_code error;
    const fs::file_time_type committed = fs::last_write_time(commit, error);
    if (error) return false;
    const auto writtenSince = [&](const char* name) {
        std::error_code missing;
        const fs::file_time_type written = fs::last_write_time(PathOf(name), missing);
        return !missing && written > committed;
    };
    const auto taken = [&](const char* name) {
        const bool inTheSet =
            !listed || std::ranges::any_of(*listed, [&](const auto& part) { return part.first == name; });
        return inTheSet && !Files::Exists(NextOf(name));
    };
    const bool anyTaken = std::ranges::any_of(kParts, taken);
    return std::ranges::any_of(
        kParts, [&](const char* name) { return (!anyTaken || taken(name)) && writtenSince(name); });
}

// Lets the parts of a committed set take their places: those just written, or after a crash those that the
// commit file lists. One that a crash cut off may have been overtaken. False when a part could not take its
// place.
bool Finish(const Listing* written) {
    const std::string commit = PathOf(kCommit);
    std::optional<Listing> listed;
    if (!written) {
        if (!Files::Exists(commit)) {
            DropAllNext();
            return true;
        }
        // No commit file was ever written there, so no set was made.
        if (std::error_code error; fs::is_directory(fs::symlink_status(commit, error))) {
            Report("in the way", kCommit);
            MoveAside(commit);
            DropAllNext();
            return true;
        }
        listed = ReadCommit(Files::Read(commit).value_or(""));
        if (OutdatedByAFile(commit, listed ? &*listed : nullptr)) {
            Report("outdated", kCommit);
            DropAllNext();
            Remove(commit);
            return true;
        }
        if (!listed) Report("damaged", kCommit);
        written = listed ? &*listed : nullptr;
    }
    bool allTaken = true;
    for (const char* name : kParts) {
        const std::string next = NextOf(name);
        std::error_code missing;
        const std::uintmax_t size = fs::file_size(next, missing);
        if (missing) continue;
        const bool whole =
            written ? std::ranges::count(*written, Listing::value_type(name, size)) > 0 : IsWhole(name, next);
        if (whole) {
            BeforeChange();
            allTaken = TakePlace(name, next) && allTaken;
        } else {
            Report("not taken", name);
            Remove(next);
        }
    }
    Files::FlushFolder(UserInfo::RootPath());
    BeforeChange();
    Remove(commit);
    return allTaken;
}

}  // namespace

std::string PathOf(std::string_view name) {
    return UserInfo::RootPath().append(name);
}

Reading Read(std::string_view name) {
    DiskWriter::WaitForAll();
    return ReadPath(PathOf(name));
}

Reading ReadPrevious(std::string_view name) {
    DiskWriter::WaitForAll();
    return ReadPath(PreviousOf(name));
}

void SetAside(std::string_view name) {
    DiskWriter::WaitForAll();
    MoveAside(PathOf(name));
}

namespace {

constexpr std::string_view kGenerationLine = "generation ";

// The delete of the file that holds uploads back, once it is handed to the disk writer: from then on the game
// counts uploads as released, though the file lies there until the writes before the delete are done.
DiskWriter::Ticket g_release = 0;

bool IsReleasing() {
    return g_release != 0 && !DiskWriter::IsWritten(g_release);
}

// The lines of the file that holds uploads back: the parts that fell to their defaults, and the generation
// that was loaded.
std::vector<std::string> HoldLines() {
    std::vector<std::string> lines;
    if (IsReleasing()) return lines;
    for (std::string& line : Split(Files::Read(PathOf(kCompareFirst)).value_or(""), '\n'))
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

void HoldUploads(std::string_view partWithDefaults, std::optional<int64_t> generation) {
    DiskWriter::WaitForAll();  // a release on its way must not take the new hold with it
    std::vector<std::string> lines = HoldLines();
    // The oldest generation loaded since the hold began is what the cloud copy is compared with.
    if (const std::optional<int64_t> held = HeldGeneration(); held && generation) {
        generation = std::min(*held, *generation);
    }
    if (generation)
        std::erase_if(lines, [](const std::string& line) { return line.starts_with(kGenerationLine); });
    if (generation) lines.push_back(fmt::format("{}{}", kGenerationLine, *generation));
    if (!partWithDefaults.empty() && std::ranges::count(lines, partWithDefaults) == 0)
        lines.emplace_back(partWithDefaults);
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    UserInfo::SaveRootPath();
    if (!Files::WriteAtomic(PathOf(kCompareFirst), text)) Log::Warning("cannot write {}", kCompareFirst);
}

bool AreUploadsHeld() {
    return !IsReleasing() && Files::Exists(PathOf(kCompareFirst));
}

bool WasAPartLost() {
    return std::ranges::any_of(HoldLines(),
                               [](const std::string& line) { return !line.starts_with(kGenerationLine); });
}

std::optional<int64_t> HeldGeneration() {
    for (const std::string& line : HoldLines())
        if (line.starts_with(kGenerationLine))
            return ParseLong(std::string_view(line).substr(kGenerationLine.size()));
    return std::nullopt;
}

void ReleaseUploads() {
    g_release = DiskWriter::Hand([path = PathOf(kCompareFirst)] {
        if (!Files::Exists(path)) return;
        BeforeChange();
        Remove(path);
    });
}

namespace {

// On the writer's thread: one file replaced alone.
bool WriteNow(const std::string& name, const std::string& text) {
    UserInfo::SaveRootPath();
    const std::string path = PathOf(name);
    if (!ClearTheWay(path)) return false;
    KeepPrevious(name);
    return Files::WriteAtomic(path, text);
}

// On the writer's thread: the steps of a set, each part written beside its file and all of them on the disk
// before the commit file says that the set is whole. False, with every old file in place, when a part or the
// commit file was not written.
bool WriteSetNow(const std::vector<std::pair<std::string, std::string>>& parts) {
    if (parts.empty()) return true;
    UserInfo::SaveRootPath();
    Listing written;
    const auto drop = [&] {
        for (const auto& [name, text] : parts) Remove(NextOf(name));
        return false;
    };
    bool failed = false;
    for (const auto& [name, text] : parts) {
        BeforeChange();
        failed = !Files::WriteAndStartFlush(NextOf(name), text) || failed;
        written.emplace_back(name, text.size());
    }
    if (failed) return drop();
    const auto onTheDisk = [](const auto& part) { return Files::Flush(NextOf(part.first)); };
    if (!std::ranges::all_of(written, onTheDisk)) return drop();
    // The set replaces every file or none: whatever would stop a part from taking its file's place is dealt
    // with before the commit file makes the set count as saved.
    const auto clear = [](std::string_view name) {
        if (ClearTheWay(PathOf(name))) return true;
        Report("cannot replace", name);
        return false;
    };
    if (!clear(kCommit) || !std::ranges::all_of(written, clear, &Listing::value_type::first)) return drop();
    BeforeChange();
    if (!Files::WriteAtomic(PathOf(kCommit), CommitText(written))) return drop();
    return Finish(&written);
}

// Hands a write to the disk writer; `then` learns on the main thread whether it was done, after the writer's
// reports are filed.
DiskWriter::Ticket Hand(std::function<bool()> write, std::function<void(bool)> then) {
    const auto done = std::make_shared<bool>(false);
    const DiskWriter::Ticket ticket = DiskWriter::Hand([write = std::move(write), done] { *done = write(); });
    DiskWriter::WhenWritten(ticket, [done, then = std::move(then)] {
        FileReports();
        if (then) then(*done);
    });
    return ticket;
}

}  // namespace

DiskWriter::Ticket Write(std::string_view name, std::string_view text, std::function<void(bool)> then) {
    return Hand([name = std::string(name), text = std::string(text)] { return WriteNow(name, text); },
                std::move(then));
}

bool WriteAndWait(std::string_view name, std::string_view text) {
    const auto written = std::make_shared<bool>(false);
    DiskWriter::Hand(
        [name = std::string(name), text = std::string(text), written] { *written = WriteNow(name, text); });
    DiskWriter::WaitForAll();
    FileReports();
    return *written;
}

bool Set::Add(std::string_view name, std::string_view text) {
    m_parts.emplace_back(name, text);
    return true;
}

DiskWriter::Ticket Set::Commit(std::function<void(bool)> then) {
    return Hand([parts = std::move(m_parts)] { return WriteSetNow(parts); }, std::move(then));
}

void FinishInterruptedSet() {
    DiskWriter::WaitForAll();
    Finish(nullptr);
    FileReports();
}

void SetBeforeEachChange(std::function<void()> hook) {
    DiskWriter::WaitForAll();
    const std::lock_guard lock(g_beforeEachChangeMutex);
    g_beforeEachChange = std::move(hook);
}

}  // namespace nv::SaveFile
