// `friends`: opens the friend window, as a control of the game would; it needs `--dev Daddy`. With that
// switch the angler also closes the rankings that a landing opens.

#include "game/social/FriendCtrl.h"
#include "pilot/Angler.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

void Friends(Pilot&, const PilotWords&, std::ostream&) {
    const Ref<FriendCtrl> friends = FriendCtrl::Instance();
    if (!friends) throw PilotFailure("there are no friends without the developer switch Daddy");
    friends->TryShowFriend();
}

const PilotLine kLine("friends", Friends);
const AnglerPrompt kRankings("ViewTiny_Rank/**/ok");

}  // namespace
}  // namespace nv
