// `sms`: types the code of the last SMS check, as the person at the desktop would read it off the banner.
// `account bind|sync`: opens the phone-binding or the phone-sync window in any language, which the settings
// open only in Chinese.

#include "game/net/windows/ViewTiny_BindPhone.h"
#include "game/net/windows/ViewTiny_SyncPhone.h"
#include "game/shell/framework/SingleView.h"
#include "pilot/Pilot.h"
#include "standin/phone/SmsCenter.h"

namespace nv {
namespace {

void TypeTheCode(Pilot& pilot, const PilotWords&, std::ostream&) {
    const std::string code = standin::SmsCenter::LastCode();
    if (code.empty()) throw PilotFailure("no text message with a code has come");
    pilot.Type(code);
}

void OpenAccountWindow(Pilot&, const PilotWords& words, std::ostream&) {
    const std::string& which = words.Text(0);
    if (which == "bind") return SingleView<ViewTiny_BindPhone>::Instance()->Show();
    if (which == "sync") return SingleView<ViewTiny_SyncPhone>::Instance()->Show();
    throw PilotFailure("account bind or account sync");
}

const PilotLine kLines[] = {{"sms", TypeTheCode}, {"account", OpenAccountWindow}};

}  // namespace
}  // namespace nv
