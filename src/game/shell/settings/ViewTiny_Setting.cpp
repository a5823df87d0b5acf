/*
 * Fills and runs the profile window, whose switches write straight into the settings record.
 * OnCreate wires the buttons; Show subscribes to changes of name, avatar and id, fills the labels,
 * places the sheet below the top bar and leaves the opening to Open. A tap on a switch goes
 * through Flip, which sets the value, redraws the marks from the record and plays a sound. The
 * bind and sync buttons lead to free functions that first check account, device id or language.
 */
#include "game/shell/settings/ViewTiny_Setting.h"

#include <algorithm>
#include <array>

#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/net/CloudFile.h"
#include "game/net/DoFile.h"
#include "game/net/GoUtil.h"
#include "game/net/NetSwitches.h"
#include "game/net/windows/ViewTiny_BindPhone.h"
#include "game/net/windows/ViewTiny_SyncPhone.h"
#include "game/platform/SharePlugins.h"
#include "game/player/LocalFile.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/settings/UI_HeadChoice.h"
#include "game/shell/settings/ViewTiny_ModifyInfo.h"
#include "game/shell/startup/PreStart.h"
#include "game/social/windows/ViewTiny_CommentItem.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/ITiny/ViewTiny_CDK"}, "the gift code's panel");

constexpr float kOpenSeconds = 0.3f;
constexpr int kUnnamedChannel = 100;
constexpr Vec3 kGiftCodePosition{0, -125, 0};
// The strip below the top edge that ClearTheTopBar tries to keep free, in interface units.
constexpr float kTopBarHeight = 110;
// The feedback button and the account buttons in one row, while the account switch shows them.
constexpr float kAccountRowStep = 124;
constexpr Vec2 kAccountButton{116, 58};
constexpr float kAccountFont = 20;  // what the counters of the top bar take below the top of the screen

bool IsMainland() {
    return LocalizationFish::ELan() == Language::Lan_Chinese;
}

// One state serves both bind buttons: at 1, each reads as bound and is disabled.
bool IsBound() {
    return LocalFile::BindState() == 1;
}

// Shows the failure message itself, so a caller needs none of its own.
bool RequireDeviceId() {
    if (!UserInfo::REALIMEI().empty()) return true;
    ViewTiny_Common::InstantiateSimple("获取设备号失败");
    return false;
}

void BindChatAccount() {
    SharePlugins::Todo = ThirdUserTodo::Bind;  // the answer of the account's login is for binding
    if (GoUtil::UID() < 1) {
        ViewTiny_Common::InstantiateSimple("请在网络良好情况下多次打开设置界面获取您的账号后再进行绑定。");
    } else {
        RequireDeviceId();
    }
}

void BindPhone() {
    if (IsMainland()) SingleView<ViewTiny_BindPhone>::Instance()->Show();
}

void SyncAccount() {
    if (!RequireDeviceId()) return;
    // Raised before the request, so that it already holds when the answer is handled.
    DoFile::IsCanShowConflictUI = true;
    CloudFile::GetCFileInfo();
    if (IsMainland()) SingleView<ViewTiny_SyncPhone>::Instance()->Show();
}

}  // namespace

NV_COMPONENT(ViewTiny_Setting);

void ViewTiny_Setting::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    // Done here and not in Show: HidePhoneLine moves the lines from where they stand, so a second
    // call would shift them again.
    if (!LocalizationFish::IsChinese()) HidePhoneLine();

    m_btnClose->onClick.Set(this, &ViewTiny_Setting::Out);
    // Each tap reads the record anew and asks for the opposite, so the window keeps no copy of the
    // switches.
    m_btnMusic->onClick.Set(this, [this] { Flip(SwitchBgMusic, !UserInfo::SetData().m_bBgMusic); });
    m_btnEffect->onClick.Set(this, [this] { Flip(SwitchEffect, !UserInfo::SetData().m_bEffect); });
    m_btnVIB->onClick.Set(this, [this] { Flip(SwitchVIB, !UserInfo::SetData().m_bVIB); });
    m_btnChangeAvatar->onClick.Set([] { UI_HeadChoice::Instance()->show(); });
    m_btnModifyName->onClick.Set([] { SingleView<ViewTiny_ModifyInfo>::Instance()->Show(); });
    m_Roast->onClick.Set([] { SingleView<ViewTiny_CommentItem>::Instance()->Show(); });
    m_btnBind->onClick.Set(&BindChatAccount);
    m_btnPhone->onClick.Set(&BindPhone);
    m_btnSync->onClick.Set(&SyncAccount);
}

void ViewTiny_Setting::Show() {
    SettingData& settings = UserInfo::SetData();
    settings.OnAvatarChange.Add(this, &ViewTiny_Setting::ShowProfile);
    settings.OnNameChange.Add(this, &ViewTiny_Setting::ShowProfile);
    settings.EvtOnPlayerIdChange.Add(this, [this](int id) { m_lblID->SetText(ToText(id)); });

    ShowSwitches();
    m_lblVersion->SetText(BuildManager::GetVersion() + BuildManager::_GetInnerVersion());
    m_lblCSPhone->SetText(UserInfo::Instance().m_strCSTelephone);
    ShowProfile();
    RefreshID();
    // For channel 100 the label keeps the text it came with.
    if (BuildManager::GetChannelId() != kUnnamedChannel)
        m_lblChannelId->SetText(ToText(BuildManager::GetChannelId()));
    ShowBindBtnState();
    ShowBindPhoneState();
    ShowAccountButtons();
    // Each call instantiates another panel, so Show is meant to run once for a window.
    PutCDKOnSetting();
    // Comes after the texts, the buttons and the gift code panel, because it measures what the
    // sheet draws.
    ClearTheTopBar(*m_sheet);

    GetNode().SetActive(true);
    // The routine is not started on this window and can outlive it, hence the IsAlive check after
    // the waits in Open.
    PreStart::GoCoroutine(Open());
}

Routine ViewTiny_Setting::Open() {
    co_await NextFrame();
    co_await NextFrame();
    if (!IsAlive()) co_return;
    InOver(kOpenSeconds);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_Setting::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

void ViewTiny_Setting::ShowProfile() {
    m_lblName->SetText(UserInfo::SetData().Name());
    m_texAvatar->SetTexture(Texture::Load(UI_HeadChoice::PictureOf(UserInfo::SetData().Avatar())));
}

void ViewTiny_Setting::RefreshID() {
    m_lblID->SetText(ToText(UserInfo::SetData().IPlayerID()));
}

void ViewTiny_Setting::ShowAvatar(std::shared_ptr<Texture> tex) {
    if (tex) m_texAvatar->SetTexture(std::move(tex));
}

void ViewTiny_Setting::ShowBindBtnState() {
    m_btnBind->SetText(IsBound() ? "已绑定微信" : "绑定微信", true);
    m_btnBind->SetIsEnabled(!IsBound());
}

void ViewTiny_Setting::ShowBindPhoneState() {
    if (IsMainland()) {
        m_btnPhone->SetText(IsBound() ? "已绑定手机" : "绑定手机", true);
    } else {
        m_btnPhone->SetText(IsBound() ? "已绑定Facebook" : "绑定Facebook", true);
    }
    m_btnPhone->SetIsEnabled(!IsBound());
}

// Hidden in the shipped game; the developer switch brings them out to play binding and sync at the desktop,
// in simplified Chinese, the one language whose players they serve: elsewhere they would do nothing.
// The row of the feedback button takes the phone's two beside it, all three alike. The WeChat button stays
// hidden: no WeChat account answers on this path, so its tap would do nothing, and the one bind state that
// the phone's binding sets would have it read as bound to WeChat.
void ViewTiny_Setting::ShowAccountButtons() {
    if (!kAccountSwitch.IsOn() || !IsMainland()) return;
    const std::array<Ref<OnclickEnhance>, 3> row{m_Roast, m_btnPhone, m_btnSync};
    const float y = m_Roast->GetNode().LocalPosition().y;
    // For three buttons the middle index is 1, so they stand at x = -124, 0 and 124; at 116 wide
    // that leaves gaps of 8. The positions are local, so the row is level only if all three share
    // a parent.
    const float middle = static_cast<float>(row.size() - 1) / 2;
    for (size_t i = 0; i < row.size(); ++i) {
        Node& button = row[i]->GetNode();
        button.SetActive(true);
        button.SetLocalPosition({(static_cast<float>(i) - middle) * kAccountRowStep, y, 0});
        button.GetComponent<Widget>()->SetSize(kAccountButton);
        row[i]->Sprite()->SetSprite("buttonSmallGold");
        row[i]->Text()->SetFontSize(kAccountFont);
        row[i]->Text()->SetWidth(kAccountButton.x - 14);
    }
}

void ViewTiny_Setting::PutCDKOnSetting() {
    Instantiate("UI/ITiny/ViewTiny_CDK", m_sprCDKBg)->SetLocalPosition(kGiftCodePosition);
}

// The phone line serves Chinese players only; the two lines above it close up to the middle of their box.
void ViewTiny_Setting::HidePhoneLine() {
    m_tmTel->SetActive(false);
    // Half a line step, if the three lines are evenly spaced: with version at 40, channel at 0 and
    // phone at -40 it is 80 / 4 = 20, and the two lines end at 20 and -20. It is worked out before
    // the loop, which moves the version line.
    const float halfALine =
        (m_lblVersion->GetNode().Parent()->LocalPosition().y - m_tmTel->LocalPosition().y) / 4;
    for (const Ref<Node>& line : {m_lblVersion->GetNode().Parent(), m_lblChannelId->GetNode().Parent()})
        line->SetLocalY(line->LocalPosition().y - halfALine);
}

// The bounds are taken around the screen's centre. On a height of 960 the drawing may reach up to
// 480 - 110 = 370: from -420 to 420 it is 50 over with 60 of room below, and moves down 50; from
// -450 to 450 it is 80 over with 30 of room, and moves 30. The new y replaces the old one.
void ViewTiny_Setting::ClearTheTopBar(Node& sheet) {
    const Box drawn = ContentBounds(sheet);
    const float halfTheScreen = PreStart::fScrrenHeight() / 2;
    const float over = drawn.max.y - (halfTheScreen - kTopBarHeight);
    const float room = drawn.min.y + halfTheScreen;
    // With no room the upper limit is raised to 0, since std::clamp needs a lower bound no greater
    // than the upper.
    sheet.SetLocalY(-std::clamp(over, 0.0f, std::max(room, 0.0f)));
}

void ViewTiny_Setting::Flip(void (*setSwitch)(bool), bool bOn) {
    setSwitch(bOn);
    ShowSwitches();
    VoiceCtrl_UI::Instance()->PlayUISound(bOn ? UI_SOUND::DuiDui : UI_SOUND::PublicOut);
}

void ViewTiny_Setting::ShowSwitches() {
    const SettingData& settings = UserInfo::SetData();
    m_goBtnDisable[0]->SetActive(!settings.m_bBgMusic);
    m_goBtnDisable[1]->SetActive(!settings.m_bEffect);
    m_goBtnDisable[2]->SetActive(!settings.m_bVIB);
}

// Static, so it can be called without a window; the marks on an open one change only through Flip
// or Show.
void ViewTiny_Setting::SwitchBgMusic(bool bOn) {
    UserInfo::SetData().m_bBgMusic = bOn;
    VoiceCtrl_UI::Instance()->PlayBgMusic(bOn);
}

void ViewTiny_Setting::SwitchEffect(bool bOn) {
    UserInfo::SetData().m_bEffect = bOn;
    VoiceCtrl_UI::Instance()->PlayEffect(bOn);
}

void ViewTiny_Setting::SwitchVIB(bool bOn) {
    UserInfo::SetData().m_bVIB = bOn;
}

}  // namespace nv
