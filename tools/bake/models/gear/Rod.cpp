#include "bake/models/gear/Rod.h"

#include <map>

#include <fmt/format.h>

#include "bake/models/gear/Parts.h"

namespace nv::bake::models {
namespace {

constexpr float kLength = 1.15f;
constexpr float kGripEnd = 0.37f;
constexpr std::array<float, 7> kBoneHeights{0, 0.33f, 0.44f, 0.56f, 0.69f, 0.83f, 0.98f};
constexpr std::array<float, 6> kGuideHeights{0.29f, 0.52f, 0.72f, 0.89f, 1.03f, kLength};
constexpr float kReelDrop = 0.05f;  // from the rod's axis to where the line leaves the reel
constexpr int kSides = 10;
constexpr Vec3 kButt{0.045f, 0, 0};  // keeps the grip on the screen while the rod is pulled back

// The game rests the first bone at z = 270 and bends all of them about z, so they run along their -x. A turn
// of 90 about y would make the first lean straight back and the others bend straight forward. The rod is held
// at the screen's left edge, so both are turned a little, to arch towards its middle.
constexpr Vec3 kFirstBoneAngles{0, 76, 270};
constexpr float kTwist = -18;  // of the upper bones against the first

// The game hangs the reel on the first guide with this turn. The guide undoes it, so reels are drawn in the
// rod's own axes.
constexpr Vec3 kReelAngles{-90, -90, 0};

// The texture's rows run along the rod. Its last rows are white, for the fittings.
constexpr int kTextureWidth = 32;
constexpr int kPaintedRows = 1000;
constexpr int kTextureHeight = 1024;
constexpr Vec2 kWhiteUv{0.5f, 0.995f};

float BlankRadius(float y) {
    return glm::mix(0.0105f, 0.0028f, std::pow(Saturate((y - kGripEnd) / (kLength - kGripEnd)), 0.8f));
}

float GuideRadius(size_t guide) {
    return glm::mix(0.014f, 0.005f, std::sqrt(Share(guide - 1, kGuideHeights.size() - 2)));
}

Vec3 GuidePosition(size_t guide) {
    const float y = kGuideHeights[guide];
    return {0, y, guide == 0 ? kReelDrop : BlankRadius(y) + GuideRadius(guide) * 1.4f};
}

// How much of the second colour shows at a point, given in centimetres around and along the blank.
using Pattern = float (*)(Vec2 point);

const std::map<std::string_view, Pattern> kPatterns{
    {"plain", [](Vec2) { return 0.0f; }},
    {"tip", [](Vec2 p) { return Ramp(70, 95, p.y); }},
    {"knots",
     [](Vec2 p) {
         return Bell(glm::mod(p.y, 9.0f) - 4, 0.35f) + 0.35f * Bell(glm::mod(p.y, 9.0f) - 4, 1.5f);
     }},
    {"grain", [](Vec2 p) { return 0.4f + 0.5f * RoughNoise(p * Vec2(2.5f, 0.15f), 1); }},
    {"bands", [](Vec2 p) { return Ramp(0.1f, 0.4f, std::sin(p.y * 2.2f + Noise(p * 0.6f, 2))); }},
    {"spots", [](Vec2 p) { return Ramp(0.2f, 0.35f, RoughNoise(p * 1.1f, 3)); }},
    {"cracks", [](Vec2 p) { return Bell(RoughNoise(p * 0.5f, 4), 0.1f); }},
    {"spiral", [](Vec2 p) { return Ramp(0.55f, 0.8f, std::sin(p.y * 1.3f + p.x * kPi / 2)); }},
    {"scales",
     [](Vec2 p) { return Ramp(0.55f, 1, glm::fract(p.y / 1.3f + 0.5f * std::abs(std::sin(p.x * kPi)))); }},
};

Image PaintRod(const Statement& blank, const Statement& grip) {
    constexpr float kGirth = 4;  // centimetres
    const auto pattern = kPatterns.find(blank.Text("pattern"));
    if (pattern == kPatterns.end())
        blank.FailAt("pattern", fmt::format("there is no pattern '{}'", blank.Text("pattern")));
    const Rgb paint = blank.Color("color");
    const Rgb second = blank.Color("second");
    const Rgb cork = grip.Color("color");

    Image image(kTextureWidth, kTextureHeight, ToPixel(kWhite));
    for (int row = 0; row < kPaintedRows + 4; ++row) {
        for (int column = 0; column < kTextureWidth; ++column) {
            const Vec2 point{kGirth * Share(column, kTextureWidth), 100 * kLength * Share(row, kPaintedRows)};
            const Rgb color =
                point.y < 100 * kGripEnd
                    ? cork * (0.94f + 0.09f * Noise(point * 5.0f, 5) + 0.05f * std::sin(point.y * 6))
                    : glm::mix(paint, second, Saturate(pattern->second(point)));
            image.At(column, row) = ToPixel(color);
        }
    }
    return image;
}

void AddShaft(Mesh& mesh) {
    constexpr int kRings = 92;
    constexpr float kGripRadius = 0.015f;
    mesh.AddGrid(kSides, kRings, [](int side, int ring) {
        const float y = kLength * Share(ring, kRings);
        const float swell = 1 + 0.12f * Bell(y - kGripEnd + 0.05f, 0.04f);
        const float radius = ring == 0 ? 0 : y < kGripEnd ? kGripRadius * swell : BlankRadius(y);
        const Vec3 outward = Turn(360 * Share(side, kSides), kUp) * kForward;
        return Vertex{kUp * y + outward * radius,
                      outward,
                      {Share(side, kSides), Share(ring, kRings) * kPaintedRows / kTextureHeight}};
    });
}

void AddGuides(Mesh& mesh, const Statement& guides) {
    const Vertex metal{.uv = kWhiteUv, .color = guides.Color("color")};
    const Vertex thread{.uv = kWhiteUv, .color = guides.Color("wraps")};
    for (size_t guide = 1; guide < kGuideHeights.size(); ++guide) {
        const Vec3 centre = GuidePosition(guide);
        const float radius = GuideRadius(guide);
        const Vec3 foot = kUp * (centre.y - 0.022f);
        const float wrap = BlankRadius(foot.y) + 0.0009f;
        mesh.Append(MakeRing(radius, 0.002f + radius * 0.1f, metal).Transformed(Placement(centre, kNoTurn)));
        mesh.AddTube({foot, centre - kForward * radius}, {0.0014f, 0.0014f}, 4, metal);
        mesh.AddTube({foot - kUp * 0.008f, foot + kUp * 0.02f}, {wrap, wrap}, kSides, thread);
        mesh.AddTube({foot - kUp * 0.012f, foot - kUp * 0.008f}, {wrap, wrap}, kSides, metal);
    }
}

int BoneAt(float y) {
    return static_cast<int>(std::ranges::upper_bound(kBoneHeights, std::max(y, 0.0f)) -
                            kBoneHeights.begin()) -
           1;
}

// The mesh's node comes first, and the twist follows the first bone.
int NodeOf(int bone) {
    return bone == 0 ? 1 : bone + 2;
}

void AddBones(Model& model) {
    model.AddNode({.name = "Body"});
    model.AddNode({"Bone rod 01", 0, Vec3(0), FromEuler(kFirstBoneAngles)});
    model.AddNode({"Twist", NodeOf(0), Vec3(0), Turn(kTwist, kRight)});
    for (int bone = 1; bone < static_cast<int>(kBoneHeights.size()); ++bone) {
        const float length = kBoneHeights[bone] - kBoneHeights[bone - 1];
        model.AddNode({fmt::format("Bone rod {:02}", bone + 1), NodeOf(bone) - 1, -kRight * length});
    }
    for (size_t guide = 0; guide < kGuideHeights.size(); ++guide) {
        const int bone = NodeOf(BoneAt(kGuideHeights[guide]));
        const Vec3 position = glm::inverse(model.RestMatrix(bone)) * Vec4(GuidePosition(guide), 1);
        const Quat rotation =
            guide == 0 ? glm::inverse(FromEuler(kReelAngles) * FromEuler(kFirstBoneAngles)) : kNoTurn;
        model.AddNode({fmt::format("Dummy_guide{:03}", guide + 1), bone, position, rotation});
    }
}

// Around each joint the two bones share the rod, which rounds the bend.
void BindToBones(Vertex& vertex) {
    constexpr float kBlend = 0.05f;
    const int bone = std::max(1, BoneAt(vertex.position.y + kBlend));
    const float share = Saturate((vertex.position.y - kBoneHeights[bone] + kBlend) / (2 * kBlend));
    vertex.joints = {NodeOf(bone - 1), NodeOf(bone), 0, 0};
    vertex.weights = {1 - share, share, 0, 0};
}

}  // namespace

Model BuildRod(const Description& rod) {
    constexpr float kMillimetre = 0.001f;
    Model model{.name = rod.Name(),
                .mesh = BuildParts(rod, kMillimetre, kWhiteUv),
                .skinned = true,
                .texture = PaintRod(rod.Get("blank"), rod.Get("grip"))};
    AddShaft(model.mesh);
    AddGuides(model.mesh, rod.Get("guides"));
    AddBones(model);
    for (Vertex& vertex : model.mesh.vertices) BindToBones(vertex);
    model.mesh = model.mesh.Transformed(Placement(kButt, kNoTurn));
    model.nodes[NodeOf(0)].position = kButt;
    return model;
}

}  // namespace nv::bake::models
