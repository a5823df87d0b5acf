#include "game/platform/SingleIOSPlugin.h"

namespace nv {

NV_COMPONENT(SingleIOSPlugin);

}  // namespace nv
