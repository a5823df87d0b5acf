/*
 * Adds the binding itself to the shared phone check: a verified number goes to PhonePlugin, and
 * CloudFile then starts the bind. The reward is a separate static step for whoever handles the
 * bind's success.
 */
#include "game/net/windows/ViewTiny_BindPhone.h"

#include "engine/core/Log.h"
#include "game/net/CloudFile.h"
#include "game/net/PhonePlugin.h"
#include "game/net/ThirdUser.h"
#include "game/platform/PluginsManager.h"
#include "game/rewards/S_Reward.h"
#include "game/rewards/windows/GetRewardAnimation.h"
#include "game/shell/dialogs/ViewTiny_Common.h"

namespace nv {

NV_COMPONENT(ViewTiny_BindPhone);

ViewTiny_BindPhone::ViewTiny_BindPhone() : PhoneCheckWindow(s_countDown, "绑定失败！") {}

void ViewTiny_BindPhone::OnCreate() {
    PhoneCheckWindow::OnCreate();
    if (const auto plugins = PluginsManager::Instance()) b_isTestBindPhone = plugins->b_isPhoneBindTest;
}

void ViewTiny_BindPhone::BindPhoneWithUIDToServer(const std::string& phoneNum) {
    // The number travels through this static field, not as an argument, so it has to be set before
    // Bind is called.
    PhonePlugin::m_PhoneNumToServer = phoneNum;
    CloudFile::Bind(ThirdUser{});
}

void ViewTiny_BindPhone::GiveBindPhoneReward(int jewelcount, Ref<ViewTiny_Common> over) {
    // Captures the count by value, because the animation may run long after this function has
    // returned.
    const Action flyIn = [jewelcount] {
        GetRewardAnimation::ShowRewardAnitmation(jewelcount, RewardType_::Jewel, RewardSource::Other, "");
    };
    if (over) {
        over->m_actDefultHide = flyIn;
    } else {
        flyIn();
    }
    // The jewels are granted right away in both cases; only the animation waits for the message to
    // close.
    S_Reward::Judge(RewardItem{.m_eRewardType = RewardType::jewel, .m_iCount = jewelcount});
}

void ViewTiny_BindPhone::_VarifyCode() {
    if (!CanCheck()) return;
    // With the test switch on, the built-in answer takes the place of a typed code and nothing
    // goes to the SMS service; the checks of CanCheck still apply.
    if (b_isTestBindPhone) {
        const std::string number = ParsingJson(m_t);
        Log::Info("BindPhone test number : {}", number);
        return BindPhoneWithUIDToServer(number);
    }
    if (!HasCodeTyped()) return;
    CommitCode();
}

void ViewTiny_BindPhone::OnVerified(const std::string& number) {
    BindPhoneWithUIDToServer(number);
}

}  // namespace nv
