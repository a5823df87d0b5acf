#pragma once

#include <string_view>

namespace nv {

// The payment plugin of the Qihoo store.
class AndroidPaymentQiHooPlugin {
public:
    // Sends the player's role (id, name, level, jewels) to the store, for the event named.
    static void UploadInfo(std::string_view event);

    static constexpr std::string_view Enter_Server = "enterServer";
    static constexpr std::string_view Create_Role = "createRole";
};

}  // namespace nv
