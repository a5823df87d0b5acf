// `newyear fireworks N`, `newyear knots N`: sets what a player holds of the New Year's currencies, as a red
// packet or a purchase would have left it, so that a script can light fireworks or open packets at once.

#include "game/player/UserInfo.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

void NewYear(Pilot&, const PilotWords& words, std::ostream&) {
    const int count = static_cast<int>(words.Number(1));
    if (count < 0) throw PilotFailure("a count is not negative");
    SaveData_UserInfo& save = UserInfo::UserData();
    if (words.Text(0) == "fireworks") {
        save.m_CountFireWork = count;
    } else if (words.Text(0) == "knots") {
        save.m_CountKnot = count;
    } else {
        throw PilotFailure("newyear sets fireworks or knots");
    }
}

const PilotLine kLine("newyear", NewYear);

}  // namespace
}  // namespace nv
