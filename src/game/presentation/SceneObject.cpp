#include "game/presentation/SceneObject.h"

namespace nv {

NV_COMPONENT(SceneObject);

}  // namespace nv
