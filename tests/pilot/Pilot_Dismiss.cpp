// `dismiss`: closes with the back key, one after another, the windows that open unasked at a visit home (the
// call board's walk, the packs offered after it), as a player who has read them would; nothing if none is
// open. The list of what a start has delivered, which the back key leaves open, is confirmed by its button.
// For journeys on the live configuration that want the home screen itself.

#include "game/shell/framework/TinyPanelMgr.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

constexpr int kMostWindows = 20;

void Dismiss(Pilot& pilot, const PilotWords&, std::ostream&) {
    pilot.Wait(1);
    for (int closed = 0; TinyPanelMgr::QueueSize() > 0; ++closed) {
        if (closed == kMostWindows) throw PilotFailure("the windows at home do not end");
        if (const auto confirm = Sight::PointToPress("ViewTiny_CDKShow/**/sure")) {
            pilot.Tap(*confirm);
        } else {
            pilot.Back();
        }
        pilot.Wait(1);
    }
}

const PilotLine kLine("dismiss", Dismiss);

}  // namespace
}  // namespace nv
