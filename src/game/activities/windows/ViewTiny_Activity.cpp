#include "game/activities/windows/ViewTiny_Activity.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_Activity);

void ViewTiny_Activity::Show(bool) {
    NotYet("ViewTiny_Activity::Show");
}

}  // namespace nv
