/*
 * Turns list texts into maps from file name to properties and back, and works out from two such
 * lists what has to be fetched. StringToDictionary is the one parser, so text from a file, from
 * bytes or passed to a comparison meets the same checks. CompareListFile::Compare walks the full
 * list, looks each name up in the local one and fills its two result vectors. The records for
 * fetching get their addresses from FilePath, or from a JSON notice through Read.
 */
#include "game/shell/resources/update/FileOperation.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "game/foundation/JSONObject.h"
#include "game/player/DataProtect.h"

namespace nv {
namespace {

constexpr std::size_t kFewestFields = 5;
constexpr std::size_t kAllFields = 7;

bool IsPlainName(std::string_view name) {
    // Names are later appended to a folder path. Any pair of dots is refused, so "a..b" is dropped
    // as well.
    return !name.empty() && name.find_first_of("/\\") == name.npos && !Contains(name, "..");
}

}  // namespace

ResourceList FileOperation::StringToDictionary(std::string_view strContent) {
    ResourceList list;
    for (const std::string& entry : Split(strContent, '&')) {
        std::vector<std::string> fields = Split(entry, ' ');
        if (fields.size() < kFewestFields) continue;
        // Entries of five or six fields are accepted, the absent flags reading as false; fields
        // beyond the seventh are cut off. "a.txt AB12 1 0 1" gives digest "ab12", a forced update,
        // kind 0 and a local file, with bText and bNewAdd false.
        fields.resize(kAllFields, "0");
        // A kind that is not a number becomes -1 and fails the range check below. That check takes
        // APK as the highest kind, so an enumerator added after it would be refused.
        const int kind = ParseInt(fields[3]).value_or(-1);
        if (!IsPlainName(fields[0]) || kind < 0 || kind > static_cast<int>(FileType::APK)) {
            Log::Warning("refused an entry of a file list: {}", entry);
            continue;
        }
        // Any flag text other than "0" counts as true. If a name occurs twice, the later entry
        // replaces the earlier one's values.
        list[fields[0]] = {ToLower(fields[1]), fields[2] != "0", static_cast<FileType>(kind),
                           fields[4] != "0",   fields[5] != "0", fields[6] != "0"};
    }
    return list;
}

std::optional<ResourceList> FileOperation::FileToDictionary(const std::string& strFile, bool bEncrypt) {
    std::optional<std::string> text = Files::Read(strFile);
    // An unreadable file skips decryption and gives nothing, whereas a readable text without valid
    // entries gives an empty list.
    if (text && bEncrypt) text = DataProtect::DecryptTextStr(*text);
    return text ? std::optional(StringToDictionary(*text)) : std::nullopt;
}

std::optional<ResourceList> FileOperation::BytesToDictionary(std::string_view bytes) {
    // Empty input means no list here, so the empty text that DictionaryToBytes makes of an empty
    // list does not come back as a list.
    return bytes.empty() ? std::nullopt : std::optional(StringToDictionary(bytes));
}

std::string FileOperation::DictionaryToBytes(const ResourceList& list) {
    std::string text;
    for (const auto& [name, file] : list) {
        // The flags need {:d}: a bool would otherwise be written as "false", which the parser
        // takes for true because it is not "0". A name must hold neither a space nor '&', since
        // these separate fields and entries.
        text += fmt::format("&{} {} {:d} {} {:d} {:d} {:d}", name, file.strFileMD5Content, file.bForceUpdate,
                            static_cast<int>(file.emType), file.bLocal, file.bText, file.bNewAdd);
    }
    return text;
}

OrderedMap<std::string, std::string> FileOperation::StringToName_MD5Dic(std::string_view strContent) {
    Log::Info("strContent : {}", strContent);
    OrderedMap<std::string, std::string> digests;
    for (const auto& [name, file] : StringToDictionary(strContent)) digests[name] = file.strFileMD5Content;
    return digests;
}

std::optional<std::string> FileOperation::GetFileMD5Content(const std::string& strFile) {
    const std::optional<std::string> bytes = Files::Read(strFile);
    return bytes ? std::optional(Md5Hex(*bytes)) : std::nullopt;
}

void CompareListFile::Compare(std::string_view strAll, std::string_view strLocal, bool bPacket) {
    // Cleared before the check for an empty list, so that a refused call leaves no results of an
    // earlier one.
    m_ListDownFiles.clear();
    m_ListExistFiles.clear();
    if (strAll.empty()) return Log::Warning("CheckListFiles Compare   strAll is Error !!!");

    const ResourceList local = FileOperation::StringToDictionary(strLocal);
    for (const auto& [name, file] : FileOperation::StringToDictionary(strAll)) {
        const stFileName* own = local.Find(name);
        // Both digests were put in lower case by the parser, so their case does not matter. They
        // are compared list against list; on the device only the file's presence is checked.
        if (own && own->strFileMD5Content == file.strFileMD5Content &&
            Files::Exists(FilePath::GetFileURL(EFileVersion::Local, file.emType, name, true))) {
            m_ListExistFiles.push_back(name);
        } else if (FuncCompare(file)) {
            // A file that is missing or changed but not wanted by FuncCompare lands in neither
            // result, and names found only in the local list are ignored.
            m_ListDownFiles.push_back(GetDownFile(bPacket, name, file));
        }
    }
}

PS0002DownFile CompareListFile::GetDownFile(bool bFromPacket, const std::string& strName,
                                            const stFileName& stFile) {
    const EFileVersion source = bFromPacket ? EFileVersion::Packet : EFileVersion::Web;
    // The size stays 0, because the lists carry none.
    return {.name = strName,
            .url = FilePath::GetFileURL(source, stFile.emType, strName, false),
            .md5 = stFile.strFileMD5Content,
            .fileType = stFile.emType};
}

std::vector<PS0002DownFile> CheckListFiles::CreateFileList_FromPacket(std::string_view strPacket,
                                                                      std::string_view strLocal) {
    CompareListFile comparison;
    // std::function accepts a pointer to a data member and returns that member's value, so only
    // entries with bLocal set are wanted.
    comparison.FuncCompare = &stFileName::bLocal;
    comparison.Compare(strPacket, strLocal, true);
    return comparison.m_ListDownFiles;
}

void PS0002DownFile::Read(const JSONObject& json) {
    url = json["url"].str();
    // The name is derived from the address, so url has to be read first.
    name = _GetFileName(url);
    md5 = json["md5"].str();
    size = json["size"].i();
    fileType = FileType::FishPatches;
}

std::string PS0002DownFile::_GetFileName(const std::string& url) {
    const size_t slash = url.rfind('/');
    // An address that ends in '/' gives an empty name, as substr may start right at the end.
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace nv
