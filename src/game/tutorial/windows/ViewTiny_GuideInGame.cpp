#include "game/tutorial/windows/ViewTiny_GuideInGame.h"

namespace nv {

NV_COMPONENT(ViewTiny_GuideInGame);

}  // namespace nv
