// The recharge gift of the activity reply (activityCommon.fullGift), as the game reads it: what a player pays
// while its period holds counts toward its run, which its tag names, and what is paid outside it toward none.
#pragma once

#include <optional>

#include "engine/core/DateTime.h"

namespace nv::standin {

struct ServerConfig;

class RechargeGift {
public:
    static RechargeGift Of(const ServerConfig& config);

    // The tag of the run whose period holds `at`, as the game holds it: from its start's second through its
    // end's, by this server's calendar. Nothing when the configuration runs no recharge gift then.
    std::optional<int> TagAt(DateTime at) const;

private:
    std::optional<int> m_tag;
    DateTime m_start;
    DateTime m_end;
};

}  // namespace nv::standin
