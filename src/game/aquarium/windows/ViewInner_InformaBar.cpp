/*
 * Show fills in what stays fixed about a fish, then SetMaxGrowthData sets its worth, growth and
 * remaining time, and runs again on each update to keep them current. The slot in m_nId is the
 * only state kept, and the fish is looked up through it in the tank being viewed. Both buttons
 * hand that slot to a dialog and then shut the drawer.
 */
#include "game/aquarium/windows/ViewInner_InformaBar.h"

#include "game/activities/TimedEvents.h"
#include "game/aquarium/FishingAquarium.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/ViewedTank.h"
#include "game/aquarium/windows/AquaWindows.h"
#include "game/aquarium/windows/ViewInner_InAqua.h"
#include "game/aquarium/windows/ViewTiny_MoveToOther.h"
#include "game/aquarium/windows/ViewTiny_SaleFish.h"
#include "game/foundation/WexoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;

}  // namespace

NV_COMPONENT(ViewInner_InformaBar);

void ViewInner_InformaBar::OnCreate() {
    IViewInner::OnCreate();
    SaleClick->onClick.Set(this, [this] {
        DD::Old("水族箱--点击出售按钮");
        // The slot is handed over first, because closing the drawer destroys this bar.
        SingleView<ViewTiny_SaleFish>::Instance()->Show(m_nId);
        ViewInner_InAqua::Instance->CloseButtonClick();
    });
    MoveToClick->onClick.Set(this, [this] {
        DD::Old("水族箱--点击转移按钮");
        SingleView<ViewTiny_MoveToOther>::Instance()->Show(m_nId);
        ViewInner_InAqua::Instance->CloseButtonClick();
    });
}

void ViewInner_InformaBar::Show(int slot) {
    m_nId = slot;
    const FishingAquaFish& fish = *ViewedTank::Fish().at(slot);
    const std::string placeKey = fish.m_strWordMapID + "_Name";
    AquaWindows::ShowFishName(*nameLabel, fish);
    // A place without a translated name gets an empty label.
    placeLabel->SetText(LocalizationFish::IsExists(placeKey) ? LocalizationFish::Get(placeKey) : "");
    dateLabel->SetText(WexoUtil::SafeDate8Seprate(WexoUtil::SafeDateParse(fish.m_strFishMoveDate)));
    weightLabel->SetText(LocalizationFish::GetFishWeight(fish.m_fFishWeight, true));
    goldDouble->SetActive(TimedEvents::IsGoldDouble);
    SetMaxGrowthData();
    ViewEffectCtrl::Show_TinyA2(this);
}

void ViewInner_InformaBar::SetMaxGrowthData() {
    const UserAquaData& holdings = UserInfo::AquaData();
    const auto grown = holdings.GetTotalMoney(ViewedTank::Id(), m_nId);
    // With no grown worth to compare against, the labels keep what they showed before.
    if (!grown) return;

    const UserAquaData::FishMoney now = ViewedTank::Worth(m_nId);
    AquaWindows::ShowAmount(*m_worth, now.isCash, now.money);
    AquaWindows::ShowAmount(*m_grownWorth, grown->isCash, grown->money);
    // Progress is a percentage and the bar takes a fraction: 40 becomes 0.4.
    m_growth->SetValue(now.progress / 100.f);

    const UserAquaData::TimeLeft left = *holdings.GetCurTimeLeft(ViewedTank::Id(), m_nId);
    // A fish is grown once its progress equals that of the grown worth. Otherwise a negative time
    // leaves the label unchanged.
    if (now.progress == grown->progress) {
        timeLabel->SetText(LocalizationFish::Get("_HaveGrowUp"));
    } else if (left.minutes >= 0) {
        timeLabel->SetText(TimeLeftText(left.minutes, left.seconds));
    }
}

std::string ViewInner_InformaBar::TimeLeftText(int minutes, int seconds) {
    std::string text =
        LocalizationFish::Get("*FishRemainTime", minutes / kMinutesPerDay,
                              minutes % kMinutesPerDay / kMinutesPerHour, minutes % kMinutesPerHour, seconds);
    // Each unit larger than the whole time cuts the text up to its first space, so the translated
    // pattern must run from days to seconds with one space between parts. 125 minutes is under a
    // day but not under an hour: only the days go, leaving 2 hours, 5 minutes and the seconds.
    // Zeros further in stay, as in exactly one day.
    for (const int unit : {kMinutesPerDay, kMinutesPerHour, 1}) {
        if (minutes < unit) text.erase(0, text.find(' ') + 1);
    }
    return text;
}

}  // namespace nv
