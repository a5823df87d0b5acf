#include "game/activities/windows/ViewTiny_XinChunActivity.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_XinChunActivity);

void ViewTiny_XinChunActivity::Show() {
    NotYet("ViewTiny_XinChunActivity::Show");
}

}  // namespace nv
