#include "game/platform/IosUIPlugin.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(IosUIPlugin);

void IosUIPlugin::Mount(IosUIType) {
    NotYet("IosUIPlugin::Mount");
}

}  // namespace nv
