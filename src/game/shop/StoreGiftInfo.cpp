#include "game/shop/StoreGiftInfo.h"

#include "game/activities/GameEntryTime.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/NetReceiver.h"

namespace nv {

bool StoreGiftInfo::IsInTime(std::string_view startTime, std::string_view endTime) {
    return NetReceiver::CompareTime(startTime, endTime, WexoUtil::StringToDate(GameEntryTime::GetTimeNow()));
}

}  // namespace nv
