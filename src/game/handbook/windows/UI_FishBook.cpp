#include "game/handbook/windows/UI_FishBook.h"

#include <algorithm>

#include "game/player/UserInfo.h"

namespace nv {

int UI_FishBook::PopBookNew() {
    return static_cast<int>(
        std::ranges::count_if(UserInfo::UserData().m_listRecord, [](const FishingRecord& record) {
            return record.m_strFishID.starts_with("Fish") && !record.m_bRewardDone;
        }));
}

}  // namespace nv
