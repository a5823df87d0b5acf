#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace nv {

// What meshes and particles share: materials of their own. There is always at least one, which starts
// out as the template describes it. A clone gets copies.
class Renderer : public Drawable {
public:
    const MaterialPtr& GetMaterial() { return Materials().front(); }
    const std::vector<MaterialPtr>& Materials();
    void SetMaterial(MaterialPtr material);  // replaces the first
    void SetMaterials(std::vector<MaterialPtr> materials);

    // For all of its materials.
    void SetRenderQueue(int queue);

    void Describe(Fields& fields) override;

protected:
    virtual std::string_view DefaultShader() const = 0;

private:
    struct OwnMaterials {
        OwnMaterials& operator=(const OwnMaterials& other);

        std::vector<MaterialPtr> list;
    };

    MaterialPtr DescribedMaterial() const;

    OwnMaterials m_materials;
    const Shader* m_shader = nullptr;
    TexturePtr m_texture;
    Color m_color = kWhite;
    Vec2 m_tiling{1, 1};
    std::optional<int> m_queue;
};

}  // namespace nv
