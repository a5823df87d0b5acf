// The guides that the angler follows, as a player would.
#include "pilot/Angler.h"

namespace nv {
namespace {

const AnglerPrompt kWelcome("ViewTiny_TutComplete/**/sure");
const AnglerPrompt kShoppingTip("ViewTiny_GuideInGame/**/cell");
const AnglerPrompt kAquariumRoad("ViewTiny_CommonMask/**/minorPanel");

}  // namespace
}  // namespace nv
