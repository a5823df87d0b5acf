#include "game/presentation/CameraSub.h"

#include "engine/core/NotYet.h"

namespace nv {

void CameraSub::SetDepth(float) {
    NotYet("CameraSub::SetDepth");
}

}  // namespace nv
