#include "game/activities/GameEntry.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(GameEntry);

void GameEntry::SetBg(int) {
    NotYet("GameEntry::SetBg");
}

}  // namespace nv
