/*
 * Reads a binary glTF file into a ModelFile: a flat list of parts, with meshes, materials, skins
 * and clips. tinygltf takes the container apart, then GltfReader goes through textures, nodes,
 * shapes and clips in that order, since each step looks up what earlier ones stored. Number data
 * comes in through ReadElements, and whatever has a direction in space is mirrored in x on its way
 * into the model. Faults surface as exceptions, and Parse turns a failed index lookup into a
 * readable one.
 */
#include "engine/render/ModelFile.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace nv {
namespace {

// glTF is right-handed and the engine's z runs the other way for the same x and y, so x changes
// sign. Triangles keep their corner order, because the mirrored mesh looks the same on the screen.
const Vec4 kMirrorPoint(-1, 1, 1, 1);
// For a quaternion as x, y, z, w. Mirroring x keeps turns about x and reverses those about y and
// z: (0, 0.71, 0, 0.71), a quarter turn about y, becomes (0, -0.71, 0, 0.71).
const Vec4 kMirrorRotation(1, -1, -1, 1);
// Its own inverse, so kMirror * m * kMirror takes a matrix m from file space to engine space on
// both its input and its output side.
const Mat4 kMirror = glm::scale(Mat4(1.0f), Vec3(kMirrorPoint));

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

// Numbers that are absent keep the fallback: {1, 2, 3} with fallback 0 gives (1, 2, 3, 0), and an
// empty list gives the fallback itself. tinygltf leaves a list empty when the file omits the
// property.
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 fallback) {
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i)
        fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied byte by byte, since a value in the buffer need not be aligned for its type.
    std::memcpy(&value, bytes, sizeof value);
    if constexpr (std::is_integral_v<T>) {
        // An unsigned byte of 51 gives 51 / 255 = 0.2. A signed byte reaches -128 / 127, just
        // below -1, hence the lower limit.
        if (normalized) return std::max(value / float(std::numeric_limits<T>::max()), -1.0f);
    }
    return static_cast<float>(value);
}

// Chosen once for an accessor and then called for each number. The readers differ in T but share
// one signature, so one pointer type fits them all.
auto NumberReaderFor(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return &ReadNumber<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return &ReadNumber<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return &ReadNumber<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return &ReadNumber<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return &ReadNumber<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return &ReadNumber<float>;
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

// Pictures stay encoded until they are drawn.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
    // Takes the place of the loader's own decoding: the file's bytes stand where pixels normally
    // would, and Read passes them to the textures. They are copied because the pointer belongs to
    // the loader.
    image->image.assign(bytes, bytes + size);
    return true;
}

// Serves for one file and one call of Read, which moves the finished model out. Index lookups use
// at() where the number comes straight from the file, so a bad one, even a negative one, throws
// std::out_of_range for Parse to catch.
class GltfReader {
public:
    explicit GltfReader(std::string_view bytes) {
        tinygltf::TinyGLTF loader;
        loader.SetImageLoader(KeepEncoded, nullptr);
        std::string error;
        std::string warning;
        if (!loader.LoadBinaryFromMemory(&m_gltf, &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.data()),
                                         bytes.size())) {
            // Just the first line of the loader's report is kept; without a line break the whole
            // text is.
            throw std::runtime_error(error.substr(0, error.find('\n')));
        }
    }

    ModelFile Read() {
        for (const tinygltf::Image& image : m_gltf.images) {
            m_textures.push_back(Texture::FromEncoded({image.image.begin(), image.image.end()}, image.name));
        }
        Require(!m_gltf.scenes.empty(), "the file has no scene");
        // A file that names no default scene has -1 here and gets its first scene.
        for (const int node : m_gltf.scenes.at(std::max(m_gltf.defaultScene, 0)).nodes)
            ReadNode(node, ModelFile::kNone);
        // Shapes wait until the whole tree is read, because a skin can name joints anywhere in the
        // scene. The list of parts no longer grows, so the references into it hold.
        for (const auto& [node, part] : m_partOfNode) ReadShape(m_gltf.nodes[node], m_model.parts[part]);
        for (const tinygltf::Animation& animation : m_gltf.animations)
            m_model.clips.push_back(ReadClip(animation));
        return std::move(m_model);
    }

private:
    // The elements of an accessor, padded with (0, 0, 0, 1). A matrix gives its four columns.
    std::vector<Vec4> ReadElements(int index) const {
        const tinygltf::Accessor& accessor = m_gltf.accessors.at(index);
        const tinygltf::BufferView& view = m_gltf.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& data = m_gltf.buffers.at(view.buffer).data;
        const auto read = NumberReaderFor(accessor.componentType);
        const std::size_t numbers = tinygltf::GetNumComponentsInType(accessor.type);
        const std::size_t numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // A stride of 0 means tightly packed: three floats make 12 bytes. Otherwise elements are
        // interleaved with other data.
        const std::size_t stride = view.byteStride ? view.byteStride : numbers * numberSize;
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // Count and start are compared with the buffer first, before a huge count can enter the
        // product. The last element needs just its own bytes: start 12, stride 32 and three
        // elements of 12 bytes end at 12 + 64 + 12 = 88.
        Require(accessor.count > 0 && std::max(accessor.count, start) <= data.size() &&
                    start + (accessor.count - 1) * stride + numbers * numberSize <= data.size(),
                "an accessor reaches outside its buffer");

        // Rounded up to whole Vec4s: 1 to 4 numbers take one, and the 16 of a 4 by 4 matrix take
        // four.
        const std::size_t columns = (numbers + 3) / 4;
        std::vector<Vec4> elements(accessor.count * columns, Vec4(0, 0, 0, 1));
        for (std::size_t i = 0; i < accessor.count; ++i) {
            for (std::size_t n = 0; n < numbers; ++n) {
                // Number 6 of the second 4 by 4 matrix lands in elements[4 + 1][2]. Components
                // beyond `numbers` keep the padding.
                elements[i * columns + n / 4][n % 4] =
                    read(&data[start + i * stride + n * numberSize], accessor.normalized);
            }
        }
        return elements;
    }

    // Goes from a node number in the file to an index in m_model.parts. Valid once the tree has
    // been read.
    int PartOf(int node) const {
        Require(m_partOfNode.contains(node), "a skin or a clip names a node outside the scene");
        return m_partOfNode.at(node);
    }

    void ReadNode(int index, int parent) {
        const tinygltf::Node& node = m_gltf.nodes.at(index);
        const int position = static_cast<int>(m_model.parts.size());
        // The node is entered before its children are visited, so this also stops a loop in the
        // tree, which would otherwise recurse without end.
        Require(m_partOfNode.emplace(index, position).second, "a node has two parents");

        ModelFile::Part part{.name = node.name.empty() ? fmt::format("node{}", index) : node.name,
                             .parent = parent};
        // Names joined from the top: "body" with a child "tail" gives "body/tail". Clips find
        // their nodes by such paths.
        part.path = parent == ModelFile::kNone ? part.name : m_model.parts[parent].path + "/" + part.name;
        ReadTransform(node, part);
        // Added before the recursion, so a parent comes before its children and the index taken
        // above is the one it gets.
        m_model.parts.push_back(std::move(part));
        for (const int child : node.children) ReadNode(child, position);
    }

    static void ReadTransform(const tinygltf::Node& node, ModelFile::Part& part) {
        if (node.matrix.size() == 16) {
            const Mat4 matrix = kMirror * Mat4(glm::make_mat4(node.matrix.data())) * kMirror;
            part.position = matrix[3];
            // The columns hold the rotated axes times the scale, so their lengths are the scale:
            // (2, 0, 0), (0, 3, 0) and (0, 0, 4) give (2, 3, 4).
            part.scale = {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
            // Lengths lose the sign, and a quaternion cannot mirror. A negative determinant is
            // therefore carried by x, before the scale is divided out, so that a pure rotation is
            // left.
            if (glm::determinant(matrix) < 0) part.scale.x = -part.scale.x;
            part.rotation = glm::quat_cast(glm::scale(matrix, 1.0f / part.scale));
            return;
        }
        const Vec4 rotation = ToVec4(node.rotation, {0, 0, 0, 1}) * kMirrorRotation;
        part.position = ToVec4(node.translation, Vec4(0)) * kMirrorPoint;
        // The file stores w last, while this constructor takes it first.
        part.rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
        // Scale acts along the axes in both directions alike, so mirroring leaves it unchanged.
        part.scale = ToVec4(node.scale, Vec4(1));
    }

    void ReadShape(const tinygltf::Node& node, ModelFile::Part& part) const {
        // The part stays without a mesh, and gets no renderer when the model is built.
        if (node.mesh < 0) return;
        std::vector<Mesh::Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Mesh::Part> ranges;
        for (const tinygltf::Primitive& primitive : m_gltf.meshes.at(node.mesh).primitives) {
            Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangles can be drawn");
            const std::vector<Mesh::Vertex> added = ReadVertices(primitive);
            const std::size_t firstIndex = indices.size();
            // Each primitive counts its vertices from 0. After a first one with 4 vertices, index
            // 0 of the second becomes 4; this needs the size from before the new vertices are
            // added.
            for (const std::uint32_t index : ReadIndices(primitive, added.size()))
                indices.push_back(index + vertices.size());
            vertices.insert(vertices.end(), added.begin(), added.end());
            // Range and material are added together, so both lists match by index, as the renderer
            // expects. Primitives with 6 and 3 indices give ranges {0, 6} and {6, 3}.
            ranges.push_back({firstIndex, indices.size() - firstIndex});
            part.materials.push_back(ReadMaterial(primitive.material));
        }
        // The skin is checked against the vertices, so this must come before they are moved into
        // the mesh.
        if (node.skin >= 0) part.skin = ReadSkin(m_gltf.skins.at(node.skin), vertices);
        part.mesh = std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(ranges));
    }

    std::vector<Mesh::Vertex> ReadVertices(const tinygltf::Primitive& primitive) const {
        using Vertex = Mesh::Vertex;
        using Store = void (*)(Vertex&, Vec4);
        // Maps attribute names to the field they fill. The v coordinate is turned over, as glTF
        // counts it from the top: 0.25 becomes 0.75. A colour of three numbers gets alpha 1 from
        // the padding in ReadElements.
        static const std::map<std::string, Store> kAttributes = {
            {"POSITION", [](Vertex& vertex, Vec4 v) { vertex.position = v * kMirrorPoint; }},
            {"NORMAL", [](Vertex& vertex, Vec4 v) { vertex.normal = v * kMirrorPoint; }},
            {"TEXCOORD_0", [](Vertex& vertex, Vec4 v) { vertex.uv = {v.x, 1 - v.y}; }},
            {"COLOR_0", [](Vertex& vertex, Vec4 v) { vertex.color = Color{v.r, v.g, v.b, v.a}; }},
            {"WEIGHTS_0", [](Vertex& vertex, Vec4 v) { vertex.weights = v; }},
            {"JOINTS_0",
             [](Vertex& vertex, Vec4 v) {
                 // The limits make the number fit a byte. A joint of 300 becomes 255, which
                 // ReadSkin still refuses, as a skin has at most 48 joints.
                 for (int i = 0; i < 4; ++i)
                     vertex.joints[i] = static_cast<std::uint8_t>(std::clamp(v[i], 0.0f, 255.0f));
             }},
        };
        Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        std::vector<Vertex> vertices;
        for (const auto& [name, accessor] : primitive.attributes) {
            const auto store = kAttributes.find(name);
            // Attributes outside the table are skipped. A field that no attribute fills keeps its
            // default from Mesh::Vertex, such as a normal pointing up.
            if (store == kAttributes.end()) continue;
            const std::vector<Vec4> values = ReadElements(accessor);
            // ReadElements gives at least one element, so an empty list means that this is the
            // first attribute, and it sets the length for the others.
            Require(vertices.empty() || vertices.size() == values.size(),
                    "the attributes of a mesh differ in length");
            vertices.resize(values.size());
            for (std::size_t i = 0; i < values.size(); ++i) store->second(vertices[i], values[i]);
        }
        return vertices;
    }

    std::vector<std::uint32_t> ReadIndices(const tinygltf::Primitive& primitive,
                                           std::size_t vertexCount) const {
        std::vector<std::uint32_t> indices;
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            // Without indices the vertices are used in order, three for each triangle: 0, 1, 2,
            // then 3, 4, 5.
            std::iota(indices.begin(), indices.end(), 0);
            return indices;
        }
        for (const Vec4& element : ReadElements(primitive.indices)) {
            // Checked against this primitive's own vertices. Once the offset is added, a number
            // too large could land in the next primitive and pass the test in Mesh.
            Require(element.x >= 0 && element.x < vertexCount,
                    "a triangle names a vertex that the mesh does not have");
            indices.push_back(static_cast<std::uint32_t>(element.x));
        }
        return indices;
    }

    Material ReadMaterial(int index) const {
        // A primitive may have no material; the default one is opaque and white, without a
        // texture.
        const tinygltf::Material source = index < 0 ? tinygltf::Material() : m_gltf.materials.at(index);
        // "MASK" and "BLEND" both get the transparent shader. A shader named in the material's
        // extras overrides the choice.
        std::string shader = source.alphaMode == "OPAQUE" ? "Mobile/Diffuse" : "Transparent/Diffuse";
        if (source.extras.Has("shader")) shader = source.extras.Get("shader").Get<std::string>();

        Material material(&Shader::Get(shader));
        const Vec4 color = ToVec4(source.pbrMetallicRoughness.baseColorFactor, Vec4(1));
        material.SetName(source.name);
        material.SetColor(Color{color.r, color.g, color.b, color.a});
        material.SetTwoSided(source.doubleSided);
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
            // Two steps: the material names a texture, and that names an image, which is what
            // m_textures is indexed by.
            material.SetMainTexture(m_textures.at(m_gltf.textures.at(texture).source));
        }
        return material;
    }

    std::shared_ptr<const ModelFile::Skin> ReadSkin(const tinygltf::Skin& source,
                                                    const std::vector<Mesh::Vertex>& vertices) const {
        const std::size_t count = source.joints.size();
        Require(count > 0 && count <= Mesh::kMaxJoints, "a skin has no joints, or too many");
        // All four joints of a vertex count, even those with weight 0. With 2 joints, 0 and 1 are
        // allowed.
        Require(std::ranges::all_of(
                    vertices, [&](const auto& vertex) { return std::ranges::max(vertex.joints) < count; }),
                "a vertex names a joint that the skin does not have");

        auto skin = std::make_shared<ModelFile::Skin>();
        for (const int joint : source.joints) skin->joints.push_back(PartOf(joint));
        // Identity stands in when the file gives no bind matrices, so there is one for each joint
        // either way.
        skin->inverseBind.assign(count, Mat4(1.0f));
        if (source.inverseBindMatrices < 0) return skin;

        const std::vector<Vec4> columns = ReadElements(source.inverseBindMatrices);
        Require(columns.size() >= count * 4, "a skin has too few bind matrices");
        for (std::size_t i = 0; i < count; ++i) {
            // Four columns belong to each joint: joint 2 starts at column 8.
            const Vec4* column = &columns[i * 4];
            skin->inverseBind[i] = kMirror * Mat4(column[0], column[1], column[2], column[3]) * kMirror;
        }
        return skin;
    }

    ClipPtr ReadClip(const tinygltf::Animation& animation) const {
        struct Target {
            const char* property;
            // The same mirror as in ReadTransform, so an animated node moves in the same space as
            // its resting pose.
            Vec4 mirror;
        };
        static const std::map<std::string, Target> kTargets = {
            {"translation", {"position", kMirrorPoint}},
            {"rotation", {"quaternion", kMirrorRotation}},
            {"scale", {"scale", Vec4(1)}},
        };
        auto clip = std::make_shared<AnimationClip>();
        clip->name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const auto target = kTargets.find(channel.target_path);
            // Other channels, such as morph weights, are left out of the clip.
            if (target == kTargets.end()) continue;
            clip->AddCurve({.path = PathFromPlayer(m_model.parts[PartOf(channel.target_node)]),
                            .property = &ClipProperty::Get(target->second.property),
                            .keys = ReadKeys(animation.samplers.at(channel.sampler), target->second.mirror)});
        }
        return clip;
    }

    std::vector<ClipKey> ReadKeys(const tinygltf::AnimationSampler& sampler, Vec4 mirror) const {
        const std::vector<Vec4> times = ReadElements(sampler.input);
        const std::vector<Vec4> values = ReadElements(sampler.output);
        // A spline is followed by straight lines; each of its values stands between two tangents.
        const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        Require(values.size() == times.size() * stride, "a clip's times and values differ in number");

        const bool stepped = sampler.interpolation == "STEP";
        std::vector<ClipKey> keys;
        for (std::size_t i = 0; i < times.size(); ++i) {
            // With a stride of 3 the value is the middle one, so key 2 reads values[7]; with a
            // stride of 1, stride / 2 is 0 and key 2 reads values[2].
            keys.push_back(
                {.time = times[i].x, .value = values[i * stride + stride / 2] * mirror, .stepped = stepped});
        }
        return keys;
    }

    // Paths are relative to the node that plays the clips: the single top if there is one, else
    // the node above all tops.
    std::string PathFromPlayer(const ModelFile::Part& part) const {
        if (!m_model.HasSingleTop()) return part.path;
        // With the top "body", "body/tail" becomes "tail". For the top itself the length without
        // the slash would be overrun by one, which makes substr throw, so min stops at the end and
        // leaves an empty path.
        return part.path.substr(std::min(m_model.parts.front().path.size() + 1, part.path.size()));
    }

    tinygltf::Model m_gltf;
    ModelFile m_model;
    // From node number to part index. The two differ, since parts follow the order of the tree.
    std::map<int, int> m_partOfNode;
    std::vector<TexturePtr> m_textures;
};

}  // namespace

ModelFile ModelFile::Parse(std::string_view bytes) {
    try {
        return GltfReader(bytes).Read();
    } catch (const std::out_of_range&) {
        // at() reports a failure in terms of containers; this says what it means for the file.
        // Other exceptions pass through as they are.
        throw std::runtime_error("an index names something that the file does not have");
    }
}

bool ModelFile::HasSingleTop() const {
    // False for a file without parts, so a true result also means that the first part exists, and
    // it is that top.
    return std::ranges::count(parts, kNone, &Part::parent) == 1;
}

}  // namespace nv
