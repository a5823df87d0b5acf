/*
 * Provides the iOS interface hook, whose Mount adds nothing on screen.
 */
#include "game/platform/IosUIPlugin.h"

#include "game/shell/resources/BetaMode.h"

namespace nv {

NV_COMPONENT(IosUIPlugin);

void IosUIPlugin::Mount(IosUIType) {
    [[maybe_unused]] const eSDKMode mode = BetaMode::SDKMode;
}

}  // namespace nv
