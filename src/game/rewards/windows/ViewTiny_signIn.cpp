#include "game/rewards/windows/ViewTiny_signIn.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_signIn);

void ViewTiny_signIn::Open() {
    NotYet("ViewTiny_signIn::Open");
}

}  // namespace nv
