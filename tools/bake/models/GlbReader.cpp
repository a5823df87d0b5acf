/*
 * Turns the bytes of a binary glTF file into meshes, textures and names. ReadGlb has tinygltf
 * parse the bytes, then walks down from each root of one scene, and every primitive met on the way
 * becomes a Model of its own. The walk carries the product of the matrices above a node, so the
 * surfaces come out in the engine's space with no hierarchy left. Failed lookups and checks on the
 * way throw std::out_of_range, which ReadGlb turns into a Fault at the caller's place.
 */
#include <cstring>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "bake/models/Glb.h"

namespace nv::bake::models {
namespace {

// Copies the bytes because they may lie at an address that is not aligned for T. A normalised
// integer is divided by the largest value of T: as uint8_t, 255 gives 1 and 51 gives 0.2.
template <class T>
float ReadComponent(const unsigned char* bytes, bool normalised) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) /
           (normalised ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f);
}

// Gathers the primitives of a scene in their rest pose. Bad indices throw std::out_of_range.
class GlbReader {
public:
    explicit GlbReader(const tinygltf::Model& file) : m_file(file) {}

    // Adds the node, then everything below it. A path without a repeat is no longer than the
    // file's list of nodes, so with 3 nodes a depth of 4 proves a circle and ends the recursion.
    void Visit(int index, const Mat4& parent, GlbContents& contents, size_t depth = 0) const {
        if (depth > m_file.nodes.size()) throw std::out_of_range("its nodes form a circle");
        const tinygltf::Node& node = m_file.nodes.at(index);
        const Mat4 matrix = parent * LocalMatrix(node);
        contents.nodeNames.push_back(node.name);
        if (node.mesh >= 0) {
            // A skinned mesh is stored in the scene's space, whatever its node says.
            const Mat4 toEngine =
                Placement(Vec3(0), kNoTurn, {-1, 1, 1}) * (node.skin >= 0 ? Mat4(1) : matrix);
            for (const tinygltf::Primitive& primitive : m_file.meshes.at(node.mesh).primitives) {
                // The reference holds only until the next emplace_back, which may move the
                // surfaces.
                Model& surface = contents.surfaces.emplace_back(ReadPrimitive(primitive));
                surface.mesh = surface.mesh.Transformed(toEngine);
            }
        }
        for (const int child : node.children) Visit(child, matrix, contents, depth + 1);
    }

private:
    static Mat4 LocalMatrix(const tinygltf::Node& node) {
        // A whole matrix, stored column by column as glm expects, takes precedence over the
        // separate parts.
        if (node.matrix.size() == 16) return Mat4(glm::make_mat4(node.matrix.data()));
        const auto vector = [](const std::vector<double>& v, float fallback) {
            return v.size() == 3 ? Vec3(v[0], v[1], v[2]) : Vec3(fallback);
        };
        const std::vector<double>& turn = node.rotation;
        // The file puts w last, while the constructor takes it first.
        const Quat rotation = turn.size() == 4 ? Quat(turn[3], turn[0], turn[1], turn[2]) : kNoTurn;
        return Placement(vector(node.translation, 0), rotation, vector(node.scale, 1));
    }

    // Widens each item to a Vec4 and leaves 0 in the components that its type lacks. An index of
    // -1 becomes a huge size_t on its way into at(), so a missing buffer view throws too.
    std::vector<Vec4> ReadAccessor(int index) const {
        const tinygltf::Accessor& accessor = m_file.accessors.at(index);
        const tinygltf::BufferView& view = m_file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& data = m_file.buffers.at(view.buffer).data;
        const int components = std::min(4, tinygltf::GetNumComponentsInType(accessor.type));
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        if (stride <= 0) throw std::out_of_range("an accessor has no stride");

        std::vector<Vec4> items;
        for (size_t item = 0; item < accessor.count; ++item) {
            Vec4& value = items.emplace_back(0.0f);
            for (int i = 0; i < components; ++i) {
                // With a view at 100, an accessor at 12, a stride of 32 and 4-byte components,
                // component 1 of item 2 lies at 100 + 12 + 64 + 4 = 180.
                const size_t offset = view.byteOffset + accessor.byteOffset + item * stride + i * size;
                // The first test also keeps the sum in the second from wrapping round.
                if (offset >= data.size() || offset + size > data.size())
                    throw std::out_of_range("a buffer is too short");
                const unsigned char* bytes = &data[offset];
                const bool isFloat = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
                value[i] = isFloat     ? ReadComponent<float>(bytes, false)
                           : size == 1 ? ReadComponent<uint8_t>(bytes, accessor.normalized)
                           : size == 2 ? ReadComponent<uint16_t>(bytes, accessor.normalized)
                                       : ReadComponent<uint32_t>(bytes, false);
            }
        }
        return items;
    }

    template <class T>
    void ReadAttribute(const tinygltf::Primitive& primitive, const char* name, T Vertex::* field,
                       Mesh& mesh) const {
        const auto found = primitive.attributes.find(name);
        // The vertices then keep the value that Vertex gives the field by default.
        if (found == primitive.attributes.end()) return;
        const std::vector<Vec4> values = ReadAccessor(found->second);
        // The list only grows, so a shorter attribute does not cut off vertices that an earlier
        // one made.
        mesh.vertices.resize(std::max(mesh.vertices.size(), values.size()));
        for (size_t i = 0; i < values.size(); ++i) mesh.vertices[i].*field = T(values[i]);
    }

    // The attributes come first because corner checks each index against the finished vertices.
    // The material comes last because it recolours the vertices and may double the mesh.
    Model ReadPrimitive(const tinygltf::Primitive& primitive) const {
        Model surface;
        Mesh& mesh = surface.mesh;
        ReadAttribute(primitive, "POSITION", &Vertex::position, mesh);
        ReadAttribute(primitive, "NORMAL", &Vertex::normal, mesh);
        ReadAttribute(primitive, "TEXCOORD_0", &Vertex::uv, mesh);
        ReadAttribute(primitive, "COLOR_0", &Vertex::color, mesh);

        const bool indexed = primitive.indices >= 0;
        const std::vector<Vec4> indices = indexed ? ReadAccessor(primitive.indices) : std::vector<Vec4>{};
        const auto corner = [&](size_t i) {
            const auto index = static_cast<uint32_t>(indexed ? indices[i].x : i);
            if (index >= mesh.vertices.size()) throw std::out_of_range("an index names no vertex");
            return index;
        };
        // Adding 2 to i, rather than taking 2 from the size, keeps an empty list from wrapping
        // round. One or two corners left over at the end are dropped.
        for (size_t i = 0; i + 2 < (indexed ? indices.size() : mesh.vertices.size()); i += 3) {
            mesh.triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
        }
        if (primitive.material >= 0) ReadMaterial(m_file.materials.at(primitive.material), surface);
        return surface;
    }

    void ReadMaterial(const tinygltf::Material& material, Model& surface) const {
        const tinygltf::PbrMetallicRoughness& look = material.pbrMetallicRoughness;
        const Rgb tint(look.baseColorFactor.at(0), look.baseColorFactor.at(1), look.baseColorFactor.at(2));
        // Tinting comes before the reversed copy is made, so both sides get the colour once.
        for (Vertex& vertex : surface.mesh.vertices) vertex.color *= tint;
        if (material.doubleSided) surface.mesh.Append(surface.mesh.Reversed());
        if (look.baseColorTexture.index < 0) return;

        const tinygltf::Image& image =
            m_file.images.at(m_file.textures.at(look.baseColorTexture.index).source);
        // The copy below moves raw bytes, so any other pixel layout has to be refused first.
        if (image.bits != 8 || image.component != 4) throw std::out_of_range("a texture is not 8-bit colour");
        surface.texture = Image(image.width, image.height);
        // Relies on the texture holding its pixels in one run from At(0, 0), four bytes each.
        std::memcpy(static_cast<void*>(&surface.texture.At(0, 0)), image.image.data(), image.image.size());
    }

    const tinygltf::Model& m_file;
};

}  // namespace

// Only std::out_of_range is translated below, so a new check in GlbReader has to throw that type
// to be reported with the place.
GlbContents ReadGlb(std::string_view bytes, const Place& place) {
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())) {
        throw Fault(place, "not a binary glTF file: " + error);
    }

    GlbContents contents;
    try {
        // A file that names no default scene has -1 here and gets its first one; a file without
        // scenes fails in at().
        for (const int root : file.scenes.at(std::max(file.defaultScene, 0)).nodes) {
            GlbReader(file).Visit(root, Mat4(1), contents);
        }
    } catch (const std::out_of_range& cause) {
        throw Fault(place, std::string("the model cannot be read: ") + cause.what());
    }
    for (const tinygltf::Animation& animation : file.animations) contents.clipNames.push_back(animation.name);
    return contents;
}

}  // namespace nv::bake::models
