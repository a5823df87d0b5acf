// `challenge done N`: the challenge's chapter N (from 1) counts as fished, its five fish landed and its
// reward waiting to be claimed, as if the player had just landed the fifth.

#include <fmt/format.h>

#include "game/player/UserInfo.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

const PilotLine kChallenge("challenge", [](Pilot&, const PilotWords& words, std::ostream&) {
    const int chapter = static_cast<int>(words.Number(1, 0));
    if (words.Text(0) != "done" || chapter < 1 || chapter > UserInfo::kChallengeStages)
        throw PilotFailure(fmt::format("challenge done N, from 1 to {}", UserInfo::kChallengeStages));
    UserInfo::Instance().StateSaveChanllenge(chapter - 1, FiveFishState::Complete);
    UserInfo::SaveNow("challangeDone");
});

}  // namespace
}  // namespace nv
