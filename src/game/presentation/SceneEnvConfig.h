#pragma once

#include "engine/core/Math.h"

// Where things start in the fishing scene.
namespace nv::SceneEnvConfig {

inline constexpr Vec3 vFishDefaultPos{0, -3, 10};
inline constexpr Vec3 vMainCamInitPos{0, 4, 0};
inline constexpr Vec3 vMainCamInitRot{30, 0, 0};

}  // namespace nv::SceneEnvConfig
