/*
 * Runs the shared flow of the phone windows: ask for a code, count down, check the typed code and
 * hand the number on. _GetCode sends the number to the SMS service and starts the count-down. A
 * derived window's OnCheckPressed uses CanCheck, HasCodeTyped and CommitCode, in that order, to
 * send the code. The service answers through onComplete, which ends in OnVerified, or through
 * onError, which shows the window's own failure text. The count-down lives outside the window and
 * is refreshed on each update.
 */
#include "game/net/windows/PhoneCheckWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Time.h"
#include "game/net/GoUtil.h"
#include "game/platform/SMSSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

constexpr const char* kRequestFace = "buttonSmallBlue";
constexpr const char* kWaitingFace = "buttonSmallGrey";

void Tell(std::string_view text) {
    ViewTiny_Common::InstantiateSimple(text);
}

// Counts code points, not UTF-8 bytes, since the limits are in characters: one Chinese character
// is three bytes but counts as 1.
int Characters(const std::string& text) {
    return static_cast<int>(ToUtf32(text).size());
}

}  // namespace

void CodeCountDown::Start() {
    m_Dt = Time::RealExact();
    StartTimer = true;
    timer = kSeconds;
}

void CodeCountDown::Tick() {
    // The end is noticed one tick after 0 was reached, so 0 is shown once before the button is
    // released. The timer then goes back to 30, ready for the next Start.
    if (timer <= 0) StartTimer = false;
    if (!StartTimer) {
        timer = kSeconds;
        return;
    }
    const double elapsed = Time::RealExact() - m_Dt;
    // After 12.7 s the floor is 12, so 18 is left; after 40 s the result is held at 0.
    timer = std::max(0.0f, kSeconds - static_cast<float>(std::floor(elapsed)));
}

// Both arguments are kept by reference or pointer, so the count-down and the failure text must
// outlive the window, as a static and a literal do.
PhoneCheckWindow::PhoneCheckWindow(CodeCountDown& countDown, const char* failure)
    : m_countDown(countDown), m_failure(failure) {}

void PhoneCheckWindow::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    SMSSDK::Instance().setHandler(
        {Bind(this, &PhoneCheckWindow::onComplete), Bind(this, &PhoneCheckWindow::onError)});
    m_btnClose->onClick.Set(this, &PhoneCheckWindow::Out);
    m_btnGetCode->onClick.Set(this, &PhoneCheckWindow::_GetCode);
    m_btnVarifyCode->onClick.Set(this, [this] { OnCheckPressed(); });
    m_btnGetCode->m_strDefault = kRequestFace;
    m_btnGetCode->m_strDisable = kWaitingFace;
    m_InputPhoneNum->SetLimit(kNumberLength);
    m_InputCode->SetLimit(kCodeLength);
}

void PhoneCheckWindow::Show() {
    In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    // Ticks before drawing, so that a reopened window does not show the time left when it was
    // closed.
    m_countDown.Tick();
    ShowCountDown();
}

void PhoneCheckWindow::OnUpdate() {
    m_countDown.Tick();
    ShowCountDown();
}

void PhoneCheckWindow::ShowCountDown() {
    if (m_countDown.StartTimer) {
        lbl_GetCode->SetText(Format(LocalizationFish::Get("再次发送({0:N0}s)"), m_countDown.timer));
    } else {
        lbl_GetCode->SetText(LocalizationFish::Get("发送验证码"));
    }
    m_btnGetCode->SetIsEnabled(!m_countDown.StartTimer);
}

void PhoneCheckWindow::_GetCode() {
    if (!UserInfo::CheckNetwork()) return Tell("无网络连接！请联网后重新尝试！");
    if (Characters(m_InputPhoneNum->Value()) != kNumberLength) {
        Log::Warning("手机号格式不对！！");
        return Tell("手机号格式不对！！");
    }
    phone = m_InputPhoneNum->Value();
    SMSSDK::Instance().getCode(SMSSDK::kTextCode, phone, zone);
    m_countDown.Start();
    // Greys the button at once instead of at the next update, which leaves no gap for a second
    // request.
    ShowCountDown();
    m_InputCode->SetValue("");
}

bool PhoneCheckWindow::CanCheck() {
    phone = m_InputPhoneNum->Value();
    if (!UserInfo::CheckNetwork()) {
        Tell("无网络连接！请联网后重新尝试！");
    } else if (GoUtil::UID() < 1) {
        Tell("请在网络良好情况下多次打开设置界面获取您的账号后再进行绑定。");
    } else if (!BuildManager::IsEditor() && UserInfo::REALIMEI().empty()) {
        // An empty device number is let through in the editor only.
        Tell("获取设备号失败");
    } else {
        return true;
    }
    return false;
}

bool PhoneCheckWindow::HasCodeTyped() {
    if (Characters(m_InputCode->Value()) == kCodeLength) return true;
    Log::Warning("验证码格式不正确！！");
    Tell("验证码格式不正确！！");
    return false;
}

void PhoneCheckWindow::CommitCode() {
    // One check at a time: the flag is set before the request and falls with either answer to it,
    // so further presses send nothing meanwhile.
    if (m_bChecking) return;
    m_bChecking = true;
    code = m_InputCode->Value();
    SMSSDK::Instance().commitCode(phone, zone, code);
}

void PhoneCheckWindow::onComplete(int action, const std::string& res) {
    Log::Info("SMS onComplete action : {}", action);
    result = res;
    // The answer to a code request also arrives here and must not count as a verification.
    if (action != SMSSDK::kActionCommitCode) return;
    m_bChecking = false;
    if (BuildManager::IsEditor()) return;
    // On iOS the number is the one held in phone; on other platforms it is read from the answer.
    const std::string number = BuildManager::OnPlatform() == PlayPlatform::IOS ? phone : ParsingJson(res);
    if (number.empty()) {
        Log::Warning("SMS: the check answered in an unknown form");
        return Tell(m_failure);
    }
    OnVerified(number);
}

void PhoneCheckWindow::onError(int action, const std::string& res) {
    Log::Info("SMS onError action : {}", action);
    result = res;
    // A failed code request leaves the flag alone, as a check may still be under way.
    if (action == SMSSDK::kActionCommitCode) m_bChecking = false;
    Tell(m_failure);
}

std::string PhoneCheckWindow::ParsingJson(const std::string& text) {
    const std::vector<std::string> members = Split(text, ',');
    if (members.empty()) return {};
    const std::vector<std::string> nameAndValue = Split(members[0], ':');
    if (nameAndValue.size() < 2 || nameAndValue[1].empty()) return {};
    // For {"Phone":"13800000000","country":"86"} the value is "13800000000" in its quotes.
    // Dropping the last character removes the closing quote, or the brace if this is the only
    // member; splitting at the quote then leaves the number as the second piece. An unquoted value
    // yields one piece and is refused.
    const std::string quoted = nameAndValue[1].substr(0, nameAndValue[1].size() - 1);
    const std::vector<std::string> pieces = Split(quoted, '"');
    if (pieces.size() < 2) return {};
    const std::string& number = pieces[1];
    return Characters(number) == kNumberLength ? number : std::string();
}

}  // namespace nv
