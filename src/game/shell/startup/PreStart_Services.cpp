// The boot object's reminders, and the notifications that it leaves with the phone during a pause.

#include "engine/core/Log.h"
#include "game/aquarium/UserAquaData.h"
#include "game/devtools/DebugSwitch.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/platform/JGPlugin.h"
#include "game/player/UserInfo.h"
#include "game/rewards/DailyVitReward.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shop/ActivityInfo.h"
#include "game/shop/windows/ViewTiny_BuyGod.h"
#include "game/shop/windows/ViewTiny_NotEnoughJewel.h"
#include "game/tutorial/windows/ViewTiny_CommonMask.h"

namespace nv {
namespace {

constexpr int kSecondsPerEnergy = 180;

struct Notification {
    int id;
    std::string_view text;

    // The text is itself the key for LocalizationFish, so the language set at the moment of the
    // pause decides what the phone shows later.
    void SendIn(int seconds) const {
        JGPlugin::SendLocalNotification(LocalizationFish::Get(text), "Nuvifin", seconds, id);
    }
};

constexpr Notification kEnergyFull{1, "您的体力已充满啦 又可以出去钓鱼回来养啦 QvQ~"};
constexpr Notification kEnergyGiftDue{111, "每日领取体力的时间到啦！快来领取吧！"};
constexpr Notification kFishGrown{111111, "水族箱里的鱼已经成年啦，现在出售获得更多金币和钻石！"};

void ScheduleNotifications() {
    // Nothing is left for energy at or above the default. Otherwise the wait is the missing
    // points' full time, less the seconds that EnergySceond() gives: with 3 points missing and 50
    // from it, 3 * 180 - 50 = 490 seconds.
    const int missingEnergy = UserInfo::DefaultEnergy - UserInfo::UserData().Energy();
    if (missingEnergy > 0) {
        const int seconds = missingEnergy * kSecondsPerEnergy - UserInfo::EnergySceond();
        kEnergyFull.SendIn(seconds);
        Log::Info("剩余体力时间：{}", seconds);
    }

    kEnergyGiftDue.SendIn(static_cast<int>(DailyVitReward::CountDailyRewardLeftTime()));

    const int growingTime = static_cast<int>(UserInfo::AquaData().GetMaxFishTimeForPushNoti());
    // Zero means that there is no fish to announce.
    if (growingTime != 0) {
        Log::Info("剩余鱼的时间： {}", growingTime);
        kFishGrown.SendIn(growingTime);
    }
}

}  // namespace

// A pause can come while start-up is still reading the save. Until LoadEnd is set, neither branch
// runs, since both rest on the player's data. On return, the pending notifications are cleared,
// and the next pause works them out afresh.
void PreStart::OnAppPause(bool paused) {
    if (!UserInfo::LoadEnd) return;
    if (paused) return ScheduleNotifications();
    DailyVitReward::RefreshDailyVitReward();
    JGPlugin::ClearLocalNotifications();
}

void PreStart::WeXo_EnergyMark() {
    CommonUIReminder::ShowCommonMark("_Energy_NotEnough", "", ViewInGame_MainCtrl::ShowNotEnoughEnergy);
}

void PreStart::WeXo_JewelMark(int count, Action action) {
    if (DebugSwitch::PayLog) Log::Info("不足数量：{}", count);
    SingleView<ViewTiny_NotEnoughJewel>::Instance()->Show(count, std::move(action));
}

void PreStart::WeXo_GoldMark(Action) {
    // The shop window is fetched only when the reminder runs this callback, not when the reminder
    // appears.
    CommonUIReminder::ShowCommonMark("_Gold_NotEnough", "",
                                     [] { SingleView<ViewTiny_BuyGod>::Instance()->Show(); });
}

void PreStart::CommonMarkDestroy(bool scaleCtrl) {
    // Does nothing until the tutorial has opened a mask.
    if (commonMask) commonMask->Close(scaleCtrl);
}

Ref<ActivityInfo> PreStart::AddShopCompent() {
    // Repeated calls give the same component, which sits on the managers' node.
    return _goEvt->GetOrAddComponent<ActivityInfo>();
}

}  // namespace nv
