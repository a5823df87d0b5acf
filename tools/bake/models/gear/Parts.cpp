/*
 * Turns a description's statements into meshes with vertex colours. BuildParts picks the
 * statements whose keyword is in a table of solids, and BuildPart makes each solid, places, copies
 * and mirrors it, then weathers the result. The solid makers start from a vertex that already
 * holds the colour and texture spot, and fill in position and normal. Lengths stay in the
 * description's units until BuildParts scales the joined mesh, its last step. The Build functions
 * for models then wrap that mesh in a single node or a rig.
 */
#include "bake/models/gear/Parts.h"

#include <map>

#include "bake/models/fish/Rig.h"

namespace nv::bake::models {
namespace {

constexpr float kMillimetre = 0.001f;

// Turns an outline of (y, radius) points about the y axis. Gentle corners are shaded round, sharp ones crisp.
Mesh Revolve(const std::vector<Vec2>& outline, int sides, const Vertex& look) {
    constexpr float kGentleCorner = 0.72f;  // a cosine
    const int last = static_cast<int>(outline.size()) - 2;
    const auto facing = [&](int piece) {
        const Vec2 along = glm::normalize(outline[piece + 1] - outline[piece]);
        // The piece's direction, turned a quarter. From (0, 5) to (10, 5) this gives (0, 1), away
        // from the axis, so an outline must run upwards for its normals to face out.
        return Vec2(-along.y, along.x);
    };
    Mesh mesh;
    for (int piece = 0; piece <= last; ++piece) {
        mesh.AddGrid(sides, 1, [&](int side, int end) {
            const Vec2 own = facing(piece);
            // `end` is 0 or 1, so this is the piece before or the piece after. At the outline's
            // two ends the clamp gives the piece itself, which leaves the normal as it is. Corners
            // that turn by less than about 44 degrees, whose cosine is 0.72, are blended.
            const Vec2 beside = facing(std::clamp(piece + 2 * end - 1, 0, last));
            const Vec2 normal = glm::dot(own, beside) > kGentleCorner ? glm::normalize(own + beside) : own;
            const Vec3 outward = Turn(360 * Share(side, sides), kUp) * kRight;
            Vertex vertex = look;
            vertex.position = kUp * outline[piece + end].x + outward * outline[piece + end].y;
            vertex.normal = kUp * normal.x + outward * normal.y;
            return vertex;
        });
    }
    return mesh;
}

// An outline in the xy plane, raised to a ridge point on both faces. Its middle must see all of it.
Mesh Emboss(const std::vector<Vec2>& outline, float thickness, const Vertex& look) {
    Vec2 middle{0};
    for (const Vec2& point : outline) middle += point / static_cast<float>(outline.size());
    Mesh mesh;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 from{outline[i], 0};
        const Vec3 to{outline[(i + 1) % outline.size()], 0};
        for (const float side : {0.5f, -0.5f})
            mesh.AddBlade({from, to, Vec3(middle, side * thickness)}, look);
    }
    return mesh;
}

Mesh Lathe(const Statement& lathe, const Vertex& look) {
    return Revolve(lathe.Pairs("outline"), std::max(3, lathe.Count("sides", 16)), look);
}

Mesh Tube(const Statement& tube, const Vertex& look) {
    const std::vector<Vec3> points = tube.Triples("path");
    const std::vector<float> widths = tube.Numbers("radius");
    // A straight tube needs one piece. Otherwise there are four for each entry of the longer list,
    // so three points with one width make 12 pieces and 13 cross-sections.
    const int pieces =
        points.size() == 2 && widths.size() <= 2 ? 1 : 4 * std::max(points.size(), widths.size());
    std::vector<Vec3> path;
    std::vector<float> radii;
    for (int i = 0; i <= pieces; ++i) {
        path.push_back(Spline<Vec3>(points, Share(i, pieces)));
        radii.push_back(std::max(0.0f, Spline<float>(widths, Share(i, pieces))));
    }
    Mesh mesh;
    mesh.AddTube(path, radii, std::max(3, tube.Count("sides", 7)), look);
    return mesh;
}

Mesh Ring(const Statement& ring, const Vertex& look) {
    return MakeRing(ring.Number("radius"), ring.Number("thickness"), look, ring.Number("arc", 360));
}

Mesh Ball(const Statement& ball, const Vertex& look) {
    const int sides = std::max(4, ball.Count("sides", 12));
    Mesh mesh;
    mesh.AddGrid(sides, sides * 2 / 3, [&](int side, int row) {
        Vertex vertex = look;
        vertex.normal = FromEuler({180 * Share(row, sides * 2 / 3), 360 * Share(side, sides), 0}) * kUp;
        vertex.position = vertex.normal * 0.5f;
        return vertex;
    });
    return mesh.Transformed(Placement(Vec3(0), kNoTurn, ball.Triple("size")));
}

Mesh Box(const Statement& box, const Vertex& look) {
    const Vec3 size = box.Triple("size");
    Mesh mesh;
    for (int face = 0; face < 6; ++face) {
        mesh.AddGrid(1, 1, [&](int u, int v) {
            Vertex vertex = look;
            vertex.normal = Vec3(0);
            // Faces 0 to 2 look along +x, +y and +z, 3 to 5 the opposite way, and u and v span the
            // other two axes. Face 4 is the underside, with u along z and v along x.
            vertex.normal[face % 3] = face < 3 ? 1 : -1;
            Vec3 corner = vertex.normal * 0.5f;
            corner[(face + 1) % 3] = u - 0.5f;
            corner[(face + 2) % 3] = v - 0.5f;
            vertex.position = corner * size;
            return vertex;
        });
    }
    return mesh;
}

Mesh Plate(const Statement& plate, const Vertex& look) {
    return Emboss(plate.Pairs("outline"), plate.Number("thickness"), look);
}

Mesh Star(const Statement& star, const Vertex& look) {
    constexpr int kCorners = 10;
    const float radius = star.Number("radius");
    std::vector<Vec2> outline;
    for (int i = 0; i < kCorners; ++i) {
        outline.emplace_back(Turn(360 * Share(i, kCorners), kForward) * kUp * radius *
                             (i % 2 == 0 ? 1 : 0.45f));
    }
    return Emboss(outline, radius * 0.6f, look);
}

// Decides both what counts as a part and how it is made. BuildParts selects by these keys, so the
// lookup in BuildPart finds an entry for each statement it is given.
const std::map<std::string_view, Mesh (*)(const Statement&, const Vertex&)> kSolids{
    {"lathe", Lathe}, {"tube", Tube},   {"ring", Ring}, {"ball", Ball},
    {"box", Box},     {"plate", Plate}, {"star", Star},
};

Mat4 PlacementOf(const Statement& part) {
    return Placement(part.Triple("at", Vec3(0)), FromEuler(part.Triple("turn", Vec3(0))),
                     part.Triple("scale", Vec3(1)));
}

// Metal mirrors a bright sky and a dark horizon; grime is a second colour in clouds.
void Weather(Mesh& mesh, const Statement& part) {
    constexpr float kGrimeSize = 9;
    const float shine = part.Number("shine", 0);
    for (Vertex& vertex : mesh.vertices) {
        const float height = glm::dot(vertex.normal, Vec3(0.4f, 0.8f, -0.45f));
        vertex.color *= 1 - shine * 0.4f * Bell(height + 0.1f, 0.3f);
        vertex.color = glm::mix(vertex.color, kWhite, shine * 0.22f * Bell(height - 0.7f, 0.25f));
        if (!part.Has("grime")) continue;
        const Vec2 place = Vec2(vertex.position.z + vertex.position.x, vertex.position.y) / kGrimeSize;
        vertex.color =
            glm::mix(vertex.color, part.Color("grime"), 0.8f * Ramp(0, 0.6f, RoughNoise(place, 1)));
    }
}

// Each copy is the one before it, turned about the origin by `spin` and moved by `step`.
Mesh BuildPart(const Statement& part, Vec2 uv) {
    const Vertex look{.uv = uv, .color = part.Color("color")};
    Mesh copy = kSolids.at(part.Keyword())(part, look).Transformed(PlacementOf(part));
    const Mat4 next = Placement(part.Triple("step", Vec3(0)), FromEuler(part.Triple("spin", Vec3(0))));
    Mesh mesh;
    // The first copy stands where the part was placed, so three copies have `next` applied 0, 1
    // and 2 times. A count below one leaves the mesh empty.
    for (int i = part.Count("copies", 1); i > 0; --i) {
        mesh.Append(copy);
        copy = copy.Transformed(next);
    }
    // Reflects all the copies together, so three become six. `mirror` is used as a scale: -1 1 1
    // reflects x.
    if (part.Has("mirror")) mesh.Append(mesh.Transformed(Placement(Vec3(0), kNoTurn, part.Triple("mirror"))));
    // Comes after copying and mirroring, so that the shine follows the way each copy faces and the
    // grime its place.
    Weather(mesh, part);
    return mesh;
}

Model Rigid(const Description& description) {
    return {.name = description.Name(),
            .nodes = {{.name = "Body"}},
            .mesh = BuildParts(description, kMillimetre)};
}

}  // namespace

// `radius` reaches to the middle of the band: 10 with a thickness of 2 spans 9 to 11. The pieces
// are spread over `degrees`, so a shorter arc is smoother.
Mesh MakeRing(float radius, float thickness, const Vertex& look, float degrees) {
    constexpr int kPieces = 18;
    constexpr int kSides = 6;
    Mesh mesh;
    mesh.AddGrid(kPieces, kSides, [&](int piece, int side) {
        const Quat around = Turn(degrees * Share(piece, kPieces), kUp);
        Vertex vertex = look;
        vertex.normal = around * Turn(360 * Share(side, kSides), kForward) * kRight;
        vertex.position = around * kRight * radius + vertex.normal * (thickness / 2);
        return vertex;
    });
    return mesh;
}

Mesh BuildParts(const Description& description, float unit, Vec2 uv) {
    Mesh mesh;
    for (const Statement* part :
         description.Select([](std::string_view word) { return kSolids.contains(word); })) {
        mesh.Append(BuildPart(*part, uv));
    }
    // Goes before the scaling, so that the `at` of `whole` is in the same units as that of the
    // parts.
    if (const Statement* whole = description.Find("whole")) mesh = mesh.Transformed(PlacementOf(*whole));
    return mesh.Transformed(Placement(Vec3(0), kNoTurn, Vec3(unit)));
}

Model BuildReel(const Description& reel) {
    return Rigid(reel);
}

Model BuildLure(const Description& lure) {
    return Rigid(lure);
}

Model BuildCatch(const Description& thing) {
    constexpr float kPerCent = 0.01f;
    Model model{.name = thing.Name(), .mesh = BuildParts(thing, kPerCent)};
    // The mouth needs the mesh's scale to stay in place on it. `whole` does not move it, so the
    // hook is given where it lies after that move.
    AddRig(model, {.mouth = thing.Get("hook").Triple("at") * kPerCent, .flex = 0});
    return model;
}

}  // namespace nv::bake::models
