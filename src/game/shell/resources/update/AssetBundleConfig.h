// Where each kind of resource file lies: on the device, in the package and on the resource server.
// This folder holds the parts of an update pipeline that nothing starts at present.
#pragma once

#include <string>
#include <string_view>

namespace nv {

enum class FileType { FishPatches, FishTexture, FileList, FileListMD5, IsFileDownFinish, APK };
enum class EFileVersion { Local, Packet, Web };

// Every path ends with a slash.
namespace AssetBundleConfig {

inline std::string StrWebUrl = "http://localhost/resources/1/vorlu/";
inline constexpr const char* StrBundleSuffix = ".txt";  // a bundle of one text is that text's file
inline constexpr const char* StrFileSuffix = ".txt";

std::string GetFileName(FileType emType);
std::string GetFilePath(FileType emType);
std::string GetLocalFilePath(FileType emType, bool bTemp);
std::string _GetDefFilePath(FileType emType);
std::string GetWebFilePath(FileType emType);
std::string GetServiceFileName(std::string_view sysVersion);

}  // namespace AssetBundleConfig

namespace FilePath {

inline constexpr std::string_view kLocalScheme = "file:///";  // left out of an absolute path

std::string GetFileURLPath(EFileVersion eFileVersion, FileType eType, bool bAbsolute);
std::string GetFileURL(EFileVersion eFileVersion, FileType eType, std::string_view strName, bool bAbsolute);

}  // namespace FilePath

}  // namespace nv
