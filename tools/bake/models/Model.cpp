/*
 * Builds triangle meshes and works out where a model's nodes stand at rest. The shape builders
 * store vertices first and then pass their indices to Connect, which drops slivers and takes the
 * winding from the normals, so normals must be set before a triangle is connected. Transformed and
 * Reversed return changed copies in which winding and normals still agree.
 */
#include "bake/models/Model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace nv::bake::models {

void Mesh::Connect(uint32_t a, uint32_t b, uint32_t c) {
    constexpr float kSliver = 1e-5f;
    const Vec3 first = vertices[b].position - vertices[a].position;
    const Vec3 second = vertices[c].position - vertices[a].position;
    const Vec3 face = glm::cross(first, second);
    // The cross product's length is twice the area, and measuring it against the squared edges
    // makes the test independent of scale. Two edges of length 1 at a right angle give 1 against a
    // limit of 0.00002, while coinciding corners give 0 and are dropped.
    if (glm::length(face) <= kSliver * (glm::dot(first, first) + glm::dot(second, second))) return;
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    triangles.push_back({a, b, c});
}

void Mesh::AddGrid(int columns, int rows, const std::function<Vertex(int, int)>& corner) {
    const size_t first = vertices.size();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) vertices.push_back(corner(column, row));
    }
    // Corners lie row by row after the vertices already present: with 2 columns a row holds 3, so
    // column 1 of row 1 is first + 4.
    const auto at = [&](int column, int row) {
        return static_cast<uint32_t>(first + row * (columns + 1) + column);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Connect(at(column, row), at(column + 1, row), at(column + 1, row + 1));
            Connect(at(column, row), at(column + 1, row + 1), at(column, row + 1));
        }
    }
}

void Mesh::AddBlade(const std::array<Vec3, 3>& corners, const Vertex& look) {
    const Vec3 face = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // Without an area there is no direction to normalise, so nothing is added.
    if (glm::length(face) == 0) return;
    for (const float side : {1.0f, -1.0f}) {
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Vec3& corner : corners) {
            Vertex& vertex = vertices.emplace_back(look);
            vertex.position = corner;
            vertex.normal = glm::normalize(face) * side;
        }
        Connect(first, first + 1, first + 2);
    }
}

void Mesh::AddTube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides,
                   const Vertex& look) {
    const int last = static_cast<int>(path.size()) - 1;

    // Carrying one crosswise direction along the path keeps the tube from twisting.
    std::vector<Vec3> tangents;
    std::vector<Vec3> across;
    for (int i = 0; i <= last; ++i) {
        const Vec3 tangent = glm::normalize(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
        // The first direction is up, or right where the path is too steep for up to leave much of
        // a crosswise part. The path needs at least two points, and the two that give a tangent
        // must differ, or normalising divides by zero.
        const Vec3 before = i > 0 ? across.back() : std::abs(tangent.y) < 0.9f ? kUp : kRight;
        tangents.push_back(tangent);
        across.push_back(glm::normalize(before - tangent * glm::dot(before, tangent)));
    }
    AddGrid(sides, last, [&](int side, int i) {
        Vertex vertex = look;
        // Side 0 and the last side, at 360 degrees, share a place, which closes the tube. Its ends
        // stay open.
        vertex.normal = Turn(360 * Share(side, sides), tangents[i]) * across[i];
        vertex.position = path[i] + vertex.normal * radii[i];
        return vertex;
    });
}

void Mesh::Append(const Mesh& other) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const auto& [a, b, c] : other.triangles) triangles.push_back({first + a, first + b, first + c});
}

Mesh Mesh::Transformed(const Mat4& matrix) const {
    // The inverse transpose keeps normals perpendicular under uneven scaling, so the matrix must
    // be invertible. Doubling x turns the direction (1, 1, 0) into (0.5, 1, 0) before normalising.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    Mesh result = *this;
    for (Vertex& vertex : result.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    }
    // A mirroring matrix turns the winding over, and swapping two corners brings it back in line
    // with the normals.
    if (glm::determinant(matrix) < 0) {
        for (auto& triangle : result.triangles) std::swap(triangle[1], triangle[2]);
    }
    return result;
}

Mesh Mesh::Reversed() const {
    Mesh result = *this;
    for (Vertex& vertex : result.vertices) vertex.normal = -vertex.normal;
    for (auto& triangle : result.triangles) std::swap(triangle[1], triangle[2]);
    return result;
}

Bounds Mesh::Extent() const {
    if (vertices.empty()) return {};
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds.low = glm::min(bounds.low, vertex.position);
        bounds.high = glm::max(bounds.high, vertex.position);
    }
    return bounds;
}

int Model::AddNode(ModelNode node) {
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size()) - 1;
}

Mat4 Model::RestMatrix(int node) const {
    // The recursion ends above a root, whose parent is -1.
    if (node < 0) return Mat4(1);
    return RestMatrix(nodes[node].parent) * Placement(nodes[node].position, nodes[node].rotation);
}

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

Pixel ToPixel(Rgb color) {
    // Adding a half rounds to the nearest step: 0.5 becomes 127.5, then 128.
    const auto byte = [](float channel) { return static_cast<uint8_t>(Saturate(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), 255};
}

}  // namespace nv::bake::models
