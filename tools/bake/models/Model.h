#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bake/graphics/Image.h"
#include "bake/models/Maths.h"

namespace nv::bake::models {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};  // from the texture's top left
    Rgb color{1};
    glm::ivec4 joints{0};  // indices into the model's nodes
    Vec4 weights{0};
};

struct Bounds {
    Vec3 low{0};
    Vec3 high{0};

    Vec3 Centre() const { return (low + high) * 0.5f; }
    Vec3 Size() const { return high - low; }
};

// Triangles under construction. Each faces the way its vertices' normals point, so builders need not mind
// their winding.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<uint32_t, 3>> triangles;

    // A surface of columns x rows quads; the function gives the vertex at each corner.
    void AddGrid(int columns, int rows, const std::function<Vertex(int column, int row)>& corner);

    // A flat triangle that shows from both sides. It takes all but position and normal from `look`.
    void AddBlade(const std::array<Vec3, 3>& corners, const Vertex& look);

    // A tube along a path, with a radius for each of its points.
    void AddTube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides,
                 const Vertex& look);

    void Append(const Mesh& other);
    Mesh Transformed(const Mat4& matrix) const;

    // The same surface seen from behind.
    Mesh Reversed() const;

    Bounds Extent() const;

private:
    void Connect(uint32_t a, uint32_t b, uint32_t c);
};

struct ModelNode {
    std::string name;
    int parent = -1;  // parents come before their children
    Vec3 position{0};
    Quat rotation = kNoTurn;
    Mesh mesh{};  // a rigid one of its own, mostly empty
};

// The motion of one node, sampled evenly over its clip. An empty list leaves that property alone.
struct Track {
    int node = 0;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<Vec3> scales;
};

struct Clip {
    std::string name;
    float seconds = 1;
    std::vector<Track> tracks;
};

// A model in the engine's space, with one opaque material. Its main mesh hangs on the first node; if that is
// skinned, all further nodes are its joints.
struct Model {
    std::string name;
    std::vector<ModelNode> nodes;
    Mesh mesh;
    bool skinned = false;
    Image texture;  // may be empty
    std::vector<Clip> clips;
    std::string shader = "Mobile/Diffuse";

    int AddNode(ModelNode node);

    // From a node's space to the model's, at rest.
    Mat4 RestMatrix(int node) const;
};

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

Pixel ToPixel(Rgb color);

}  // namespace nv::bake::models
