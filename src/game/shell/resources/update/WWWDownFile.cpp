/*
 * Fetches files from the device, the package or the web through one coroutine and reports each
 * result to a callback. DownMD5FileList chains two such fetches, while HttpDownloadFile waits for
 * its transfer and writes the result to disk. The finish flag is a small file in the data
 * directory, written and tested by separate functions. Failures arrive as an empty optional or as
 * false.
 */
#include "game/shell/resources/update/WWWDownFile.h"

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

// The parameters are taken by value because the coroutine goes on after its caller has returned.
Routine CoroutineDown(std::string address, Callback<FetchedFile> callback) {
    // The wait puts even a local read into a later frame, so a caller can finish its own setup
    // before the callback runs.
    co_await NextFrame();
    if (address.starts_with(FilePath::kLocalScheme)) {
        // Files::Read takes a plain path, so the scheme is cut off first.
        callback(Files::Read(address.substr(FilePath::kLocalScheme.size())));
    } else if (address.starts_with("http")) {
        const HttpRequest request = Http::Get(address);
        co_await request;
        if (request.Failed()) Log::Warning("WWWDownFile CoroutineDown www.error: {}", request.Error());
        callback(request.Failed() ? FetchedFile() : request.Bytes());
    } else {
        // Addresses without either prefix, such as those of the package, are read as assets.
        callback(Assets::TryRead(address));
    }
}

std::string AddressOfList(EFileVersion source, FileType list) {
    // The kind names both folder and file: the list of files in the package ends in
    // "FileList/FileList.txt", while on the web its name directly follows the common address.
    return FilePath::GetFileURL(
        source, list, AssetBundleConfig::GetFileName(list) + AssetBundleConfig::StrBundleSuffix, false);
}

}  // namespace

void WWWDownFile::DownLoadFileFromNative(std::string strResPath, Callback<FetchedFile> callback) {
    PreStart::GoCoroutine(CoroutineDown(std::move(strResPath), std::move(callback)));
}

void DownMD5FileList::StartDown(Callback<FetchedFile, FetchedFile> callback) const {
    // The source and the callback are copied, so the DownMD5FileList itself may be gone when the
    // digests arrive.
    const auto readFileList = [source = m_eFileVersion, callback](FetchedFile digests) {
        // The second fetch starts even if the digests could not be had. The callback thus runs
        // once, digests first, and either argument may be empty.
        WWWDownFile::DownLoadFileFromNative(AddressOfList(source, FileType::FileList),
                                            [=](FetchedFile files) { callback(digests, files); });
    };
    WWWDownFile::DownLoadFileFromNative(AddressOfList(m_eFileVersion, FileType::FileListMD5), readFileList);
}

std::optional<std::string> WWWWriteFile::HttpDownloadFile(const std::string& url, const std::string& path) {
    const HttpRequest request = Http::Get(url);
    Http::WaitForAll(Http::kDefaultTimeLimit);
    Http::Poll();
    // The order matters: a request still running after the time limit counts as a failure, and the
    // file is written only once the transfer has ended without error.
    if (!request.IsDone() || request.Failed() || !Files::WriteAtomic(path, request.Bytes()))
        return std::nullopt;
    return path;
}

std::string DownAllWebRes::GetFileDownFinish() {
    using namespace AssetBundleConfig;
    return GetLocalFilePath(FileType::IsFileDownFinish, false) + GetFileName(FileType::IsFileDownFinish) +
           StrFileSuffix;
}

bool DownAllWebRes::SetFileDownFinishFlag() {
    return Files::WriteAtomic(GetFileDownFinish(), "1");
}

bool DownAllWebRes::GetFileDownFinishFlag() {
    // A missing file compares unequal to "1" and so reads as not finished, as does any other
    // content, even "1" with a line break.
    return Files::Read(GetFileDownFinish()) == "1";
}

}  // namespace nv
