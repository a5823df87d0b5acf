// Lists of resource files, as texts of entries such as "&name md5 1 0 0 0 1", and their comparison.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/shell/resources/update/AssetBundleConfig.h"

namespace nv {

struct stFileName {
    std::string strFileMD5Content;  // in lower case
    bool bForceUpdate = false;
    FileType emType = FileType::FishPatches;
    bool bLocal = false;  // it comes with the package
    bool bText = false;
    bool bNewAdd = false;
};

using ResourceList = OrderedMap<std::string, stFileName>;

namespace FileOperation {

// Lists may come from a server, so an entry whose name or kind could lead out of its folder is dropped.
ResourceList StringToDictionary(std::string_view strContent);
std::optional<ResourceList> FileToDictionary(const std::string& strFile, bool bEncrypt);
std::optional<ResourceList> BytesToDictionary(std::string_view bytes);
std::string DictionaryToBytes(const ResourceList& list);
OrderedMap<std::string, std::string> StringToName_MD5Dic(std::string_view strContent);
std::optional<std::string> GetFileMD5Content(const std::string& strFile);

}  // namespace FileOperation

class JSONObject;

// One file to fetch. The socket's download notice describes files in the same record.
struct PS0002DownFile {
    std::string name;
    std::string url;
    std::string md5;
    int size = 0;
    FileType fileType = FileType::FishPatches;

    // From a notice's JSON: missing members read as "" and 0.
    void Read(const JSONObject& json);
    // What follows the last '/'; all of it without one.
    static std::string _GetFileName(const std::string& url);
};

// Sorts a full list into the files that the device has, and those that it should fetch.
struct CompareListFile {
    void Compare(std::string_view strAll, std::string_view strLocal, bool bPacket);
    static PS0002DownFile GetDownFile(bool bFromPacket, const std::string& strName, const stFileName& stFile);

    // Which of the missing or changed files are wanted.
    std::function<bool(const stFileName&)> FuncCompare = [](const stFileName&) { return true; };

    std::vector<PS0002DownFile> m_ListDownFiles;
    std::vector<std::string> m_ListExistFiles;
};

namespace CheckListFiles {

// The files to copy out of the package.
std::vector<PS0002DownFile> CreateFileList_FromPacket(std::string_view strPacket, std::string_view strLocal);

}  // namespace CheckListFiles

}  // namespace nv
