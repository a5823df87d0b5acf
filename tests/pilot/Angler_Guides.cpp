// The guides that the angler follows, as a player would.
#include "pilot/Angler.h"

namespace nv {
namespace {

const AnglerPrompt kWelcome("ViewTiny_TutComplete/**/sure");
const AnglerPrompt kShoppingTip("ViewTiny_GuideInGame/**/cell");
const AnglerPrompt kAquariumRoad("ViewTiny_CommonMask/**/minorPanel");
// The aquarium guide lifts each button that it points at into its own panel.
const AnglerPrompt kAquariumRoadSteps[] = {
    AnglerPrompt("minorPanel/list"), AnglerPrompt("minorPanel/aquarium"), AnglerPrompt("minorPanel/sellAll"),
    AnglerPrompt("minorPanel/sell"), AnglerPrompt("minorPanel/back")};
// As a player would, rather than backing out: at level 6 this starts the road to the second place.
const AnglerPrompt kLevelUp("ViewTiny_LevelUp/**/yes");

}  // namespace
}  // namespace nv
