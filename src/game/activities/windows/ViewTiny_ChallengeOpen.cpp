#include "game/activities/windows/ViewTiny_ChallengeOpen.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_ChallengeOpen);

void ViewTiny_ChallengeOpen::Init() {
    NotYet("ViewTiny_ChallengeOpen::Init");
}

}  // namespace nv
