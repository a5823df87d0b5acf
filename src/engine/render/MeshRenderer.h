#pragma once

#include <span>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace nv {

// Draws a mesh at its node, each part with the material of the same index.
class MeshRenderer : public Renderer {
public:
    // A new node that shows a mesh:  MeshRenderer::Create("Clouds", Mesh::Plane(), sky)
    static Ref<MeshRenderer> Create(std::string name, MeshPtr mesh, Ref<Node> parent = nullptr);

    const MeshPtr& GetMesh() const { return m_mesh; }
    void SetMesh(MeshPtr mesh) { m_mesh = std::move(mesh); }

    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override { SubmitParts(list, {}); }

protected:
    std::string_view DefaultShader() const override { return "Unlit/Texture"; }
    void SubmitParts(DrawList& list, std::span<const Mat4> joints);

private:
    MeshPtr m_mesh;
};

}  // namespace nv
