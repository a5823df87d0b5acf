/*
 * Writes a Model as one binary glTF file. The constructor of GlbWriter does the collecting: vertex
 * data, indices, key times and the texture are appended to one buffer, while the JSON document
 * records where each piece lies and refers to it by its index in a list. The nodes have to be
 * added first, since meshes and the skin are then attached to them by index. Finish closes the
 * buffer and joins both parts behind their headers.
 */
#include <nlohmann/json.hpp>

#include "bake/models/Glb.h"

namespace nv::bake::models {
namespace {

using Json = nlohmann::ordered_json;

// The numbers by which the format names component types and buffer targets.
constexpr int kUnsignedByte = 5121;
constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;
constexpr int kFloat = 5126;
// Not a number of the format: AddView takes it to mean that no target is written.
constexpr int kNoTarget = 0;
constexpr int kVertexTarget = 34962;
constexpr int kIndexTarget = 34963;
constexpr int kClampToEdge = 33071;

constexpr Vec3 kMirror{-1, 1, 1};

// Mirroring x reverses turns about y and z but leaves a turn about x as it is. A quarter turn
// about y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71). The result is in the file's order,
// with w last.
Vec4 Mirrored(Quat rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

Json ToJson(Vec3 v) {
    return {v.x, v.y, v.z};
}

// The call inside decltype is never run, so an empty list is fine.
template <class Source, class Convert>
auto Map(const std::vector<Source>& items, Convert convert) {
    std::vector<decltype(convert(items.front()))> result;
    for (const Source& item : items) result.push_back(convert(item));
    return result;
}

// Writes the low 32 bits, lowest byte first, whatever the machine's own order: 28 becomes 1C 00 00
// 00.
void AppendWord(std::string& bytes, size_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(value >> shift));
}

// Rounds the length up to a multiple of 4: 5 bytes become 8, and 8 stay 8.
void PadToWord(std::string& bytes, char filler) {
    bytes.resize((bytes.size() + 3) / 4 * 4, filler);
}

// Collects the document and the binary buffer that it points into.
class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : m_model(model) {
        m_json["asset"] = {{"version", "2.0"}, {"generator", "Nuvifin bake"}};
        m_json["scene"] = 0;
        // The scene lists node 0 alone, so every other node has to descend from it to be seen.
        m_json["scenes"] = Json::array({{{"name", model.name}, {"nodes", {0}}}});
        AddNodes();
        AddMaterial();
        AddMesh(model.mesh, 0);
        // Node 0 carries the model's own mesh, so the loop starts at 1.
        for (size_t node = 1; node < model.nodes.size(); ++node) AddMesh(model.nodes[node].mesh, node);
        if (model.skinned) AddSkin();
        for (const Clip& clip : model.clips) AddClip(clip);
    }

    // To be called once, as each call adds another entry to the document's buffers.
    std::string Finish() {
        // The magic, the version and the total length take 12 bytes, and each of the two chunks
        // has a length and a tag of 8 bytes together: 12 + 8 + 8.
        constexpr size_t kHeaderBytes = 28;
        PadToWord(m_buffer, '\0');
        // Has to follow the padding, which the length includes, and precede the dump.
        m_json["buffers"].push_back({{"byteLength", m_buffer.size()}});
        std::string text = m_json.dump();
        PadToWord(text, ' ');

        std::string file = "glTF";
        AppendWord(file, 2);
        AppendWord(file, kHeaderBytes + text.size() + m_buffer.size());
        AppendWord(file, text.size());
        file += "JSON" + text;
        AppendWord(file, m_buffer.size());
        // The explicit 4 keeps the zero byte of the tag, at which a plain C string would end.
        return file.append("BIN\0", 4) + m_buffer;
    }

private:
    // Returns the item's index, by which other parts of the document refer to it. The first item
    // creates the list.
    size_t Add(const char* list, Json item) {
        m_json[list].push_back(std::move(item));
        return m_json[list].size() - 1;
    }

    size_t AddView(std::string_view bytes, int target) {
        // Starts each view on a multiple of 4, as its components need. After 5 bytes of earlier
        // data the next view begins at 8; the offset is therefore read after padding.
        PadToWord(m_buffer, '\0');
        Json view{{"buffer", 0}, {"byteOffset", m_buffer.size()}, {"byteLength", bytes.size()}};
        if (target != kNoTarget) view["target"] = target;
        m_buffer += bytes;
        return Add("bufferViews", view);
    }

    // Copies the items as they lie in memory and writes no stride, so T must have exactly the
    // layout that type and component describe, without gaps: a Vec3 is three floats for "VEC3".
    template <class T>
    size_t AddAccessor(const std::vector<T>& items, const char* type, int component = kFloat,
                       int target = kNoTarget) {
        const size_t view =
            AddView({reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)}, target);
        return Add(
            "accessors",
            {{"bufferView", view}, {"componentType", component}, {"count", items.size()}, {"type", type}});
    }

    template <class Convert>
    size_t AddAttribute(const Mesh& mesh, const char* type, Convert convert, int component = kFloat) {
        return AddAccessor(Map(mesh.vertices, convert), type, component, kVertexTarget);
    }

    // Keeps the order of the model's nodes, so an index means the same node in the model and in
    // the document. Parts that change nothing are left out, as the format's defaults stand for
    // them.
    void AddNodes() {
        for (const ModelNode& node : m_model.nodes) {
            Json entry{{"name", node.name}};
            const Vec4 turn = Mirrored(node.rotation);
            if (node.position != Vec3(0)) entry["translation"] = ToJson(node.position * kMirror);
            if (node.rotation != kNoTurn) entry["rotation"] = {turn.x, turn.y, turn.z, turn.w};
            const size_t index = Add("nodes", entry);
            // Relies on a parent standing before its children in the model, so that its entry
            // already exists.
            if (node.parent >= 0) m_json["nodes"][node.parent]["children"].push_back(index);
        }
    }

    void AddMesh(const Mesh& mesh, size_t node) {
        if (mesh.triangles.empty()) return;
        const size_t positions =
            AddAttribute(mesh, "VEC3", [](const Vertex& v) { return v.position * kMirror; });
        const Bounds bounds = mesh.Extent();
        // Negating x swaps its ends: a mesh from -1 to 3 is written from -3 to 1, so the new
        // minimum comes from the old maximum.
        m_json["accessors"][positions]["min"] = ToJson({-bounds.high.x, bounds.low.y, bounds.low.z});
        m_json["accessors"][positions]["max"] = ToJson({-bounds.low.x, bounds.high.y, bounds.high.z});

        Json attributes{{"POSITION", positions}};
        attributes["NORMAL"] = AddAttribute(mesh, "VEC3", [](const Vertex& v) { return v.normal * kMirror; });
        if (HasTexture())
            attributes["TEXCOORD_0"] = AddAttribute(mesh, "VEC2", [](const Vertex& v) { return v.uv; });
        // Without this attribute a reader takes the vertices as white, so it is written only if
        // some vertex differs.
        if (std::ranges::any_of(mesh.vertices, [](const Vertex& v) { return v.color != kWhite; })) {
            attributes["COLOR_0"] =
                AddAttribute(mesh, "VEC3", [](const Vertex& v) { return glm::clamp(v.color, 0.0f, 1.0f); });
        }
        if (m_model.skinned) {
            attributes["JOINTS_0"] = AddAttribute(mesh, "VEC4", JointsOf, kUnsignedByte);
            attributes["WEIGHTS_0"] = AddAttribute(mesh, "VEC4", [](const Vertex& v) { return v.weights; });
        }
        const Json primitive{{"attributes", attributes}, {"indices", AddIndices(mesh)}, {"material", 0}};
        m_json["nodes"][node]["mesh"] =
            Add("meshes", {{"name", m_model.name}, {"primitives", Json::array({primitive})}});
    }

    // The skin's joints are the nodes after the first; a joint without weight must be written as 0.
    static std::array<uint8_t, 4> JointsOf(const Vertex& vertex) {
        std::array<uint8_t, 4> joints{};
        // Node 3 is joint 2. Without the test, an unused slot holding 0 would wrap round to 255.
        for (int i = 0; i < 4; ++i) joints[i] = vertex.weights[i] > 0 ? vertex.joints[i] - 1 : 0;
        return joints;
    }

    size_t AddIndices(const Mesh& mesh) {
        std::vector<uint32_t> indices;
        // Mirroring turns every triangle over; swapping two corners restores the side that it
        // faces.
        for (const auto& [a, b, c] : mesh.triangles) indices.insert(indices.end(), {a, c, b});
        // Up to 65534 vertices fit 16-bit indices, the highest being 65533. The value 65535 is
        // thus never written as a short, where the format reserves it for restarting a primitive.
        if (mesh.vertices.size() >= UINT16_MAX)
            return AddAccessor(indices, "SCALAR", kUnsignedInt, kIndexTarget);
        return AddAccessor(std::vector<uint16_t>(indices.begin(), indices.end()), "SCALAR", kUnsignedShort,
                           kIndexTarget);
    }

    bool HasTexture() const { return m_model.texture.Width() > 0; }

    // Runs even without a texture, because each primitive names material 0.
    void AddMaterial() {
        Json surface{{"metallicFactor", 0}, {"roughnessFactor", 0.5}};
        if (HasTexture()) {
            const size_t view = AddView(m_model.texture.ToPng(), kNoTarget);
            const size_t image = Add("images", {{"bufferView", view}, {"mimeType", "image/png"}});
            const size_t sampler = Add("samplers", {{"wrapS", kClampToEdge}, {"wrapT", kClampToEdge}});
            surface["baseColorTexture"]["index"] = Add("textures", {{"source", image}, {"sampler", sampler}});
        }
        Add("materials", {{"name", m_model.name},
                          {"pbrMetallicRoughness", surface},
                          {"extras", {{"shader", m_model.shader}}}});
    }

    void AddSkin() {
        const Mat4 mirror = Placement(Vec3(0), kNoTurn, kMirror);
        std::vector<int> joints;
        std::vector<Mat4> inverseBinds;
        for (int node = 1; node < static_cast<int>(m_model.nodes.size()); ++node) {
            // Mirroring on both sides restates the matrix in the file's space. A joint resting at
            // x = 2 has an inverse that moves by -2; here it moves by 2, which brings the mirrored
            // joint at -2 back to 0.
            Mat4 inverse = mirror * glm::inverse(m_model.RestMatrix(node)) * mirror;
            inverse[3][3] = 1;  // exactly, whatever the rounding
            joints.push_back(node);
            inverseBinds.push_back(inverse);
        }
        const size_t accessor = AddAccessor(inverseBinds, "MAT4");
        // Node 0 is where the constructor put the model's own mesh.
        m_json["nodes"][0]["skin"] = Add("skins", {{"joints", joints}, {"inverseBindMatrices", accessor}});
    }

    // The count must not be 0, as front and back need an item; addChannel returns early for empty
    // keys.
    size_t AddTimes(size_t count, float seconds) {
        std::vector<float> times;
        for (size_t i = 0; i < count; ++i) times.push_back(seconds * Share(i, count - 1));
        const size_t accessor = AddAccessor(times, "SCALAR");
        m_json["accessors"][accessor]["min"] = {times.front()};
        m_json["accessors"][accessor]["max"] = {times.back()};
        return accessor;
    }

    void AddClip(const Clip& clip) {
        Json animation{{"name", clip.name}};
        // Channels with equally many keys share one list of times, since the times depend only on
        // the count and the clip's length.
        std::map<size_t, size_t> timesByCount;
        const auto addChannel = [&](int node, const char* path, const char* type, const auto& keys) {
            if (keys.empty()) return;
            if (!timesByCount.contains(keys.size()))
                timesByCount[keys.size()] = AddTimes(keys.size(), clip.seconds);
            // Taken before the push, so it is the index of the sampler about to be added; the list
            // counts as empty before its first item.
            const size_t sampler = animation["samplers"].size();
            animation["samplers"].push_back(
                {{"input", timesByCount[keys.size()]}, {"output", AddAccessor(keys, type)}});
            animation["channels"].push_back(
                {{"sampler", sampler}, {"target", {{"node", node}, {"path", path}}}});
        };
        for (const Track& track : clip.tracks) {
            addChannel(track.node, "translation", "VEC3",
                       Map(track.positions, [](Vec3 p) { return p * kMirror; }));
            addChannel(track.node, "rotation", "VEC4", Map(track.rotations, Mirrored));
            // Scales go out unchanged, because mirroring before and after a scale along the axes
            // cancels out.
            addChannel(track.node, "scale", "VEC3", track.scales);
        }
        Add("animations", animation);
    }

    const Model& m_model;
    Json m_json;
    // Only ever appended to, because the views hold offsets from its start.
    std::string m_buffer;
};

}  // namespace

std::string WriteGlb(const Model& model) {
    return GlbWriter(model).Finish();
}

}  // namespace nv::bake::models
