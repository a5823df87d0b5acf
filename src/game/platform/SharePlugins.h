#pragma once

#include <optional>

#include "game/net/ThirdUser.h"

namespace nv {

// What the next answer of an outside account's login is for.
enum class ThirdUserTodo { Null, Bind, Sync };

// The logins with outside accounts, through the phone's sharing bridge.
class SharePlugins {
public:
    static inline ThirdUserTodo Todo = ThirdUserTodo::Null;
    // The account of the last login. Nothing logs in here, so it stays empty.
    static inline std::optional<nv::ThirdUser> ThirdUser;
};

}  // namespace nv
