#pragma once

#include <string>
#include <string_view>

namespace nv {

// The payment plugin of the Qihoo store: what the rest of the game reaches of it.
class AndroidPaymentQiHooPlugin {
public:
    // Sends the player's role (id, name, level, jewels) to the store, for the event named. Only the Qihoo
    // build has a plugin to send it.
    static void UploadInfo(std::string_view event);

    static constexpr std::string_view Enter_Server = "enterServer";
    static constexpr std::string_view Create_Role = "createRole";
    static constexpr std::string_view Level_Up = "levelUp";
    static constexpr std::string_view Exit_Server = "exitServer";

    static constexpr int Login_Success = 0, Pay_Success = 0, Exit_Confirm = 0;
    static constexpr int Login_Failed = 1, Pay_Failed = 1, Exit_Cancel = 1;
    static constexpr int Pay_Cancel = -1;
    static constexpr int Paying = -2;
    static constexpr int Qihoo_User_Info_Invalid = -3;
    static constexpr int QT_Invalid = 4009911;  // the login must be renewed
    static constexpr int Access_Token_Invalid = 4010201;

    static inline std::string QihooToken;  // only a successful login's
};

}  // namespace nv
