/*
 * Fills a download's description from JSON; the file type is fixed here, not read.
 */
#include "game/net/socket/SocketRecords.h"

namespace nv {

void PS0002DownFile::Read(const JSONObject& json) {
    url = json["url"].str();
    name = _GetFileName(url);
    md5 = json["md5"].str();
    size = json["size"].i();
    fileType = FileType::FishPatches;
}

std::string PS0002DownFile::_GetFileName(const std::string& url) {
    // "a/b/p.zip" gives "p.zip"; a text without a slash is its own name.
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace nv
