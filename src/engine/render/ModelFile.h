#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace nv {

// The contents of a binary glTF file, turned into the engine's left-handed space by mirroring x.
// Copies of a model share its meshes, textures and clips.
struct ModelFile {
    static constexpr int kNone = -1;

    struct Skin {
        std::vector<int> joints;  // positions in `parts`
        std::vector<Mat4> inverseBind;
    };
    struct Part {
        std::string name;
        std::string path;
        int parent = kNone;
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1, 1, 1};
        MeshPtr mesh;
        std::vector<Material> materials;
        std::shared_ptr<const Skin> skin;
    };

    // Throws with the cause when the bytes are not a model that the engine can draw.
    static ModelFile Parse(std::string_view bytes);

    // With a single top part, that part plays the clips, and their paths start below it.
    bool HasSingleTop() const;

    std::vector<Part> parts;  // parents first
    std::vector<ClipPtr> clips;
};

}  // namespace nv
