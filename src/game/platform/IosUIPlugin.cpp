#include "game/platform/IosUIPlugin.h"

#include "engine/core/NotYet.h"

namespace nv {

void IosUIPlugin::Mount(IosUIType) {
    NotYet("IosUIPlugin::Mount");
}

}  // namespace nv
