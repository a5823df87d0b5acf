// The guides that the angler follows, as a player would.
#include "pilot/Angler.h"

namespace nv {
namespace {

const AnglerPrompt kWelcome("ViewTiny_TutComplete/**/sure");
const AnglerPrompt kShoppingTip("ViewTiny_GuideInGame/**/cell");
const AnglerPrompt kAquariumRoad("ViewTiny_CommonMask/**/minorPanel");
// As a player would, rather than backing out: at level 6 this starts the road to the second place.
const AnglerPrompt kLevelUp("ViewTiny_LevelUp/**/yes");

}  // namespace
}  // namespace nv
