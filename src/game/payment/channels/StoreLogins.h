// What the stores that log in before paying keep for the whole run: not saved, empty at every start.
#pragma once

#include <string>

namespace nv {

struct AndroidPaymentMiPlugin {
    static inline std::string Token;  // only a successful login's
};

struct AndroidPaymentHuawei {
    static inline bool LoginOk = false;  // set by the first successful login, and never cleared
};

}  // namespace nv
