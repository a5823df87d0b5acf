#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace nv {

struct Shader;

enum class FishShaderMode { translucence, cucoloris, normal };

// Makes every 3D fish that the game shows, and dresses it in the shaders of a display mode.
class CreateFish {
public:
    // Calls back before it returns, with a copy that has no parent and belongs to the caller. Its clips
    // are on its first child. A species whose model cannot be loaded is stood in for by a common fish;
    // the Ref is empty only when that fails too.
    static void LoadFish(std::string_view strFishID, FishShaderMode fishShaderMode,
                         const Callback<Ref<Node>>& callback);

    static void FishModeSetShader(Ref<Node> go, FishShaderMode fishShaderMode);
    static void SetShader(Ref<Node> go, const Shader* shader, bool isNol);
};

}  // namespace nv
