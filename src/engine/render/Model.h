#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Shader.h"
#include "engine/scene/Component.h"

namespace nv {

// Builds the nodes of a model file below its own node, when that is first active. The bones are
// ordinary nodes. A model with clips gets an Animation on its top node, the first child here.
// The files used last are kept, so further copies cost only their nodes.
class Model : public Component {
public:
    // A copy named "file(Clone)", by asset path without ".glb". Empty when there is no such file;
    // throws when it is damaged.
    static Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = nullptr);
    static bool Exists(std::string_view path);
    // The asset of a model's path: "<path>.glb".
    static std::string FileOf(std::string_view path);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::string m_file;
    const Shader* m_shader = nullptr;
    std::optional<int> m_queue;
    std::string m_play;
    bool m_built = false;
};

}  // namespace nv
