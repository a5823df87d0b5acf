// The line "rewards WINDOW": opens a window of the rewards that no button of the game reaches yet, as its
// opener will: "wheel" (the fortune wheel of the list of events and of the call board), "redpackets" (from
// the New Year hub) and "compensation" (the compensation gift).

#include <stdexcept>

#include "game/rewards/windows/ViewTiny_CompenAtion.h"
#include "game/rewards/windows/ViewTiny_FortuneWheel.h"
#include "game/rewards/windows/ViewTiny_RedpacketActivity.h"
#include "game/rewards/windows/ViewTiny_signIn.h"
#include "game/shell/framework/SingleView.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

const PilotLine kOpen("rewards", [](Pilot&, const PilotWords& words, std::ostream&) {
    const std::string& window = words.Text(0);
    if (window == "wheel") return SingleView<ViewTiny_FortuneWheel>::Instance()->In();
    if (window == "redpackets") return SingleView<ViewTiny_RedpacketActivity>::Instance()->In();
    if (window == "compensation") return SingleView<ViewTiny_CompenAtion>::New()->Show();
    if (window == "daily") return SingleView<ViewTiny_signIn>::Instance()->Open();
    throw std::invalid_argument("no such window to open: " + window);
});

}  // namespace
}  // namespace nv
