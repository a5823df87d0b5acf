/*
 * Rebuilds the list of usable entries from the full one, keeping its order.
 */
#include "game/player/UserInfo.h"
#include "game/social/CallBoardItemData.h"

namespace nv::CallBorad_QueueAndData {

bool DealShowLevelResult(const CallBoardItemData& entry) {
    const int level = UserInfo::UserData().Level();
    // Both bounds count: a range of 5 to 10 admits levels 5 and 10.
    return level >= entry.ShowLevel_Min && level <= entry.ShowLevel_Max;
}

void CreatNewListData() {
    const DateTime now = DateTime::Now();
    CanUseBoardDatas.clear();
    for (const CallBoardItemData& entry : CallBoardDatas) {
        if (DealShowLevelResult(entry) && now > entry.startTime && now < entry.endTime)
            CanUseBoardDatas.push_back(entry);
    }
}

}  // namespace nv::CallBorad_QueueAndData
