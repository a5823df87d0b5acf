/*
 * Keeps a material's textures, numbers and matrices in maps by uniform name. Setters go through
 * Entry, which makes a missing entry; getters go through ValueOrDefault, which leaves the map as
 * it was.
 */
#include "engine/render/Material.h"

namespace nv {
namespace {

// Unlike operator[], this makes no string for a name that is already there.
template <class T>
T& Entry(Material::Named<T>& values, std::string_view name) {
    const auto found = values.find(name);
    return found != values.end() ? found->second : values[std::string(name)];
}

template <class T>
T ValueOrDefault(const Material::Named<T>& values, std::string_view name) {
    const auto found = values.find(name);
    // An unset name reads as T{}: 0 for a float, and for a texture slot no texture, scale (1, 1)
    // and offset (0, 0).
    return found != values.end() ? found->second : T{};
}

}  // namespace

int Material::GetRenderQueue() const {
    // The argument of value_or is worked out even when a queue is set, so the shader is tested for
    // null either way.
    return m_renderQueue.value_or(m_shader ? m_shader->renderQueue : RenderQueue::kGeometry);
}

TexturePtr Material::GetTexture(std::string_view name) const {
    return ValueOrDefault(m_textures, name).texture;
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
    Entry(m_textures, name).texture = std::move(texture);
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    return ValueOrDefault(m_textures, name).offset;
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    Entry(m_textures, name).offset = offset;
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    Entry(m_textures, name).scale = scale;
}

float Material::GetFloat(std::string_view name) const {
    return ValueOrDefault(m_floats, name);
}

void Material::SetFloat(std::string_view name, float value) {
    Entry(m_floats, name) = value;
}

void Material::SetMatrix(std::string_view name, const Mat4& value) {
    Entry(m_matrices, name) = value;
}

}  // namespace nv
