// `dev NAME on|off`: flips a developer switch in the middle of a script, as --dev does at the start.

#include "game/devtools/DevSwitch.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

void Dev(Pilot&, const PilotWords& words, std::ostream&) {
    const std::string& state = words.Text(1);
    if (state != "on" && state != "off") throw PilotFailure("a developer switch is on or off");
    try {
        DevSwitch::Set(words.Text(0), state == "on");
    } catch (const std::invalid_argument& error) {
        throw PilotFailure(error.what());
    }
}

const PilotLine kLine("dev", Dev);

}  // namespace
}  // namespace nv
