#include "game/social/windows/RankBaseItem.h"

namespace nv {

NV_COMPONENT(RankBaseItem);

}  // namespace nv
