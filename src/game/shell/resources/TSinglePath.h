#pragma once

#include <string>

#include "engine/core/Format.h"
#include "engine/io/Assets.h"

// Where the data that is packaged with the game lies.
namespace nv::TSinglePath {

// Asset paths, on which the loaders build theirs.
inline constexpr const char* PathURL = "";
inline constexpr const char* streamingios = "iOS";
inline constexpr const char* streamingandroid = "Android";

inline std::string Streaming() {
    return streamingandroid;
}

// The whole folder as an address: within the installed package, and on disk.
inline std::string ANDROIDSTEAMPATH() {
    return Format("jar:file://{0}!/assets", Assets::Root().parent_path().string());
}

inline std::string STEAMPATH() {
    return Format("File://{0}", Assets::Root().string());
}

inline std::string StreamingAssetsPath() {
    return ANDROIDSTEAMPATH();
}

}  // namespace nv::TSinglePath
