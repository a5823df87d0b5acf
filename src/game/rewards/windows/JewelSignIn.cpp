/*
 * Runs two sign-in calendars that pay jewels once per server day. The shared base fills the cells
 * from the rows and the kept-day count that each calendar supplies, asks for the server's time and
 * derives from it whether today is still open. Signing pays the due cell, raises the count, stores
 * the day and saves. Both calendars share the day of the last sign-in and the flag
 * UserInfo::IsCheckSign, while each has its own count in the save. Until the server has answered,
 * no cell takes a click.
 */
#include "game/rewards/windows/JewelSignIn.h"

#include <algorithm>

#include "engine/render/Animation.h"
#include "engine/render/Texture.h"
#include "game/activities/TimedEvents.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/HttpBorad.h"

namespace nv {
namespace {

constexpr const char* kDefaultBg = "Texture/defautldailyloginbg";
const NeededPictures kDefaultPicture({kDefaultBg}, "the sign-in's backdrop where the server gives none");
constexpr const char* kStampClip = "stamp";
constexpr float kStampSeconds = 0.62f;

// The zero date-time, or the default date of a text that did not parse: no server day is known.
bool IsNoTime(DateTime time) {
    return time == DateTime() || time.Date() == WexoUtil::DefaultDate().Date();
}

void SignBadge(bool raised) {
    if (const Ref<MarkMgr> marks = MarkMgr::Instance()) {
        raised ? marks->SetAlive_NumMarkUp(NumMarkType::Sign)
               : marks->SetAlive_NumMarkDown(NumMarkType::Sign);
    }
}

}  // namespace

NV_COMPONENT(ViewTiny_signJewel);
NV_COMPONENT(ViewTiny_SignJewel7);

// ---- Shared

void JewelSignIn::OnCreate() {
    IView_Tiny::OnCreate();
    m_signjewel->SetText(Header());
    bDestroyOnClose = true;

    const std::vector<std::pair<int, int>> rows = Rows();
    const int kept = KeptDays();
    m_arrData.clear();
    for (int i = 0; i < Of().cells && i < static_cast<int>(rows.size()); ++i) {
        // The icon field holds the day's number and count its jewels. Rows beyond Of().cells are
        // dropped.
        m_arrData.push_back({.complete = false, .icon = rows[i].first, .count = rows[i].second});
    }
    for (int i = 0; i < static_cast<int>(m_arrData.size()) && i < m_arrSignItem.Count(); ++i) {
        m_arrSignItem[i]->Find<Label>("title")->SetText("[b]" +
                                                        LocalizationFish::Get("_SignDat", m_arrData[i].icon));
        // Strictly below leaves out the last kept day; SetDaily adds it by its own test. With 3
        // kept days, days 1 and 2 are complete here and day 3 is marked there.
        m_arrData[i].complete = m_arrData[i].icon < kept;
        SetDaily(i);
    }
    m_today = kept;

    if (UserInfo::IsCheckSign) {
        m_tmLight->SetActive(false);
        SetBtnState(BtnJewelState::Confirm);
    } else {
        // Only the label changes; m_state keeps its value until RefreshSignData sets both.
        btnLabel->SetKey("_Confirm");  // until the server's day is known
    }
    // The cells get their clicks only in the reply, so none can sign before the day is known.
    // RefreshSignData goes first, as the light and the clicks read the flag it sets.
    GetServiceTime(Bind(this, [this] {
        RefreshSignData(ServiceTime, true);
        for (int i = 0; i < static_cast<int>(m_arrData.size()) && i < m_arrSignItem.Count(); ++i) {
            OnclickEnhance::Get(*m_arrSignItem[i])->onClick.Set(this, [this, i] {
                // After a sign-in the count has grown and TodayCell points at the next day's cell,
                // which is why the flag is tested too.
                if (i == TodayCell() && !UserInfo::IsCheckSign) OnSign();
            });
        }
        RotateLight();
    }));
    InitializeBg();
    m_btnSign->onClick.Set(this, &JewelSignIn::OnSign);
    m_btnClose->onClick.Set(this, &JewelSignIn::Close);
    lvsignjewel->SetText(LocalizationFish::Get("_Sign_Level", Event().startLv));
}

void JewelSignIn::GetServiceTime(Action act) {
    GoUtil::TryServerTime(Bind(this, [this, act](const std::string& now) {
        // Without an answer the stored time stays as it was and the action does not run.
        if (now.empty()) return ShowNoNetReminder();
        ServiceTime = WexoUtil::StringToDate(now);
        act();
        // Comes after the action, which may have changed the flag from the new time.
        if (!UserInfo::IsCheckSign) SignBadge(true);
    }));
}

// True when the last sign-in is not before the start of today. Signed at 18:00 today, the
// difference is -0.75 days, so today is taken; signed at 18:00 yesterday, it is 0.25 and today is
// open.
bool JewelSignIn::JudgeLbText(DateTime nowDate, DateTime beforeDate) {
    return (nowDate - beforeDate).TotalDays() <= 0;
}

bool JewelSignIn::RefreshSignData(DateTime servicetime, bool issetui) {
    // An unknown day changes nothing: button, flag and cells stay as they were.
    if (IsNoTime(servicetime)) return false;
    const int kept = KeptDays();
    const DateTime last = WexoUtil::StringToDate(UserInfo::UserData().m_strLastSignDate);
    // Midnight matters: with the time of day left in, a sign-in an hour ago would give a positive
    // difference and open the day again.
    const DateTime today = servicetime.Date();
    bool canSign = true;
    if (JudgeLbText(today, last)) {
        SetBtnState(BtnJewelState::Confirm);
        UserInfo::IsCheckSign = true;
        canSign = false;
    } else {
        SetBtnState(BtnJewelState::Sign);
        UserInfo::IsCheckSign = false;
    }
    if (issetui) {
        for (int i = 0; i < static_cast<int>(m_arrData.size()); ++i) {
            m_arrData[i].complete = m_arrData[i].icon < kept;
            SetDaily(i);
        }
    }
    return canSign;
}

void JewelSignIn::SetBtnState(BtnJewelState state) {
    m_state = state;
    btnLabel->SetKey(state == BtnJewelState::Sign ? "_Sign_In" : "_Confirm");
}

void JewelSignIn::SetDaily(int idx) {
    // There may be more rows than cells in the window.
    if (idx >= m_arrSignItem.Count()) return;
    const DailySignJewelData& data = m_arrData[idx];
    const Ref<Node> cell = m_arrSignItem[idx];
    const bool done = data.complete || KeptDays() >= data.icon;
    cell->Find("goComplete/sprComplete")->SetActive(done);
    cell->Find<Label>("Count")->SetText(LocalizationFish::Get("_Chest_Count", data.count));
    DecorateCell(idx);
}

// Finds the cell of the day after the last kept one: with 4 kept days, the cell of day 5. Gives -1
// when no row has that day, as after the last one.
int JewelSignIn::TodayCell() const {
    const int kept = KeptDays();
    for (int i = 0; i < static_cast<int>(m_arrData.size()); ++i) {
        if (m_arrData[i].icon == kept + 1) return i;
    }
    return -1;
}

void JewelSignIn::RotateLight() {
    // Off first, so that it stays off when no cell is due.
    m_tmLight->SetActive(false);
    const int idx = TodayCell();
    if (idx >= 0 && idx < m_arrSignItem.Count()) PlaceLight(idx);
}

// The light rings the day's card from behind it, centred on it: over the card, its frame would cross the
// day's title, whose glyphs reach the card's top edge in Chinese.
void JewelSignIn::PlaceLight(int idx) {
    m_tmLight->SetParent(m_arrSignItem[idx]);
    m_tmLight->SetSiblingIndex(0);
    m_tmLight->SetLocalPosition({});
    m_tmLight->SetLocalScale(1);
    m_tmLight->SetActive(!UserInfo::IsCheckSign);
}

void JewelSignIn::OnSign() {
    const int limit = Event().startLv;
    if (UserInfo::UserData().Level() < limit) {
        return CommonUIReminder::ShowCommonMark("_Sign_LevelLow", "", {}, limit);
    }
    // Tested before the payment, which stores ServiceTime as the day of the sign-in.
    if (m_state == BtnJewelState::Sign && IsNoTime(ServiceTime)) return ShowNoNetReminder();
    // The same button serves as Confirm, so once today is signed a press just closes the window.
    if (UserInfo::IsCheckSign) return Close();
    RewardItem();
    m_tmLight->SetActive(false);
    OnSigned();
    DD::L("签到功能", "已签到第" + std::to_string(KeptDays()) + "天");
}

// Pays today's jewels, counts the day, records the server's time of it and writes the save, all at once.
void JewelSignIn::RewardItem() {
    SignBadge(false);
    // Taken before the count goes up; afterwards it would name the next day's cell.
    const int idx = TodayCell();
    if (idx >= 0) {
        const int jewels = m_arrData[idx].count;
        MsgManager::AddJewel("签到", jewels);
        GoUtil::Money(0, jewels, "SignClick");
        UmengSDK::GetVirtualMoney(jewels, VirMoneySource::signin);
    }
    // A reference into the save, so raising it changes the saved count. This happens even when no
    // cell was due and nothing was paid.
    int& kept = KeptDays();
    ++kept;
    UserInfo::UserData().m_strLastSignDate = WexoUtil::DateToStr(ServiceTime);
    UserInfo::IsCheckSign = true;
    TakeDownTheMarks();
    // With its last day signed, a calendar loses its entry at home.
    if (kept >= Of().longest && UI_HouseMenu::Instance) {
        (Of().cells == 7 ? UI_HouseMenu::Instance->m_signjewel7 : UI_HouseMenu::Instance->m_signjewel)
            ->GetNode()
            .SetActive(false);
    }
    // Comes after all the changes, so that jewels, count and day go into the same save.
    UserInfo::SaveNow("SignIn");
    if (idx >= 0) StartRoutine(SignToday(idx));
}

// The two calendars share the day of the last sign-in, so either one's sign-in makes today signed in the
// other too: the marks of both at home and the thirty days' among the events go down with it, as the windows
// will say.
void JewelSignIn::TakeDownTheMarks() {
    TimedEvents::SignJewel.m_bShowInActivity = false;
    if (!UI_HouseMenu::Instance) return;
    ShowTheDots(false);
    UI_HouseMenu::Instance->InitActivityNew();
}

void JewelSignIn::ShowTheDots(bool waiting) {
    if (!UI_HouseMenu::Instance) return;
    UI_HouseMenu::Instance->sj30->SetActive(waiting);
    UI_HouseMenu::Instance->sj7->SetActive(waiting);
}

Routine JewelSignIn::SignToday(int idx) {
    if (const Ref<Animation> stamp = m_arrSignItem[idx]->Find<Animation>("goComplete"))
        stamp->Play(kStampClip);
    m_arrSignItem[idx]->Find("goComplete/sprComplete")->SetActive(true);
    co_await Seconds(kStampSeconds);
    // The button turns to Confirm only now. A press during the stamp finds the flag already set
    // and closes the window.
    RefreshSignData(ServiceTime, true);
}

void JewelSignIn::InitializeBg() {
    const SaveData_UserInfo& data = UserInfo::UserData();
    const DateTime start = WexoUtil::StringToDate(data.m_dateDailyLoginBgTime);
    const DateTime end = WexoUtil::StringToDate(data.m_endDateDailyLoginBgTime);
    // The backdrop goes by the device's clock, unlike the sign-in. Outside its period, without a
    // name or when no image is loaded, the default picture is used.
    const DateTime now = DateTime::Now();
    TexturePtr picture;
    if (start < now && now < end && !data.m_nextDailyLoginBg.empty())
        picture = HttpBorad::LoadBoardImage(data.m_nextDailyLoginBg);
    m_bg->SetTexture(picture ? picture : Texture::Load(kDefaultBg));
}

void JewelSignIn::ShowNoNetReminder() {
    CommonUIReminder::ShowCommonMark("_Net_ConnetFailed");
}

void JewelSignIn::OnTinyEscape() {
    DD::L("签到—点击手机返回键");
    // The back key acts as the button: it signs when today is open and closes the window when
    // today is signed.
    OnSign();
}

void JewelSignIn::Close() {
    OnClosing();
    // Emptied before it runs, so a second Close cannot run it again.
    if (Act_QueueOut) std::exchange(Act_QueueOut, {})();
}

Routine JewelSignIn::Act_QueueIn() {
    GetNode().SetActive(true);
    // The mask stays locked while the window waits for the panel queue to empty, and for one frame
    // after it comes in.
    ViewMask::Lock(true);
    co_await Seconds(0.25f);
    co_await Until([] { return TinyPanelMgr::QueueSize() == 0; });
    // The window may have gone during the wait.
    if (IsAlive()) In();
    co_await NextFrame();
    ViewMask::Lock(false);
}

// ---- The thirty days

int& ViewTiny_signJewel::KeptDays() const {
    return UserInfo::UserData().m_iSignKeeypDay;
}

TimedEvent& ViewTiny_signJewel::Event() const {
    return TimedEvents::SignJewel;
}

std::vector<std::pair<int, int>> ViewTiny_signJewel::Rows() const {
    std::vector<std::pair<int, int>> rows;
    for (const auto& row : GameData::listSignJewel) rows.emplace_back(row->m_iDay, row->m_jewel);
    return rows;
}

std::string ViewTiny_signJewel::Header() const {
    return LocalizationFish::Get("_Sign_Kept", KeptDays());
}

void ViewTiny_signJewel::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_signJewel::OnSigned() {
    TimedEvents::SignJewel.m_bShowInActivity = false;
    m_signjewel->SetText(Header());
}

void ViewTiny_signJewel::OnClosing() {
    const bool unsigned_ = !UserInfo::IsCheckSign;
    ShowTheDots(unsigned_);
    TimedEvents::SignJewel.m_bShowInActivity = unsigned_;
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    // The callback is copied into the lambda, so it does not depend on the window when the closing
    // effect ends.
    ViewEffectCtrl::Close_TinyA1(this, [after = m_ActClose] {
        if (after) after();
    });
}

// ---- The seven days

int& ViewTiny_SignJewel7::KeptDays() const {
    return UserInfo::UserData().m_iSignKeeypDay7;
}

TimedEvent& ViewTiny_SignJewel7::Event() const {
    return TimedEvents::SignJewel7;
}

std::vector<std::pair<int, int>> ViewTiny_SignJewel7::Rows() const {
    std::vector<std::pair<int, int>> rows;
    for (const auto& row : GameData::listSignJewel7) rows.emplace_back(row->m_iDay, row->m_jewel);
    return rows;
}

std::string ViewTiny_SignJewel7::Header() const {
    const TimedEvent& event = TimedEvents::SignJewel7;
    return LocalizationFish::Get("_Sign_Period", event.startTime.Month(), event.startTime.Day(),
                                 event.endTime.Month(), event.endTime.Day());
}

// Shown only while the server's clock stands inside the event.
void ViewTiny_SignJewel7::In() {
    GoUtil::TryServerTime(Bind(this, [this](const std::string& now) {
        const TimedEvent& event = TimedEvents::SignJewel7;
        const DateTime reply = WexoUtil::StringToDate(now);
        // An empty reply counts as outside the event, with a reminder added below.
        if (!now.empty() && event.startTime < reply && reply < event.endTime) {
            IView_Tiny::In();
            VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
            return;
        }
        if (now.empty()) ShowNoNetReminder();
        DisMiss();  // never shown; its opener hears that it has gone
    }));
}

void ViewTiny_SignJewel7::DecorateCell(int idx) {
    // Only the seventh cell has this extra part; it shows once that cell's day is kept.
    if (idx == 6) heibg->SetActive(KeptDays() >= m_arrData[idx].icon);
}

void ViewTiny_SignJewel7::PlaceLight(int idx) {
    // The seventh day has a light of its own, so the shared one stays off, as RotateLight left it.
    if (m_arrData[idx].icon == 7) {
        lbg->SetActive(true);
        return;
    }
    JewelSignIn::PlaceLight(idx);
}

void ViewTiny_SignJewel7::OnSigned() {
    // OnSign turns off only the shared light, so the seventh day's own one goes out here; the
    // count has already been raised.
    if (KeptDays() == 7) lbg->SetActive(false);
}

void ViewTiny_SignJewel7::OnClosing() {
    ShowTheDots(!UserInfo::IsCheckSign);
    // Runs at once here, whereas the thirty days' calendar hands it to the closing effect.
    if (m_ActClose) m_ActClose();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

}  // namespace nv
