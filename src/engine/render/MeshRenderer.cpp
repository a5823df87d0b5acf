/*
 * Creates nodes that show a mesh, and gives a draw list one draw for each part that has something
 * to draw with. Joint matrices come from the caller; a mesh without a skeleton passes none.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/Light.h"

namespace nv {

NV_COMPONENT(MeshRenderer);

Ref<MeshRenderer> MeshRenderer::Create(std::string name, MeshPtr mesh, Ref<Node> parent) {
    const Ref<MeshRenderer> renderer = Node::Create(std::move(name), parent)->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    return renderer;
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", m_mesh);
}

void MeshRenderer::SubmitParts(DrawList& list, std::span<const Mat4> joints) {
    if (!m_mesh) return;
    const Node& node = GetNode();
    const Vec3 centre = node.ToWorld((m_mesh->Min() + m_mesh->Max()) / 2.0f);
    // Transform, joints and lights are worked out once and shared by the parts; the loop changes
    // just the part and its material. Mesh and materials go in as plain pointers, so the renderer
    // must keep them while the list is in use.
    MeshDraw draw{.mesh = m_mesh.get(),
                  .toWorld = node.WorldMatrix(),
                  .joints = joints,
                  .lights = Light::On(node.GetLayer(), list.GetView())};

    const std::vector<MaterialPtr>& materials = Materials();
    // With 3 parts and 2 materials the third part is not drawn; a spare material is ignored.
    for (std::size_t part = 0; part < std::min(m_mesh->Parts().size(), materials.size()); ++part) {
        const Shader* shader = materials[part]->GetShader();
        if (!shader) continue;
        // Layers that wait at alpha 0 for a cross-fade would otherwise cost their whole area.
        if (shader->blend != Shader::Blend::Opaque && materials[part]->GetColor().a <= 0) continue;
        draw.part = static_cast<int>(part);
        draw.material = materials[part].get();
        list.Add(draw, centre);
    }
}

}  // namespace nv
