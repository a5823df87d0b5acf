#pragma once

#include <string>

namespace nv {

// The phone numbers that an SMS check verified, for the cloud-save client to bind or to sync.
struct PhonePlugin {
    static inline std::string m_PhoneNumToServer;
    static inline std::string m_SyncServerPhoneNum;
};

}  // namespace nv
