#include "game/activities/GameEntryTime.h"

#include "game/foundation/WexoUtil.h"
#include "game/player/UserInfo.h"

namespace nv {

NV_COMPONENT(GameEntryTime);

void GameEntryTime::SetNowTime(std::string time) {
    m_strNowTime = std::move(time);
    s_receivedAt = Time::RealExact();
}

std::string GameEntryTime::GetTimeNow() {
    if (!IsGetNowTime()) return {};
    return WexoUtil::StringToDate(m_strNowTime).AddSeconds(Time::RealExact() - s_receivedAt).ToString();
}

void GameEntryTime::OnUpdate() {
    std::string& clock = UserInfo::Instance().m_strGameTime;
    if (clock.empty()) return;
    timer -= Time::RealDelta();
    if (timer >= 0) return;
    // What the frame took beyond the second counts toward the next, so that the clock keeps time.
    clock = WexoUtil::StringToDate(clock).AddSeconds(1).ToString();
    timer += 1;
}

}  // namespace nv
