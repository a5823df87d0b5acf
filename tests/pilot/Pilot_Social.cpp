// `friends`: opens the friend window, as a control of the game would; it needs `--dev Daddy`. With that
// switch the angler also closes the rankings that a landing opens.

#include "game/social/FriendCtrl.h"
#include "game/social/windows/ViewTiny_Comment.h"
#include "game/social/windows/View_About.h"
#include "pilot/Angler.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

void Friends(Pilot&, const PilotWords&, std::ostream&) {
    const Ref<FriendCtrl> friends = FriendCtrl::Instance();
    if (!friends) throw PilotFailure("there are no friends without the developer switch Daddy");
    friends->TryShowFriend();
}

void Rate(Pilot&, const PilotWords&, std::ostream&) {
    ViewTiny_Comment::Instance()->In();
}

void About(Pilot&, const PilotWords&, std::ostream&) {
    View_About::Instance()->In();
}

const PilotLine kLines[] = {{"friends", Friends}, {"rate", Rate}, {"about", About}};
const AnglerPrompt kRankings("ViewTiny_Rank/**/ok");

}  // namespace
}  // namespace nv
