/*
 * Decides which timed-event buttons and badges the home menu shows, from the events' start and end
 * times, the current time held by NetReceiver and the player's save. BtnLuckyWheelRegist and
 * SignJewelsa set the buttons and the events' m_bShowInActivity flags. InitActivityNew then turns
 * those flags and the New Year red dot into marks on the activity button and the folding toggle.
 * The marks are registered by _SignMark_New, which BtnLuckyWheelRegist calls first.
 */
#include <algorithm>
#include <array>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Sprite.h"
#include "game/activities/TimedEvents.h"
#include "game/activities/XinChunCommon.h"
#include "game/activities/windows/ViewTiny_Energy.h"
#include "game/activities/windows/ViewTiny_FireWorkActicity.h"
#include "game/activities/windows/ViewTiny_XinChunActivity.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/NetReceiver.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"
#include "game/rewards/DailyVitReward.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/home/UI_HouseMenu.h"

namespace nv {
namespace {

constexpr int kLongSignDays = 30;
constexpr int kShortSignDays = 7;

// Both ends are excluded: at the exact start or end time the event does not count as running.
bool IsRunning(const TimedEvent& event) {
    return event.startTime < NetReceiver::m_CurrTime && NetReceiver::m_CurrTime < event.endTime;
}

// Compares calendar days, not hours: something saved at 23:50 is before today at 00:05, while
// something saved at 00:05 is not at 23:50 that day.
bool IsBeforeToday(const std::string& date) {
    return WexoUtil::StringToDate(date).Date() < NetReceiver::m_CurrTime.Date();
}

bool IsAnyEventUnseen() {
    using namespace TimedEvents;
    // The New Year event is not in this list because InitActivityNew tests its red dot separately.
    const std::array events{&FortuneWheel, &SignJewel, &BuyBag, &SignJewel7, &GoldDouble, &Energy};
    return std::ranges::any_of(events, &TimedEvent::m_bShowInActivity);
}

}  // namespace

// It only hides: a finished sign-in loses its button even while its event runs, and the grid then
// closes the gap.
void UI_HouseMenu::OnStart() {
    const SaveData_UserInfo& data = UserInfo::UserData();
    if (data.m_iSignKeeypDay >= kLongSignDays) m_signjewel->GetNode().SetActive(false);
    if (data.m_iSignKeeypDay7 >= kShortSignDays) m_signjewel7->GetNode().SetActive(false);
    m_entries->RepositionLater();
}

void UI_HouseMenu::BtnLuckyWheelRegist() {
    m_btnLuckyWheel->GetNode().SetActive(false);  // the wheel is reached through the list of events
    btnC->GetNode().SetActive(IsRunning(TimedEvents::BuyBag));
    btn_goldDouble->GetNode().SetActive(IsRunning(TimedEvents::GoldDouble));
    btn_Energy->GetNode().SetActive(IsRunning(TimedEvents::Energy));
    ShowNewYearButton();

    if (IsRunning(TimedEvents::GoldDouble)) TimedEvents::IsGoldDouble = true;
    if (IsRunning(TimedEvents::Energy)) {
        // A startus of 1 sets only IsEnergy, 2 sets only IsEnergySS, and any other value sets
        // both.
        ViewTiny_Energy::IsEnergy = TimedEvents::Energy.startus != 2;
        ViewTiny_Energy::IsEnergySS = TimedEvents::Energy.startus != 1;
    }

    const SaveData_UserInfo& data = UserInfo::UserData();
    new_zp->SetActive(IsBeforeToday(data.m_LastSavedFortuneWheelFreeTurnDate));
    sj30->SetActive(IsBeforeToday(data.m_strLastSignDate));
    // Copied, not worked out again, because both sign-ins save the same last day.
    sj7->SetActive(sj30->IsActive());
    TimedEvents::SignJewel.m_bShowInActivity = sj30->IsActive();

    // Registration comes before InitActivityNew, which shows or clears these marks by their type.
    _SignMark_New();
    InitActivityNew();
}

void UI_HouseMenu::SignJewelsa() {
    SaveData_UserInfo& data = UserInfo::UserData();
    const DateTime lastSign = WexoUtil::StringToDate(data.m_strLastSignDate);

    TimedEvent& longSign = TimedEvents::SignJewel;
    const bool longSignIsOpen = IsRunning(longSign) && data.m_iSignKeeypDay < kLongSignDays;
    m_signjewel->GetNode().SetActive(longSignIsOpen);
    // The flag is only raised here, never lowered; BtnLuckyWheelRegist is what sets it either way.
    if (longSignIsOpen) longSign.m_bShowInActivity = true;
    // This compares days, where the seven-day test below compares times. If both events start at
    // noon on the 10th and the last sign-in was at 8:00 that day, this count stays and the
    // seven-day count returns to 0.
    if (longSign.startTime.Date() > lastSign.Date()) data.m_iSignKeeypDay = 0;

    TimedEvent& shortSign = TimedEvents::SignJewel7;
    const bool shortSignIsDone = data.m_iSignKeeypDay7 >= kShortSignDays;
    m_signjewel7->GetNode().SetActive(IsRunning(shortSign) && !shortSignIsDone);
    // With all seven days signed the button is gone, so the flag must go too, or it would keep the
    // marks lit with nothing left to collect.
    if (IsRunning(shortSign) && shortSignIsDone) shortSign.m_bShowInActivity = false;
    // By the hour too: a sign-in on the event's first day is its day one.
    if (shortSign.startTime > lastSign) data.m_iSignKeeypDay7 = 0;
}

void UI_HouseMenu::DailyVitRewardBtnAppearOrNot() {
    DailyVitReward::RefreshDailyVitRewardButton(m_btnDailyVitReward->GetNode());
    m_entries->RepositionLater();
}

void UI_HouseMenu::DailyVitRewardOnClick() {
    DailyVitReward::GiveVitToPlayer(DailyVitReward::kEnergy, m_btnDailyVitReward->GetNode());
    // The claim is handed the button's node and may change it, so the grid is laid out again
    // afterwards.
    m_entries->RepositionLater();
}

// Fireworks that the player holds keep the button after the event, so that they are never without a use.
void UI_HouseMenu::ShowNewYearButton() {
    m_BtnXinChun->GetNode().SetActive(IsRunning(TimedEvents::ChineseKnot) ||
                                      UserInfo::UserData().m_CountFireWork > 0);
    // Must follow SetActive, since the red dot is worked out from whether the button is active.
    InitXinChunIcon();
    m_entries->RepositionLater();
}

void UI_HouseMenu::OpenNewYear() {
    if (IsRunning(TimedEvents::ChineseKnot)) return SingleView<ViewTiny_XinChunActivity>::Instance()->Show();
    const Ref<ViewTiny_FireWorkActicity> fireworks = SingleView<ViewTiny_FireWorkActicity>::Instance();
    fireworks->Show();
    // Fireworks may have been used up in the window. If the count fell from 1 to 0 after the
    // event, closing it takes the button away and then brings the marks up to date.
    fireworks->m_ActClose = Bind(this, [this] {
        ShowNewYearButton();
        InitActivityNew();
    });
}

void UI_HouseMenu::InitXinChunIcon() {
    m_GOXinChunHongDian->SetActive(
        XinChunCommon::GiveXinChunShowActivity(m_BtnXinChun->GetNode().IsActive()));
}

void UI_HouseMenu::InitActivityNew() {
    // Refreshed first because the test below reads the red dot.
    InitXinChunIcon();
    const Ref<MarkMgr> marks = MarkMgr::Instance();
    if (IsAnyEventUnseen() || m_GOXinChunHongDian->IsActive()) {
        marks->ShowMarkNew_Yes(NumMarkType::NewActivityList);
        marks->ShowMarkNew_Yes(NumMarkType::NewMenu);
        return;
    }

    // The toggle also speaks for a badge on the achievements, which it may be hiding.
    const bool achievementWaits = m_btnAchv->GetNode().GetComponentsInChildren<Sprite>().size() > 1;
    // More than one sprite under the achievements button means that something besides its own
    // picture is there, which is taken as a badge.
    m_twAlNew->SetActive(achievementWaits);
    // Leaving here keeps both marks as they were, so the toggle's is not cleared while an
    // achievement waits.
    if (achievementWaits) return;
    marks->ShowMarkNew_No(NumMarkType::NewActivityList);
    marks->ShowMarkNew_No(NumMarkType::NewMenu);
}

// Ties each kind of mark to the button that carries it, so other code can show or clear a mark by
// its type alone. NewMenu sits on the toggle, which stays in view when the folding buttons are
// hidden. Activity is registered without a button.
void UI_HouseMenu::_SignMark_New() {
    const MarkAttr_New records[] = {
        {NumMarkType::NewMenu, m_btnCtrlBottom->GetNode(), {34, 34, 0}},
        {NumMarkType::NewActivityList, m_btnActivity->GetNode(), {35, 35, 0}},
        {NumMarkType::Achievement, m_btnAchv->GetNode(), {35, 35, 0}},
        {NumMarkType::Aquarium, m_btnAqua->GetNode(), {35, 35, 0}},
        {NumMarkType::HandBook, m_btnBook->GetNode(), {35, 35, 0}},
        {NumMarkType::TreasureChest, m_btnChest->GetNode(), {35, 35, 0}, "MarkKey"},
        {NumMarkType::Challenge, m_btnChallenge->GetNode(), {21, 27, 0}},
        {NumMarkType::Sign, m_btnSign->GetNode(), {35, 35, 0}},
        {NumMarkType::Activity},
    };
    for (const MarkAttr_New& record : records) MarkMgr::Instance()->SignMarkNew(record);
}

}  // namespace nv
