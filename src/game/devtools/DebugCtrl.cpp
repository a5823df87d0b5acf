#include "game/devtools/DebugCtrl.h"

namespace nv {

NV_COMPONENT(DebugCtrl);

}  // namespace nv
