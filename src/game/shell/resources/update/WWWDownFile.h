// Fetching resource files and their lists, and the flag that marks a completed download.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "game/shell/resources/update/AssetBundleConfig.h"

namespace nv {

using FetchedFile = std::optional<std::string>;  // nothing when it could not be had

namespace WWWDownFile {

// Takes any address that FilePath gives. It always calls back, in a later frame.
void DownLoadFileFromNative(std::string strResPath, Callback<FetchedFile> callback);

}  // namespace WWWDownFile

// Reads the list of digests and then the list of files, from one source.
struct DownMD5FileList {
    void StartDown(Callback<FetchedFile, FetchedFile> callback) const;

    EFileVersion m_eFileVersion;
};

namespace WWWWriteFile {

// Blocks for the whole transfer. Gives `path`; after a failure nothing, and an older file is left alone.
std::optional<std::string> HttpDownloadFile(const std::string& url, const std::string& path);

}  // namespace WWWWriteFile

namespace DownAllWebRes {

std::string GetFileDownFinish();  // the flag's file
[[nodiscard]] bool SetFileDownFinishFlag();
bool GetFileDownFinishFlag();

}  // namespace DownAllWebRes

}  // namespace nv
