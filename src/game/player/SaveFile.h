// The files of the player's folder. A file is replaced in one step, so it is always whole, and one that
// cannot be read is never written over.
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/JSONObject.h"
#include "game/player/LocalFile.h"

namespace nv::SaveFile {

inline constexpr const char* kMain = "d_main.wtf";
inline constexpr const char* kSub = "d_sub.wtf";
inline constexpr const char* kAqua = "d_aqua.wtf";
inline constexpr const char* kAchv = "d_achv.wtf";
inline constexpr const char* kSet = "d_set.wtf";
inline constexpr const char* kVersion = "d_ver.wtf";

std::string PathOf(std::string_view name);

struct Reading {
    LFileState state = LFileState::Ok;
    JSONObject json{};     // an object, when the state is Ok
    std::string reason{};  // what is wrong with a damaged file
};

// Unscrambles and parses a part. Changes nothing on disk.
Reading Read(std::string_view name);

// Renames a damaged file to "<name>.damaged1", or the next free number.
void SetAside(std::string_view name);

// False, with the old file untouched, when the disk refuses.
[[nodiscard]] bool Write(std::string_view name, std::string_view text);

}  // namespace nv::SaveFile
