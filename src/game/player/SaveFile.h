// The files of the player's folder. A file is replaced in one step, so it is always whole, and one that
// cannot be read is never written over. The parts of a whole save are replaced together, as a set.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/DiskWriter.h"
#include "game/foundation/JSONObject.h"
#include "game/player/LocalFile.h"

namespace nv::SaveFile {

inline constexpr const char* kMain = "d_main.wtf";
inline constexpr const char* kSub = "d_sub.wtf";
inline constexpr const char* kAqua = "d_aqua.wtf";
inline constexpr const char* kAchv = "d_achv.wtf";
inline constexpr const char* kSet = "d_set.wtf";
inline constexpr const char* kVersion = "d_ver.wtf";
// Lies in the folder only while a set takes the place of the files before it.
inline constexpr const char* kCommit = "d_commit.wtf";
// What a part of a set is called until the set replaces the part's file.
inline constexpr const char* kNextSuffix = ".next";
// Holds, for each file, the generation that its last write replaced: what a damaged file is loaded from.
inline constexpr const char* kPreviousFolder = "previous";
// Lies in the folder from a start that found a damaged part until the cloud copy has been compared with what
// was loaded, and names the parts that had to start from their defaults.
inline constexpr const char* kCompareFirst = "d_compare.wtf";

std::string PathOf(std::string_view name);

struct Reading {
    LFileState state = LFileState::Ok;
    JSONObject json{};     // an object, when the state is Ok
    std::string reason{};  // what is wrong with a damaged file
    // The file is there and could not be opened or read to its end now (no descriptor left, an input/output
    // error): not a damaged file, which is one that was read and holds what no part holds.
    bool cannotOpenNow = false;
};

// Unscrambles and parses a part. Changes nothing on disk.
Reading Read(std::string_view name);

// The generation that the file's last write replaced, from the folder of previous generations.
Reading ReadPrevious(std::string_view name);

// Renames a damaged file to "<name>.damaged1", or the next free number.
void SetAside(std::string_view name);

// A start that found a damaged or missing part holds every upload back, also in later runs, until the cloud
// copy has been compared with what was loaded: the parts that replaced it must not overwrite a copy that
// holds more. `generation` is the save version counter of the main part that was loaded in its place.
void HoldUploads(std::string_view partWithDefaults = {}, std::optional<int64_t> generation = {});
bool AreUploadsHeld();
// Whether a part had to start from its defaults, since no generation of it could be read.
bool WasAPartLost();
// The save version counter of the oldest main part loaded since uploads were held, when one was.
std::optional<int64_t> HeldGeneration();
// Ends the hold for this run at once, and hands the delete of its file to the disk writer, behind every write
// handed over before: a kill before that leaves the hold on the disk beside the save that it guards.
void ReleaseUploads();

// Every write of the folder goes to the disk writer (engine/io/DiskWriter.h), behind the frames and in the
// order handed over: the frame hands the bytes over and goes on. `then`, when given, learns on the main
// thread at the start of a later frame whether the write was done. The reads here first wait for what is on
// its way.

// Replaces one file. False for `then`, with the old file untouched, when the disk refuses or the file may not
// be replaced. A folder in its place is set aside first.
DiskWriter::Ticket Write(std::string_view name, std::string_view text, std::function<void(bool)> then = {});
// As Write, and waits until it is done: for what comes before the game, as a prepared save.
[[nodiscard]] bool WriteAndWait(std::string_view name, std::string_view text);

// Parts that replace their files together: after a crash at any moment, the next start finds either all the
// old files or all the new ones. Each part is written beside its file as "<name>.next". Once all are whole on
// disk, the commit file lists them, and from then on the set counts as saved: the parts take their files'
// places, and a start that finds the commit file finishes that. A set that fails before it commits leaves
// every old file as it was.
class Set {
public:
    Set() = default;
    Set(const Set&) = delete;
    Set& operator=(const Set&) = delete;

    // Keeps a part's bytes for the set. True: a part can only fail on the disk, which Commit tells.
    [[nodiscard]] bool Add(std::string_view name, std::string_view text);
    // Hands the parts to the disk writer. `then` learns whether they replaced the files: false, with every
    // old file in place, when a part or the commit file was not written, or a file that a part is to replace
    // may not be. A folder in the way is set aside first.
    DiskWriter::Ticket Commit(std::function<void(bool)> then = {});

private:
    std::vector<std::pair<std::string, std::string>> m_parts;  // each name with its bytes
};

// Finishes a set that was cut off after it committed, and throws away one that was cut off before, or that a
// later save has overtaken (a file written after the commit file). Start-up calls it before anything reads
// the folder.
void FinishInterruptedSet();

// Runs before each change that saving makes to the folder, on the writer's thread. Tests end the process
// there to see what a crash leaves behind. Waits for what is on its way first.
void SetBeforeEachChange(std::function<void()> hook);

}  // namespace nv::SaveFile
