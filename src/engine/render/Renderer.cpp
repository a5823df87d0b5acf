/*
 * Keeps the materials a renderer draws with, building the first from the described fields only
 * when something asks for the list while it is empty. Getting, replacing the first and setting the
 * queue all go through Materials(), which does that building.
 */
#include "engine/render/Renderer.h"

namespace nv {

// Copies the pointers, then swaps each for a copy of its material, so a change to one renderer's
// material does not show on the other. An empty list stays empty.
Renderer::OwnMaterials& Renderer::OwnMaterials::operator=(const OwnMaterials& other) {
    list = other.list;
    for (MaterialPtr& material : list) material = std::make_shared<Material>(*material);
    return *this;
}

void Renderer::Describe(Fields& fields) {
    fields("shader", m_shader);
    fields("texture", m_texture);
    fields("color", m_color);
    fields("tiling", m_tiling);
    fields("queue", m_queue);
    fields.Cloned(m_materials);
}

const std::vector<MaterialPtr>& Renderer::Materials() {
    if (m_materials.list.empty()) m_materials.list.push_back(DescribedMaterial());
    return m_materials.list;
}

void Renderer::SetMaterial(MaterialPtr material) {
    std::vector<MaterialPtr> materials = Materials();
    materials.front() = std::move(material);
    SetMaterials(std::move(materials));
}

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) {
    m_materials.list = std::move(materials);
    for (MaterialPtr& material : m_materials.list) {
        // Materials() hands out no null pointers: a gap gets a material without a shader.
        if (!material) material = Material::Create(nullptr);
    }
}

void Renderer::SetRenderQueue(int queue) {
    for (const MaterialPtr& material : Materials()) material->SetRenderQueue(queue);
}

MaterialPtr Renderer::DescribedMaterial() const {
    const MaterialPtr material = m_shader ? Material::Create(m_shader) : Material::Create(DefaultShader());
    material->SetMainTexture(m_texture);
    material->SetTextureScale(Material::kMainTexture, m_tiling);
    material->SetColor(m_color);
    if (m_queue) material->SetRenderQueue(*m_queue);
    return material;
}

}  // namespace nv
