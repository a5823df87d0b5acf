#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace nv {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// A shader with the values it draws with. Every renderer has materials of its own, so changing one
// changes one object. A named value reaches the uniform of that name and is ignored by a shader without it.
class Material {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";

    struct TextureSlot {
        TexturePtr texture;
        Vec2 scale{1, 1};
        Vec2 offset{0, 0};
    };
    template <class T>
    using Named = std::map<std::string, T, std::less<>>;

    // A material without a shader draws nothing.
    explicit Material(const Shader* shader = nullptr) : m_shader(shader) {}
    static MaterialPtr Create(const Shader* shader) { return std::make_shared<Material>(shader); }
    static MaterialPtr Create(std::string_view shaderName) { return Create(&Shader::Get(shaderName)); }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const Shader* GetShader() const { return m_shader; }
    void SetShader(const Shader* shader) { m_shader = shader; }

    // The shader's own queue until one is set; a queue that was set outlasts a change of shader.
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { m_renderQueue = queue; }

    // Draws back faces too, whatever the shader says.
    bool IsTwoSided() const { return m_twoSided; }
    void SetTwoSided(bool twoSided) { m_twoSided = twoSided; }

    // The shader's "_Color".
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

    // A slot without a texture draws as white.
    TexturePtr MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(TexturePtr texture) { SetTexture(kMainTexture, std::move(texture)); }
    TexturePtr GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, TexturePtr texture);
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);
    void SetTextureScale(std::string_view name, Vec2 scale);

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetMatrix(std::string_view name, const Mat4& value);

    const Named<TextureSlot>& Textures() const { return m_textures; }
    const Named<Mat4>& Matrices() const { return m_matrices; }

private:
    std::string m_name;
    const Shader* m_shader;
    std::optional<int> m_renderQueue;
    bool m_twoSided = false;
    Color m_color{1, 1, 1, 1};
    Named<TextureSlot> m_textures;
    Named<float> m_floats;
    Named<Mat4> m_matrices;
};

}  // namespace nv
