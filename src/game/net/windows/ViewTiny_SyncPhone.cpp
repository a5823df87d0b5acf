/*
 * Syncs the cloud save of a phone number: a press either commits the typed code for checking, with
 * OnVerified then starting the sync, or under the test switch syncs at once.
 */
#include "game/net/windows/ViewTiny_SyncPhone.h"

#include "game/net/CloudFile.h"
#include "game/net/PhonePlugin.h"
#include "game/net/ThirdUser.h"
#include "game/platform/PluginsManager.h"

namespace nv {

NV_COMPONENT(ViewTiny_SyncPhone);

ViewTiny_SyncPhone::ViewTiny_SyncPhone() : PhoneCheckWindow(s_countDown, "同步失败！") {}

void ViewTiny_SyncPhone::OnCreate() {
    PhoneCheckWindow::OnCreate();
    s_instance = this;
}

void ViewTiny_SyncPhone::SyncAccount(const std::string& number) {
    // CloudFile::Sync is given a default ThirdUser, so the number has to be stored before the
    // call.
    PhonePlugin::m_SyncServerPhoneNum = number;
    CloudFile::Sync(ThirdUser{});
}

// With the test switch the typed number is synced unchecked.
void ViewTiny_SyncPhone::_SyncAccount() {
    if (const auto plugins = PluginsManager::Instance(); plugins && plugins->b_isPhoneBindTest) {
        return SyncAccount(m_InputPhoneNum->Value());
    }
    if (!CanCheck() || !HasCodeTyped()) return;
    CommitCode();
}

}  // namespace nv
