/*
 * Turns a layer's figures into a plane in the scene, with a material of its own that can be
 * scrolled, faded or reordered separately.
 */
#include "game/presentation/theme/ThemeModel.h"

#include "engine/render/MeshRenderer.h"

namespace nv {

void ThemeLayer::Build(Ref<Node> parent, TexturePtr picture) {
    const Ref<MeshRenderer> plane = MeshRenderer::Create(name, Mesh::Plane(), parent);
    material = Material::Create(shader);
    // A missing picture would show as a white sheet.
    plane->SetEnabled(picture != nullptr);
    // The null test comes before this move, which may empty the pointer.
    material->SetMainTexture(std::move(picture));
    plane->SetMaterial(material);
    node = plane->GetNode();
    node->SetLocalPosition(position);
    node->SetLocalScale(scale);
    node->SetLocalEuler(eulerAngles);
}

}  // namespace nv
