/*
 * Turns parsed model files into live nodes. Both ways in, Instantiate and OnCreate, fetch the file
 * through Cached, which reads it on a miss, and pass it to BuildBelow, which makes the nodes
 * first, then the renderers and last the clips. Meshes and clips are shared with the cached file,
 * while nodes and materials are made anew for each copy.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/io/Assets.h"
#include "engine/render/Animation.h"
#include "engine/render/ModelFile.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace nv {
namespace {

// Enough for a full tank, without keeping every fish ever seen in memory.
constexpr std::size_t kKeptFiles = 32;

std::string FileOf(std::string_view path) {
    return Model::FileOf(path);
}

ModelFile Read(const std::string& file) {
    // Loading stands outside the try, so its errors pass unchanged; a parse error gets the file's
    // name in front, as in "a.glb: the file has no scene".
    const std::string bytes = Assets::Load(file);
    try {
        return ModelFile::Parse(bytes);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

// Good until the next call. Copies hold on to what they need, so an old file can be let go at any time.
const ModelFile& Cached(std::string_view path) {
    using Entry = std::pair<std::string, ModelFile>;
    // Ordered by last use, newest first, under the path without ".glb".
    static std::list<Entry> recent;
    if (const auto found = std::ranges::find(recent, path, &Entry::first); found != recent.end()) {
        // Splicing relinks the entry without copying the model.
        recent.splice(recent.begin(), recent, found);
    } else {
        // Read runs before the entry is made, so a file that throws leaves the list as it was and
        // is tried again next time.
        recent.emplace_front(path, Read(FileOf(path)));
        if (recent.size() > kKeptFiles) recent.pop_back();
    }
    return recent.front().second;
}

void AddRenderer(const ModelFile::Part& part, Node& node, const std::vector<Ref<Node>>& nodes) {
    Ref<MeshRenderer> renderer;
    if (part.skin) {
        std::vector<Ref<Node>> bones;
        // Joints are indices into the file's parts, and `nodes` has the same order.
        for (const int joint : part.skin->joints) bones.push_back(nodes[joint]);
        const Ref<SkinnedMeshRenderer> skinned = node.AddComponent<SkinnedMeshRenderer>();
        skinned->SetBones(bones, part.skin->inverseBind);
        renderer = skinned;
    } else {
        renderer = node.AddComponent<MeshRenderer>();
    }
    std::vector<MaterialPtr> materials;
    // Each renderer gets copies, so a change of colour or shader touches neither the cached file
    // nor another model. The textures inside them stay shared.
    for (const Material& material : part.materials) materials.push_back(std::make_shared<Material>(material));
    renderer->SetMaterials(std::move(materials));
    renderer->SetMesh(part.mesh);
}

// Gives the node that plays the clips.
Ref<Node> BuildBelow(Node& root, const ModelFile& file) {
    std::vector<Ref<Node>> nodes;
    for (const ModelFile::Part& part : file.parts) {
        // The file lists a parent before its children, so the parent's node is already there.
        const Ref<Node> node =
            Node::Create(part.name, part.parent == ModelFile::kNone ? Ref<Node>(root) : nodes[part.parent]);
        node->SetLocalPosition(part.position);
        node->SetLocalRotation(part.rotation);
        node->SetLocalScale(part.scale);
        nodes.push_back(node);
    }
    // Renderers wait for a second pass because a skin may name a joint that comes later in the
    // list than its mesh.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (file.parts[i].mesh) AddRenderer(file.parts[i], *nodes[i], nodes);
    }
    // This choice must agree with the paths in the clips, which the file reader writes relative to
    // the same node. A file with several tops plays from the root.
    const Ref<Node> player = file.HasSingleTop() ? nodes.front() : Ref<Node>(root);
    for (const ClipPtr& clip : file.clips) player->GetOrAddComponent<Animation>()->AddClip(clip);
    return player;
}

}  // namespace

NV_COMPONENT(Model);

std::string Model::FileOf(std::string_view path) {
    return fmt::format("{}.glb", path);
}

bool Model::Exists(std::string_view path) {
    return Assets::Exists(FileOf(path));
}

Ref<Node> Model::Instantiate(std::string_view path, Ref<Node> parent) {
    if (!Exists(path)) return nullptr;
    const ModelFile& file = Cached(path);
    // Just the last step of the path is used: "props/rock" becomes "rock(Clone)".
    const Ref<Node> root = Node::Create(std::filesystem::path(path).filename().string() + "(Clone)", parent);
    BuildBelow(*root, file);
    return root;
}

void Model::Describe(Fields& fields) {
    fields("file", m_file);
    fields("shader", m_shader);
    fields("queue", m_queue);
    fields("play", m_play);
    fields.Cloned(m_built);
}

void Model::OnCreate() {
    // The flag is set before building, so a component that already has it adds no second set of
    // nodes.
    if (std::exchange(m_built, true)) return;
    const Ref<Node> player = BuildBelow(GetNode(), Cached(m_file));
    for (const Ref<MeshRenderer>& renderer : player->GetComponentsInChildren<MeshRenderer>()) {
        if (m_queue) renderer->SetRenderQueue(*m_queue);
        if (!m_shader) continue;
        // Colour, textures and name stay as the file gave them; just the shader is exchanged.
        for (const MaterialPtr& material : renderer->Materials()) material->SetShader(m_shader);
    }
    if (m_play.empty()) return;
    // BuildBelow puts an Animation on the player when the file has clips, so a name in m_play
    // calls for such a file.
    const Ref<Animation> animation = player->GetComponent<Animation>();
    animation->State(m_play).wrap = WrapMode::Loop;
    animation->SetAutoPlay(m_play);
    animation->Play(m_play);
}

}  // namespace nv
