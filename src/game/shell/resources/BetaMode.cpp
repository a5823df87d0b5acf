/*
 * Fixes the run to release behaviour on the Android channels' path.
 */
#include "game/shell/resources/BetaMode.h"

namespace nv {

NV_COMPONENT(BetaMode);

void BetaMode::OnCreate() {
    IsBeta = false;
    SDKMode = eSDKMode::C_One;
}

}  // namespace nv
