// `sms`: types the code of the last SMS check, as the person at the desktop would read it off the banner.

#include "pilot/Pilot.h"
#include "standin/phone/SmsCenter.h"

namespace nv {
namespace {

void TypeTheCode(Pilot& pilot, const PilotWords&, std::ostream&) {
    const std::string code = standin::SmsCenter::LastCode();
    if (code.empty()) throw PilotFailure("no text message with a code has come");
    pilot.Type(code);
}

const PilotLine kLine("sms", TypeTheCode);

}  // namespace
}  // namespace nv
