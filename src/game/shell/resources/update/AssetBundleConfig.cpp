/*
 * Builds the addresses of resource files from a source, a kind and a file name. GetFileURL appends
 * the name to the folder that GetFileURLPath picks by source. On the device and in the package
 * each kind has a folder of its own, while the web address is the same for every kind.
 */
#include "game/shell/resources/update/AssetBundleConfig.h"

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/io/Files.h"
#include "game/shell/resources/TSinglePath.h"

namespace nv {

// This text is the folder's name and, for the lists and the finish flag, the file's name as well.
// A change in what EnumName gives for a kind therefore moves its files.
std::string AssetBundleConfig::GetFileName(FileType emType) {
    return std::string(EnumName(emType));
}

std::string AssetBundleConfig::GetFilePath(FileType emType) {
    return GetFileName(emType) + "/";
}

std::string AssetBundleConfig::GetLocalFilePath(FileType emType, bool bTemp) {
    return Files::DataDirectory().string() + (bTemp ? "/Temp/" : "/") + GetFilePath(emType);
}

std::string AssetBundleConfig::_GetDefFilePath(FileType emType) {
    return TSinglePath::PathURL + TSinglePath::Streaming() + "/" + GetFilePath(emType);
}

std::string AssetBundleConfig::GetWebFilePath(FileType) {
    return StrWebUrl;
}

std::string AssetBundleConfig::GetServiceFileName(std::string_view sysVersion) {
    return fmt::format("resources-{}.zip", sysVersion);
}

std::string FilePath::GetFileURLPath(EFileVersion eFileVersion, FileType eType, bool bAbsolute) {
    switch (eFileVersion) {
        case EFileVersion::Local:
            return std::string(bAbsolute ? "" : kLocalScheme) +
                   AssetBundleConfig::GetLocalFilePath(eType, false);
        case EFileVersion::Packet: return AssetBundleConfig::_GetDefFilePath(eType);
        case EFileVersion::Web: return AssetBundleConfig::GetWebFilePath(eType);
    }
    // Reached only by a value outside the enumerators; GetFileURL then returns the bare file name.
    return "";
}

std::string FilePath::GetFileURL(EFileVersion eFileVersion, FileType eType, std::string_view strName,
                                 bool bAbsolute) {
    return GetFileURLPath(eFileVersion, eType, bAbsolute).append(strName);
}

}  // namespace nv
