// `friends`: opens the friend window, as a control of the game would; it needs `--dev Daddy`. With that
// switch the angler also closes the rankings that a landing opens.

#include "game/social/CallBoardItemData.h"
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

void CallBoard(Pilot&, const PilotWords& words, std::ostream&) {
    const std::string& state = words.Text(0);
    if (state != "on" && state != "off") throw PilotFailure("the call board is on or off");
    CallBorad_QueueAndData::isignore = state == "off";
}

const PilotLine kLines[] = {{"friends", Friends}, {"rate", Rate}, {"about", About}, {"callboard", CallBoard}};
const AnglerPrompt kRankings("ViewTiny_Rank/**/ok");

}  // namespace
}  // namespace nv
