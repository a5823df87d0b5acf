/*
 * Bends a mesh by working out one world matrix a bone at each submit, from the bones' present
 * places, and handing them to SubmitParts.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace nv {

NV_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::SetBones(const std::vector<Ref<Node>>& bones, std::vector<Mat4> inverseBind) {
    m_bones.assign(bones.begin(), bones.end());
    m_inverseBind = std::move(inverseBind);
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields.Cloned(m_inverseBind);
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    m_pose.resize(m_inverseBind.size());
    for (std::size_t i = 0; i < m_pose.size(); ++i) {
        // The count follows the inverse binds. A bone that is not listed or is gone falls back to
        // the renderer's own node.
        const Node* bone = i < m_bones.size() ? m_bones[i].Get() : nullptr;
        m_pose[i] = bone ? bone->WorldMatrix() * m_inverseBind[i] : GetNode().WorldMatrix();
    }
    SubmitParts(list, m_pose);
}

}  // namespace nv
