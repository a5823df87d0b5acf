// The rendering rigs of the test scenes: cameras that draw into textures, and what shows those textures.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace nv {

class Overlay;

// Makes its camera draw into a 256 x 256 texture with a depth buffer.
class TestRTCamera : public Component {
public:
    RenderTexturePtr Texture() const { return m_texture; }

private:
    void OnCreate() override;
    RenderTexturePtr m_texture;
};

// Shows the texture of the TestRTCamera named in m_rt as its material's main texture.
class TestRTMesh : public Component {
public:
    void Describe(Fields& fields) override { fields("m_rt", m_rt); }
    std::string m_rt;  // the camera's node

private:
    void OnStart() override;
};

// Draws into a 1024 x 1024 texture, then after each picture copies it twice through the depth-of-field
// material into two 256 x 256 textures.
class TestShader1 : public Component {
public:
    static constexpr const char* kShader = "Shader/DOF_GUNIL";
    RenderTexturePtr Third() const { return m_third; }

private:
    void OnCreate() override;
    void AfterRender(Overlay& overlay);

    RenderTexturePtr m_first;
    RenderTexturePtr m_second;
    RenderTexturePtr m_third;
    MaterialPtr m_material;
};

// Draws into a 1024 x 1024 texture without a depth buffer.
class TestShader2 : public Component {
public:
    RenderTexturePtr Texture() const { return m_texture; }

private:
    void OnCreate() override;
    RenderTexturePtr m_texture;
};

// Shows shader1's third texture on plain1 and shader2's texture on plain2.
class TestShaderResult : public Component {
public:
    void Describe(Fields& fields) override;
    std::string plain1, plain2, shader1, shader2;  // nodes of the scene

private:
    void OnStart() override;
};

}  // namespace nv
