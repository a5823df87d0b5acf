/*
 * Shows the cycle of daily sign-in rewards and lets the player claim today's. Open draws the cells
 * from the saved data at once, then, if today isn't signed yet, asks the server's time and draws
 * them again from the answer. OnSign depends on the ServiceTime which that answer stores, and
 * grants the reward through DailySignIn before SignToday stamps the cell. UserInfo::IsCheckSign
 * decides throughout whether today is already done.
 */
#include "game/rewards/windows/ViewTiny_signIn.h"

#include "engine/render/Animation.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/DailySignIn.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/dialogs/ViewTiny_CommonWarning.h"
#include "game/shell/framework/IconItem.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

// How long SignToday keeps running after it starts the stamp.
constexpr float kStampSeconds = 0.62f;

// An empty result means that the id is not one of these three, and SetDaily then draws it through
// IconItem.
std::string CurrencySprite(std::string_view id) {
    if (id == "Ie_exp_01") return "iconExp";
    if (id == "Ie_gold_01") return "iconGold";
    if (id == "Ie_jewel_01") return "iconJewel";
    return {};
}

// A time counts as absent if it was never set or falls on WexoUtil's default date, whatever its
// hour.
bool HasNoTime(DateTime time) {
    return time == DateTime() || time.Date() == WexoUtil::DefaultDate().Date();
}

}  // namespace

NV_COMPONENT(ViewTiny_signIn);

void ViewTiny_signIn::OnCreate() {
    IView_Tiny::OnCreate();
    m_btnSign->onClick.Set(this, &ViewTiny_signIn::OnSign);
    m_btnClose->onClick.Set(this, &ViewTiny_signIn::Close);
    m_lblDes->SetKey("_Sign_ExplainInfo");
}

// Rebuilds the rewards for the player's present level. m_today is the number of days signed, used
// as the zero-based index of the next cell: at 3, cells 0 to 2 are complete and cell 3 is the one
// to sign.
void ViewTiny_signIn::ReadData() {
    const int level = UserInfo::UserData().Level();
    m_arrData.clear();
    for (int day = 1; day <= DailySignIn::kCycle; ++day) {
        const DailySignIn::Reward reward = DailySignIn::GetRewardIdByDay(day, level);
        m_arrData.push_back({.complete = false, .icon = reward.id, .count = reward.count});
    }
    m_today = UserInfo::UserData().m_iSignKeeypDay;
    for (int i = 0; i < static_cast<int>(m_arrData.size()) && i < m_arrSignItem.Count(); ++i) {
        m_arrSignItem[i]->Find<Label>("title")->SetText(LocalizationFish::Get("_SignDat", i + 1));
        m_arrData[i].complete = i < m_today;
        SetDaily(i);
        OnclickEnhance::Get(*m_arrSignItem[i])->onClick.Set(this, [this, i] {
            // m_today is read at the tap, so only the cell that is next at that moment signs, and
            // only while today is unsigned.
            if (i == m_today && !UserInfo::IsCheckSign) OnSign();
        });
    }
}

// Needs m_arrData filled by ReadData. Exactly one of the two icon nodes is left showing, the
// sprite for a currency and the IconItem for the rest.
void ViewTiny_signIn::SetDaily(int idx) {
    const DailySignData& data = m_arrData[idx];
    const Ref<Node> cell = m_arrSignItem[idx];
    cell->Find("goComplete/sprComplete")->SetActive(data.complete);
    cell->Find("goComplete/sprGrayBg")->SetActive(data.complete);
    cell->Find<Label>("Count")->SetText(LocalizationFish::Get("_Chest_Count", data.count));
    const std::string currency = CurrencySprite(data.icon);
    cell->Find("Icon")->SetActive(currency.empty());
    cell->Find("IconSpr")->SetActive(!currency.empty());
    if (currency.empty()) {
        cell->Find<IconItem>("Icon")->SetSpriteName(data.icon);
    } else {
        cell->Find<Sprite>("IconSpr")->SetSprite(currency);
    }
}

void ViewTiny_signIn::RotateLight() {
    m_tmLight->SetActive(!UserInfo::IsCheckSign && m_today < m_arrSignItem.Count());
    // When every cell is signed, m_today equals the count and there is no cell to move the light
    // to.
    if (m_today >= m_arrSignItem.Count()) return;
    m_tmLight->SetParent(m_arrSignItem[m_today]);
    m_tmLight->SetLocalPosition({});
}

void ViewTiny_signIn::SetBtnState(BtnState state) {
    btnstate = state;
    btnLabel->SetKey(state == BtnState::Sign ? "_Sign_In" : "_Confirm");
}

// ReadData comes first because the double marks below use m_today: they show only from the next
// day to sign onwards.
void ViewTiny_signIn::Open() {
    ReadData();
    const bool doubled = UserInfo::Instance().m_bDailySignDouble;
    for (int i = 0; i < m_objDoubleSign.Count(); ++i) m_objDoubleSign[i]->SetActive(doubled && i >= m_today);
    if (UserInfo::IsCheckSign) {
        m_tmLight->SetActive(false);
        SetBtnState(BtnState::Confirm);
    } else {
        // Provisional until the server answers.
        SetBtnState(BtnState::Sign);
        GoUtil::TryServerTime(Bind(this, [this](const std::string& now) {
            // A failed request leaves ServiceTime as it was; if it was never set, OnSign refuses
            // to sign.
            if (now.empty()) return CommonUIReminder::ShowCommonMark("_Net_ConnetFailed");
            ServiceTime = WexoUtil::StringToDate(now);
            SetBtnState(DailySignIn::Refresh(ServiceTime) ? BtnState::Sign : BtnState::Confirm);
            // Read again after Refresh, so that the cells and the light follow the sign-in data as
            // it stands then.
            ReadData();
            RotateLight();
        }));
    }
    ViewEffectCtrl::Show_TinyA1(this);
}

void ViewTiny_signIn::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_signIn::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_signIn::OnSign() {
    DD::L("签到功能", "已领取第" + std::to_string(m_today + 1) + "天奖励");
    if (btnstate == BtnState::Sign && HasNoTime(ServiceTime)) {
        return CommonUIReminder::ShowCommonMark("_Net_ConnetFailed");
    }
    // Once today is signed the same button serves as a confirmation and just closes the window.
    if (UserInfo::IsCheckSign) return Close();
    const int idx = m_today;
    if (idx < m_objDoubleSign.Count()) m_objDoubleSign[idx]->SetActive(false);
    if (const Ref<MarkMgr> marks = MarkMgr::Instance()) marks->SetAlive_NumMarkDown(NumMarkType::Sign);
    // With a full bag the warning is shown and the rest is skipped, so the cell gets no stamp and
    // the button stays on Sign.
    if (DailySignIn::RewardItem(ServiceTime) == DailySignIn::Outcome::BagFull) {
        return SingleView<ViewTiny_CommonWarning>::Instance()->Initialize(
            ViewTiny_CommonWarning::CWEnum::BagFull);
    }
    m_tmLight->SetActive(false);
    SetBtnState(BtnState::Confirm);
    // The index can equal the number of cells when all are signed, and there is then none to
    // stamp.
    if (idx < m_arrSignItem.Count()) StartRoutine(SignToday(idx));
}

Routine ViewTiny_signIn::SignToday(int idx) {
    if (const Ref<Animation> stamp = m_arrSignItem[idx]->Find<Animation>("goComplete")) stamp->Play("stamp");
    m_arrData[idx].complete = true;
    SetDaily(idx);
    co_await Seconds(kStampSeconds);
}

}  // namespace nv
