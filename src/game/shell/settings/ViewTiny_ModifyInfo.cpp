/*
 * Lets the player type or roll a nickname, checks it and stores it, for jewels once a change is no
 * longer free. The dice only fills the input; _ClickOK puts the text through Refusal, compares
 * price and balance, and calls ModifyName when both allow it. _Show fills the fields a frame after
 * Show has activated the window.
 */
#include "game/shell/settings/ViewTiny_ModifyInfo.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/settings/NickNameData.h"
#include "game/shell/settings/ProhibitedWord.h"

namespace nv {
namespace {

// Both limits count as CheckLength does: 2 to 6 Chinese characters, or 4 to 12 others.
constexpr int kShortestName = 4;
constexpr int kLongestName = 12;
constexpr Vec3 kAboveKeyboard{0, 76, 0};

// The counter goes up in ModifyName, so this turns true after the first change.
bool CheckCost() {
    return UserInfo::SetData().m_iTimesChangeName > 0;
}

}  // namespace

NV_COMPONENT(ViewTiny_ModifyInfo);

void ViewTiny_ModifyInfo::OnCreate() {
    IView_Tiny::OnCreate();
    m_btnOK->onClick.Set(this, &ViewTiny_ModifyInfo::_ClickOK);
    m_btnDice->onClick.Set(this, &ViewTiny_ModifyInfo::_ClickDice);
    m_btnClose->onClick.Set(this, &ViewTiny_ModifyInfo::Out);
}

void ViewTiny_ModifyInfo::Show() {
    GetNode().SetActive(true);
    StartRoutine(_Show());
}

Routine ViewTiny_ModifyInfo::_Show() {
    co_await NextFrame();
    In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    GetNode().SetLocalPosition(kAboveKeyboard);
    m_tmCost->SetActive(CheckCost());
    m_lblCostNum->SetText(ToText(m_iModifyCost));
    m_strInput->SetValue(UserInfo::SetData().Name());
}

void ViewTiny_ModifyInfo::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

std::string ViewTiny_ModifyInfo::RandomName() {
    const NickNameData& words = NickNameData::Instance();
    return Random::Range(0, 2) == 1 ? words.ThreePartName() : words.TwoPartName();
}

int ViewTiny_ModifyInfo::CheckLength(std::string_view name) {
    int length = 0;
    // Counts code points, not bytes: "鱼王ab" gives 2 + 2 + 1 + 1 = 6.
    for (const char32_t c : ToUtf32(name)) length += IsChineseIdeograph(c) ? 2 : 1;
    return length;
}

std::string_view ViewTiny_ModifyInfo::Refusal(std::string_view name) {
    // Tested first, since an empty name has length 0 and would otherwise get the message for a
    // short one.
    if (name.empty()) return "_Friend_Message_34";
    if (CheckLength(name) < kShortestName) return "_Friend_Message_17";
    if (CheckLength(name) > kLongestName) return "_Friend_Message_18";

    ProhibitedWord filter;
    filter.createTree(NickNameData::Instance().prohibited);
    filter.searchWord(name);
    return filter.words.empty() ? "" : "_Friend_Message_16";
}

void ViewTiny_ModifyInfo::_ClickDice() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::RandomAttr);
    m_strInput->SetValue(RandomName());
}

void ViewTiny_ModifyInfo::_ClickOK() {
    // An unchanged name closes the window before any check, so it costs nothing and does not use
    // up the free change.
    if (m_strInput->Value() == UserInfo::SetData().Name()) return Out();

    const std::string_view refusal = Refusal(m_strInput->Value());
    // Above zero only when the balance is too small: a price of 50 against 20 jewels leaves 30,
    // the figure given to the dialog.
    const int missingJewels = m_iModifyCost - UserInfo::UserData().Jewel();
    if (!refusal.empty()) {
        ViewTiny_Common::InstantiateSimple(refusal);
    } else if (CheckCost() && missingJewels > 0) {
        ViewTiny_Common::FastType_NotEnoughCash(missingJewels);
    } else {
        ModifyName();
        Out();
    }
}

// The name is stored first, so that a save made by the charge holds what was paid for.
void ViewTiny_ModifyInfo::ModifyName() {
    // Read before the counter rises; afterwards CheckCost would be true and the free first change
    // would be charged.
    const bool costs = CheckCost();
    ++UserInfo::SetData().m_iTimesChangeName;
    UserInfo::SetData().SetName(m_strInput->Value());
    if (costs) MsgManager::AddJewel("修改名称", -m_iModifyCost);
    UmengSDK::UseVirtualMoney("ChangeRoleName_jewel", 1, m_iModifyCost);
}

}  // namespace nv
