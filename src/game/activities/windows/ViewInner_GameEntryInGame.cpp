#include "game/activities/windows/ViewInner_GameEntryInGame.h"

namespace nv {

NV_COMPONENT(ViewInner_GameEntryInGame);

}  // namespace nv
