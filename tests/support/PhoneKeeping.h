// What the stand-in phone keeps of its own, for a game that the pilot played in a data folder: the pilot's
// phone keeps it in the folder's "phone", a folder per server and one per player in it.
#pragma once

#include <filesystem>
#include <set>
#include <vector>

#include "standin/phone/PaySheet.h"
#include "standin/server/Database.h"

namespace nv {

// The phone's folders of notices, one per server and player, as they are now.
inline std::vector<std::filesystem::path> PhoneNoticeFolders(const std::filesystem::path& data) {
    std::set<std::filesystem::path> folders;
    std::error_code failed;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "phone", failed)) {
        if (entry.path().filename().string().starts_with("pay-notices.json"))
            folders.insert(entry.path().parent_path());
    }
    return {folders.begin(), folders.end()};
}

// The name that the phone keeps the notices for the embedded server of a data folder under: its id.
inline std::string EmbeddedServerName(const std::filesystem::path& data) {
    standin::Database database(data / "server.sqlite");
    return "server " + database.Run("SELECT id FROM server_id").at(0).at("id").get<std::string>();
}

// The payment notices that the phone still owes, to any server.
inline int KeptNotices(const std::filesystem::path& data) {
    int kept = 0;
    for (const std::filesystem::path& folder : PhoneNoticeFolders(data))
        kept += standin::PayNotices(folder).Kept();
    return kept;
}

}  // namespace nv
