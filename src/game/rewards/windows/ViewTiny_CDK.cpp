#include "game/rewards/windows/ViewTiny_CDK.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_CDK);

void ViewTiny_CDK::OnStart() {
    NotYet("ViewTiny_CDK::OnStart");
}

}  // namespace nv
