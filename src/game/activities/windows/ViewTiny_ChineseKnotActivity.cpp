#include "game/activities/windows/ViewTiny_ChineseKnotActivity.h"

namespace nv {

NV_COMPONENT(ViewTiny_ChineseKnotActivity);

}  // namespace nv
