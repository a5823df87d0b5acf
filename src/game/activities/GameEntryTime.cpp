#include "game/activities/GameEntryTime.h"

#include "engine/core/Log.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"

namespace nv {

NV_COMPONENT(GameEntryTime);

namespace {

// A server that does not say whether the gift's moment has come is asked again after a while.
constexpr double kAskAgainSeconds = 5;

}  // namespace

void GameEntryTime::SetNowTime(std::string time) {
    m_strNowTime = std::move(time);
    s_receivedAt = Time::RealExact();
    s_receivedOn = DateTime::Now();
}

std::optional<DateTime> GameEntryTime::ServerNow() {
    if (!IsGetNowTime()) return std::nullopt;
    return WexoUtil::StringToDate(m_strNowTime).AddSeconds((DateTime::Now() - s_receivedOn).TotalSeconds());
}

std::string GameEntryTime::GetTimeNow() {
    if (!IsGetNowTime()) return {};
    return WexoUtil::StringToDate(m_strNowTime).AddSeconds(Time::RealExact() - s_receivedAt).ToString();
}

void GameEntryTime::OnUpdate() {
    FollowTheRechargeGift();
    std::string& clock = UserInfo::Instance().m_strGameTime;
    if (clock.empty()) return;
    timer -= Time::RealDelta();
    if (timer >= 0) return;
    // What the frame took beyond the second counts toward the next, so that the clock keeps time.
    clock = WexoUtil::StringToDate(clock).AddSeconds(1).ToString();
    timer += 1;
}

// As the wheel's free turn comes at midnight: once the clock has passed the moment, the server is asked for
// its time, and the gift opens or closes when that has passed it too (or by the clock, when it does not
// answer); a server that still tells the time before it is asked again a few seconds later.
void GameEntryTime::FollowTheRechargeGift() {
    const UserInfo& user = UserInfo::Instance();
    const std::optional<DateTime> now = ServerNow();
    if (!user.IsFullGiftHeard || !user.m_FullGift || !now) return;
    if (user.FullGiftRunsAt(*now) == user.IsFullGiftActivity) return;
    if (m_askingAtTheGiftsEdge || !Time::HasReachedReal(m_nextAskAtTheGiftsEdge)) return;
    m_askingAtTheGiftsEdge = true;
    GoUtil::TryServerTime(Bind(this, [this](const std::string& told) {
        m_askingAtTheGiftsEdge = false;
        m_nextAskAtTheGiftsEdge = Time::RealExact() + kAskAgainSeconds;
        if (DateTime::Parse(told)) SetNowTime(told);
        UserInfo& player = UserInfo::Instance();
        const std::optional<DateTime> heard = ServerNow();
        if (!player.IsFullGiftHeard || !heard) return;
        if (const bool runs = player.FullGiftRunsAt(*heard); runs != player.IsFullGiftActivity) {
            Log::Info("the recharge gift {} at {}", runs ? "opens" : "closes", heard->ToString());
            player.OpenFullGift(runs);
        }
    }));
}

}  // namespace nv
