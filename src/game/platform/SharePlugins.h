#pragma once

namespace nv {

// What the next answer of an outside account's login is for.
enum class ThirdUserTodo { Null, Bind, Sync };

// The logins with outside accounts, through the phone's sharing bridge.
class SharePlugins {
public:
    static inline ThirdUserTodo Todo = ThirdUserTodo::Null;
};

}  // namespace nv
