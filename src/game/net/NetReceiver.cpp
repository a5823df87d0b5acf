/*
 * Passes server replies on to the game. Notices go into the player's scroll list and then to the
 * banner that shows them, and another reply goes out as an event named by its strTransCode. The
 * list is refilled before the banner is touched, since whether a resting banner starts depends on
 * what the list then holds.
 */
#include "game/net/NetReceiver.h"

#include "game/fishing/InGameStateCtrl.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/GoUtil.h"
#include "game/net/NoticeRecords.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/social/GoNoticeHttp.h"

namespace nv {
namespace {

bool IsFightingAFish() {
    return UISceneManager::IsInGame() && InGameStateCtrl::IsFighting();
}

}  // namespace

void NetReceiver::Receive_NoticeList(const std::vector<PN0001Response>& rs) {
    UserInfo& player = UserInfo::Instance();
    player.m_strScrollNoticeList.clear();
    for (const PN0001Response& notice : rs) {
        // Notices that carry the player's own id are left out.
        if (notice.uid != GoUtil::UID()) player.m_strScrollNoticeList.push_back(notice.n);
    }

    // A banner that is playing picks up the new list by itself.
    const Ref<ViewTiny_ScrollNotice> banner = GoNoticeHttp::ScrollNotice();
    if (banner && player.m_bGetNoticeList) {
        if (rs.empty()) banner->Stop();
    } else if (banner && !player.m_strScrollNoticeList.empty()) {
        // During a fight with a fish the banner is not brought in, but it still starts playing.
        if (!IsFightingAFish()) banner->TweenIn();
        banner->Play();
    }
    ViewMask::LockCircle(false);
    NoticeListAct(false);
}

void NetReceiver::DogReceive_CDKFind(std::string_view strTransCode, const JsonValue& resp,
                                     const ErrorBeans* error) {
    EventManager::Notify(strTransCode, error ? EventArgs(false, *error) : EventArgs(true, resp));
}

bool NetReceiver::CompareTime(std::string_view start_game, std::string_view end_time, DateTime timer) {
    return WexoUtil::StringToDate(start_game) < timer && timer < WexoUtil::StringToDate(end_time);
}

}  // namespace nv
