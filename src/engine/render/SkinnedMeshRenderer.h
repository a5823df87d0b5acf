#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace nv {

// Draws a mesh that follows a set of nodes, its bones. Turning a bone is all it takes to bend the mesh.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    // `inverseBind` takes the mesh into the space of each bone.
    void SetBones(const std::vector<Ref<Node>>& bones, std::vector<Mat4> inverseBind);

    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

private:
    Slots<Node> m_bones{this, "bones"};
    std::vector<Mat4> m_inverseBind;
    std::vector<Mat4> m_pose;
};

}  // namespace nv
