// The action bar's offers: one gift pack that suits the player, the odds gift, the free energy and the New
// Year's knots.
#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/activities/TimedEvents.h"
#include "game/activities/XinChunCommon.h"
#include "game/activities/windows/ViewTiny_ChineseKnotActivity.h"
#include "game/fishing_ui/FailAdvice.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/quests/windows/ViewX_QQQuest.h"
#include "game/rewards/DailyVitReward.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/CountBackWardsTimer.h"
#include "game/shop/windows/ViewTiny_ExperienceGift.h"
#include "game/shop/windows/ViewTiny_FailedChest.h"
#include "game/shop/windows/ViewTiny_FirstPayGift.h"
#include "game/shop/windows/ViewTiny_OddsGift.h"
#include "game/shop/windows/ViewTiny_TengLongGift.h"
#include "game/shop/windows/ViewTiny_TyrantGift.h"

namespace nv {
namespace {

constexpr GiftStatisPlace kPlace = GiftStatisPlace::InGamePress;
// Three days in minutes, 4320, the unit that CountBackWards is given.
constexpr int kExperienceOfferMinutes = 3 * 24 * 60;
constexpr int kDailyQuestLevel = 6;

// A challenge's fish would swim over the gift's window.
void HideFishUntil(Action& onClose) {
    // Outside a challenge the window's closing action is left as it was. Within one it is
    // replaced, and the fish come back only when the window runs it.
    if (!TUI_WorldSphere::sm_bChallenge) return;
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
    onClose = [] { ViewTiny_TiggerStartFishShow::FishBubbleEnable(true); };
}

void _FailedClick() {
    const auto window = SingleView<ViewTiny_FailedChest>::Instance();
    // The closing action is put in place before the window opens, so that the fish are already
    // hidden when it appears.
    HideFishUntil(window->ActOut);
    window->Open(kPlace, false);
}

void _SuperClick() {
    const auto window = SingleView<ViewTiny_TyrantGift>::Instance();
    HideFishUntil(window->actOut);
    window->Show(kPlace, true);
}

void _DailyClick() {
    const auto window = SingleView<ViewTiny_FirstPayGift>::Instance();
    HideFishUntil(window->actOut);
    window->Show(false);
}

void _ExpericeneGiftClick() {
    const auto window = SingleView<ViewTiny_ExperienceGift>::Instance();
    HideFishUntil(window->actOut);
    window->Show(kPlace, true);
}

void _TengLongGiftClick() {
    SingleView<ViewTiny_TengLongGift>::Instance()->Show(kPlace, true);
}

void _BtnOddsGiftClick() {
    SingleView<ViewTiny_OddsGift>::Instance()->In();
}

}  // namespace

void ViewInner_InGameAction::InitOffers() {
    const auto wire = [this](OnclickEnhance& button, void (*open)()) {
        button.onClick.Set(this, [open] { open(); });
    };
    wire(*m_btnFailedGift, _FailedClick);
    wire(*m_btnSuperGift, _SuperClick);
    wire(*m_btnDailyGift, _DailyClick);
    wire(*m_btnExpericeneGift, _ExpericeneGiftClick);
    wire(*m_btnTengLongGift, _TengLongGiftClick);
    wire(*m_btnOddsGift, _BtnOddsGiftClick);
    m_btnDailyVitReward->onClick.Set(this, &ViewInner_InGameAction::DailyVitRewardOnClick);
    m_btnXinChun->onClick.Set(this, &ViewInner_InGameAction::XinChunButtonClick);

    const SaveData_UserInfo& user = UserInfo::UserData();
    // A gift that has run out may still be switched on here; UpdataTime hides it at the next
    // update by comparing its end with the clock.
    m_btnOddsGift->GetNode().SetActive(user.m_oddsGift_6 && !user.m_oddsGift_Buy);
    // Once the gift has been offered the count-down starts at full size. Before that it keeps the
    // template's scale until Animtime grows it.
    if (user.m_oddsGift_6) m_Oddstime->GetNode().SetLocalScale(1);
    DailyVitRewardBtnAppearOrNot();
    InitXinChunItem();
}

// Runs at each full slide-in, so a purchase, a new level or a change of mode shows when the bar
// next comes back.
void ViewInner_InGameAction::UpdateGiftState() {
    ChooseGiftButton();
    PlaceGiftButtons();
    m_btnSuperGift->SetText(BetaMode::SDKMode == eSDKMode::C_IOS ? "_Gift_SuperBig" : "_Gift_NewHand", true);
}

// Picks at most one of four buttons; the first rule that holds wins. A first-band player who is
// refused by TengLongGiftShowCtrl and by NonePayUser, and has not bought the first gift, gets
// m_btnSuperGift. If no rule holds, all four are hidden.
void ViewInner_InGameAction::ChooseGiftButton() {
    const SaveData_UserInfo& user = UserInfo::UserData();
    const int band = FailAdvice::GetUserLevel();

    Ref<OnclickEnhance> offer;
    if (band == FailAdvice::kFirstBand && UserInfo::Instance().TengLongGiftShowCtrl(true)) {
        offer = m_btnTengLongGift;
        offer->SetText("_TengLong_Name", true);
    } else if (band == FailAdvice::kSecondBand && !user.m_bTengLongTwoGift) {
        offer = m_btnTengLongGift;
        // Both TengLong offers share one button, so the second band changes its picture as well as
        // its title.
        offer->Sprite()->SetSprite("btnGift_2");
        offer->SetText("_Gift_TengLongTwo", true);
    } else if (UserInfo::Instance().NonePayUser(true)) {
        offer = m_btnExpericeneGift;
    } else if (band == FailAdvice::kFirstBand && !user.m_GiftBuy_FristGift) {
        offer = m_btnSuperGift;
    } else if (!FailAdvice::IsFailurePackBought()) {
        offer = m_btnFailedGift;
        offer->SetText(FailAdvice::FailurePackTitle(), true);
    }

    // All four are set each time, so the button of the previous choice goes out. The test for an
    // empty offer comes first, as there would be nothing to compare with.
    for (OnclickEnhance* button :
         {&*m_btnTengLongGift, &*m_btnExpericeneGift, &*m_btnSuperGift, &*m_btnFailedGift})
        button->GetNode().SetActive(offer && button == &*offer);
    // The button may stay out over many slide-ins. Asking whether the last count-down is done
    // keeps a second one from running beside it.
    if (m_btnExpericeneGift->GetNode().IsActive() && m_experienceCountDown.IsDone())
        m_experienceCountDown = StartRoutine(ExperienceTime());
}

// The gifts move up to where quest buttons are missing.
void ViewInner_InGameAction::PlaceGiftButtons() {
    // Starts from the height that _FitPos left. The cases are tried in order: a challenge outranks
    // the Christmas event, and both outrank the level. Outside those two, level 5 gives -130.4,
    // while level 6 keeps the fitted height and also runs _QuestCtrl.
    float y = m_fPosYBtnGift;
    if (TUI_WorldSphere::sm_bChallenge) {
        y = -150;
    } else if (TUI_WorldSphere::sm_bChristmasActivities) {
        y = -74;
    } else if (UserInfo::UserData().Level() < kDailyQuestLevel) {
        y = -130.4f;
    } else {
        ViewX_QQQuest::_QuestCtrl();
    }
    m_tmGifts->SetLocalY(y);
}

// Ends by itself once the button is hidden, whether by ChooseGiftButton or by the offer running
// out in the call below. UpdateGiftState can then start a new one.
Routine ViewInner_InGameAction::ExperienceTime() {
    while (m_btnExpericeneGift->GetNode().IsActive()) {
        ShowExperienceLimitTime();
        co_await NextFrame();
    }
}

void ViewInner_InGameAction::ShowExperienceLimitTime() {
    SaveData_UserInfo& user = UserInfo::UserData();
    // Is given the label to count down on, and returns the minutes left; a negative result means
    // that the time is over.
    const int minutesLeft = CountBackWardsTimer::CountBackWards(kExperienceOfferMinutes, *m_lblExperienceTime,
                                                                user.m_strExperiencePoppingDate);
    const bool isOpen = minutesLeft >= 0 && !user.m_GiftBuy_ExperienceGift;
    // With no start date there is no offer to end, so nothing is written or saved.
    if (isOpen || user.m_strExperiencePoppingDate.empty()) return;

    // An offer that has run out is stored in the same flag as one that was bought. Clearing the
    // date makes a further call return above, so the save happens once and not in every frame.
    user.m_GiftBuy_ExperienceGift = true;
    user.m_strExperiencePoppingDate.clear();
    UserInfo::SaveNow();
    m_btnExpericeneGift->GetNode().SetActive(false);
}

void ViewInner_InGameAction::UpdataTime() {
    if (!m_btnOddsGift->GetNode().IsActive()) return;
    const TimeSpan left = WexoUtil::StringToDate(UserInfo::UserData().m_oddsGift_time) - DateTime::Now();
    // Exactly zero counts as over, so the label never shows a negative time. Once hidden, the
    // button is passed over by the check at the top.
    if (left <= TimeSpan()) return m_btnOddsGift->GetNode().SetActive(false);
    // With 1 hour, 5 minutes and 9 seconds left the label reads 01:05:09.
    m_Oddstime->SetText(Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds()));
}

void ViewInner_InGameAction::Animtime() {
    TweenScale(m_Oddstime->GetNode(), 1, 0.5f);
}

void ViewInner_InGameAction::DailyVitRewardBtnAppearOrNot() {
    DailyVitReward::RefreshDailyVitRewardButton(m_btnDailyVitReward->GetNode());
}

void ViewInner_InGameAction::DailyVitRewardOnClick() {
    DailyVitReward::GiveVitToPlayer(DailyVitReward::kEnergy, m_btnDailyVitReward->GetNode());
}

// Judges the event by the server's time. The answer comes through a callback, and until then, or
// if it cannot be read as a date, the button stays as it was.
void ViewInner_InGameAction::InitXinChunItem() {
    GoUtil::TryServerTime(Bind(this, [this](const std::string& answer) {
        const std::optional<DateTime> now = DateTime::Parse(answer);
        if (!now) return;
        // Both ends are left out: an answer exactly at the start or at the end counts as off.
        const bool isOn =
            *now > TimedEvents::ChineseKnot.startTime && *now < TimedEvents::ChineseKnot.endTime;
        m_btnXinChun->GetNode().SetActive(isOn);
        if (isOn) RefreshKnotIcon();
    }));
}

void ViewInner_InGameAction::RefreshKnotIcon() {
    m_GOXinChunHongDian->SetActive(XinChunCommon::KnotGetActivityShow());
}

void ViewInner_InGameAction::XinChunButtonClick() {
    const auto window = SingleView<ViewTiny_ChineseKnotActivity>::Instance();
    // InitXinChunItem sets the dot only when the server answers, so it is worked out again as the
    // window closes.
    window->m_ActClose = Bind(this, &ViewInner_InGameAction::RefreshKnotIcon);
    window->In();
}

}  // namespace nv
