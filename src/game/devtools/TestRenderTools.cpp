/*
 * Gives cameras textures to draw into and hands those textures to pictures or models that show
 * them. The producers make their textures in OnCreate, and the viewers look the producers up by
 * node name in OnStart, so a texture has to exist by then. Where a node, component or texture is
 * missing, the viewer keeps what it showed before.
 */
#include "game/devtools/TestRenderTools.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Picture.h"

namespace nv {
namespace {

// A picture or a model shows the texture.
void Show(const Ref<Node>& node, TexturePtr texture) {
    if (!node || !texture) return;
    if (const auto picture = node->GetComponent<Picture>()) return picture->SetTexture(std::move(texture));
    if (const auto renderer = node->GetComponent<Renderer>())
        renderer->GetMaterial()->SetMainTexture(std::move(texture));
}

}  // namespace

NV_COMPONENT(TestRTCamera);
NV_COMPONENT(TestRTMesh);
NV_COMPONENT(TestShader1);
NV_COMPONENT(TestShader2);
NV_COMPONENT(TestShaderResult);

void TestRTCamera::OnCreate() {
    m_texture = std::make_shared<RenderTexture>(256, 256, true);
    // Without a camera on the node the texture still exists, but nothing here draws into it.
    if (const auto camera = GetNode().GetComponent<Camera>()) camera->target = m_texture;
}

void TestRTMesh::OnStart() {
    const Ref<Node> camera = Scene::Find(m_rt);
    const auto rig = camera ? camera->GetComponent<TestRTCamera>() : nullptr;
    if (rig) Show(GetNode(), rig->Texture());
}

// Only the first texture gets a depth buffer, as the scene is drawn into it; the other two just
// receive copies.
void TestShader1::OnCreate() {
    m_first = std::make_shared<RenderTexture>(1024, 1024, true);
    m_second = std::make_shared<RenderTexture>(256, 256, false);
    m_third = std::make_shared<RenderTexture>(256, 256, false);
    // If the shader is not found, m_material stays null and is passed to Blit like that.
    if (const Shader* shader = Shader::Find(kShader)) {
        m_material = Material::Create(shader);
    } else {
        Log::Warning("{} is no shader here: the copies are plain", kShader);
    }
    if (const auto camera = GetNode().GetComponent<Camera>()) {
        camera->target = m_first;
        camera->afterRender.Add(this, &TestShader1::AfterRender);
    }
}

void TestShader1::AfterRender(Overlay& overlay) {
    // The order matters, since the second copy reads what the first has just written: 1024 x 1024
    // goes to 256 x 256, and that through the material again into m_third, which Third() hands
    // out.
    overlay.Blit(m_first, m_second, m_material);
    overlay.Blit(m_second, m_third, m_material);
}

void TestShader2::OnCreate() {
    m_texture = std::make_shared<RenderTexture>(1024, 1024, false);
    if (const auto camera = GetNode().GetComponent<Camera>()) camera->target = m_texture;
}

void TestShaderResult::Describe(Fields& fields) {
    fields("plain1", plain1);
    fields("plain2", plain2);
    fields("shader1", shader1);
    fields("shader2", shader2);
}

// The two pairs are independent: a missing shader1 node still lets shader2's texture reach plain2.
void TestShaderResult::OnStart() {
    const auto find = [](const std::string& name) { return Scene::Find(name); };
    if (const Ref<Node> first = find(shader1)) {
        if (const auto rig = first->GetComponent<TestShader1>()) Show(find(plain1), rig->Third());
    }
    if (const Ref<Node> second = find(shader2)) {
        if (const auto rig = second->GetComponent<TestShader2>()) Show(find(plain2), rig->Texture());
    }
}

}  // namespace nv
