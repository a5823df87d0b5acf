/*
 * Shows a texture that may not be ready when it is asked for. The path stays in m_pathToLoad until
 * loading gives a final answer, and until then the mesh counts as outdated, so that building it
 * asks again. Size and mesh both go through GetTexture, which makes the attempt.
 */
#include "engine/ui/Picture.h"

#include "engine/io/Assets.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"

namespace nv {

NV_COMPONENT(Picture);
NV_COMPONENT(Solid);

const TexturePtr& Picture::GetTexture() const {
    if (!m_pathToLoad.empty()) {
        bool notNow = false;
        m_texture = Texture::Load(m_pathToLoad, &notNow);
        // Keeps the path for the next call. Any other answer clears it, so a missing picture is
        // reported once per Load.
        if (notNow) return m_texture;
        if (!m_texture) Assets::ReportMissing("picture " + m_pathToLoad + " of " + Path());
        m_pathToLoad.clear();
    }
    return m_texture;
}

void Picture::SetTexture(TexturePtr texture) {
    m_pathToLoad.clear();
    ChangeLook(m_texture, texture);
}

void Picture::Load(std::string_view path) {
    const TexturePtr kept = m_texture;  // or loading the same picture again would decode it again
    SetTexture(nullptr);
    // Must follow SetTexture, which clears the path.
    ChangeLook(m_pathToLoad, std::string(path));
    GetTexture();
}

void Picture::AskForPictures() const {
    if (GetNode().IsActiveInTree()) Texture::NoteAskedFor(GetTexture());
}

void Picture::Describe(Fields& fields) {
    ImageWidget::Describe(fields);
    fields("texture", m_pathToLoad);
    fields("uv", m_uv);
    fields("shader", m_shader);
    fields.Cloned(m_texture);
}

Vec2 Picture::ContentSize() const {
    // A mirrored part has a negative size, hence the abs. Half the width of a 200 x 100 texture
    // gives 100 x 100.
    return GetTexture() ? Vec2(m_texture->Width(), m_texture->Height()) * glm::abs(m_uv.Size()) : Vec2(0);
}

void Picture::BuildMesh(WidgetMesh& mesh, float) {
    if (!GetTexture()) return;
    BuildImage({.texture = m_texture, .uv = {m_uv.Min(), m_uv.Max()}, .size = ContentSize()}, mesh);
    if (!m_shader.empty()) mesh.shader = &Shader::Get(m_shader);
}

void Solid::BuildMesh(WidgetMesh& mesh, float) {
    mesh.AddBox(Bounds(), {{0, 0}, {1, 1}}, GetColor().WithAlpha(1));
}

}  // namespace nv
