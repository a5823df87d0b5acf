/*
 * Looks a switch up by name in the list kept by UserInfo, where the first matching entry decides.
 */
#include "game/activities/AutumnActivityData.h"

#include "game/player/UserInfo.h"

namespace nv {

bool AutumnActivityData::AO(std::string_view button) {
    for (const UserInfo::ListAutumnActive& entry : UserInfo::Instance().m_ListAutumnAc) {
        if (entry.name == button) return entry.button;
    }
    return false;
}

}  // namespace nv
