/*
 * Builds a fish from its description as one mesh, then paints it and hangs it on a rig. The
 * builder collects half of the body and whatever comes in pairs in m_side, and what lies in the
 * mirror plane in m_middle, and JoinSides merges them with a mirrored copy. All parts are placed
 * on the straight body in its own space, so undulation and the turn into model space come after
 * the join. AddFin has to run before RigFor, because it records the shoulder that the limbs turn
 * about.
 */
#include "bake/models/fish/Fish.h"

#include <fmt/format.h>

#include "bake/models/fish/Body.h"
#include "bake/models/fish/Fin.h"
#include "bake/models/fish/Rig.h"
#include "bake/models/fish/Skin.h"

namespace nv::bake::models {
namespace {

constexpr int kRings = 34;
constexpr int kRowsPerJaw = 5;  // on one flank, above the lips and again below them
constexpr Rgb kThroat{0.3f, 0.1f, 0.12f};
constexpr Rgb kEnamel{1, 0.98f, 0.9f};
constexpr Vec3 kOutward{0, 0, 1};

enum class Jaw { Upper, Lower };

// Puts a fish together in the body's space. Whatever comes in pairs is built on one side and mirrored.
class FishBuilder {
public:
    explicit FishBuilder(const Description& fish)
        : m_fish(fish), m_body(fish), m_fins(ReadFins(fish, m_body)), m_skin(fish, m_body, m_fins) {}

    Model Build() {
        for (const Jaw jaw : {Jaw::Upper, Jaw::Lower}) AddFlank(jaw);
        AddMouth();
        for (size_t fin = 0; fin < m_fins.size(); ++fin) AddFin(fin);
        for (const Statement* eye : m_fish.All("eye")) AddEye(*eye);
        for (const Statement* barbel : m_fish.All("barbel")) AddBarbel(*barbel);
        for (const Statement* bill : m_fish.All("bill")) AddBill(*bill);
        for (const Statement* finlets : m_fish.All("finlets")) AddFinlets(*finlets);
        for (const Statement* thorns : m_fish.All("thorns")) AddThorns(*thorns);

        Model model{.name = m_fish.Name(), .texture = m_skin.Paint(), .shader = "Unlit/FishBt"};
        const Statement& swim = m_fish.Get("swim");
        const float wings = swim.Number("wings", 0);
        // Wings are bound by height in the body's space, so this has to come before Undulate
        // shifts the heights.
        Mesh whole = JoinSides(wings > 0);
        Undulate(whole, swim.Number("curve", 0));
        // The rig gets the same matrix as the mesh, so that its mouth and pivots land in the
        // mesh's space.
        const Mat4 toModel = ToModelSpace(whole.Extent(), swim.Number("roll", 0));
        model.mesh = whole.Transformed(toModel);
        AddRig(model, RigFor(swim, wings, toModel));
        return model;
    }

private:
    static std::vector<Fin> ReadFins(const Description& fish, const Body& body) {
        std::vector<Fin> fins;
        for (const Statement* fin : fish.Select(Fin::IsKeyword))
            fins.emplace_back(*fin, fish.Get("fins"), body);
        return fins;
    }

    // The colour travels in the vertex and the texture coordinate is the same for all, so these
    // parts need no painted area of their own.
    Vertex Plain(Rgb color) const { return {.uv = m_skin.WhiteUv(), .color = color}; }

    // Rings crowd towards the snout, where the shape changes fastest.
    static float RingAt(int ring) { return Body::kLength * std::pow(Share(ring, kRings), 1.55f); }

    // The mesh has a seam along the lips, which drifts back to the middle of the flank behind the mouth.
    float SeamAngle(float x) const {
        // Keeps the seam this many radians away from the back and the belly, so that each jaw has
        // some flank left to spread its rows over.
        constexpr float kNearestToEdge = 0.5f;
        const Body::Mouth& mouth = m_body.Jaws();
        // A mouth that starts behind the snout does not shape the seam, which then runs along the
        // middle of the flank.
        if (mouth.start > 0) return kPi / 2;
        const float lip =
            std::clamp(m_body.At(x).AngleAt(m_body.LipHeight(x)), kNearestToEdge, kPi - kNearestToEdge);
        return glm::mix(lip, kPi / 2, Ramp(mouth.corner, mouth.corner + 14, x));
    }

    // How far an open mouth moves a jaw: fully at the snout and not at all from the corner on,
    // where the flanks must meet again. With a gape of 4 the upper jaw rises by 1 and the lower
    // one drops by 3 at x = 0.
    Vec3 JawShift(Jaw jaw, float x) const {
        const Body::Mouth& mouth = m_body.Jaws();
        const float open = Saturate(1 - x / mouth.corner);
        return open * (jaw == Jaw::Upper ? Vec3(0, 0.25f * mouth.gape, 0)
                                         : Vec3(-mouth.jut, -0.75f * mouth.gape, 0));
    }

    // Equals row 0 of AddFlank at the same x, so that the mouth and the teeth join the flank
    // without a gap. Change the two together.
    Vec3 Lip(Jaw jaw, float x) const { return m_body.Surface(x, SeamAngle(x)) + JawShift(jaw, x); }

    void AddFlank(Jaw jaw) {
        m_side.AddGrid(kRings, kRowsPerJaw, [&](int ring, int row) {
            const float x = RingAt(ring);
            // Row 0 lies on the seam and the last row on the back (angle 0) or the belly (pi),
            // where the mirrored half takes over.
            const float angle = glm::mix(SeamAngle(x), jaw == Jaw::Upper ? 0 : kPi, Share(row, kRowsPerJaw));
            return Vertex{m_body.Surface(x, angle) + JawShift(jaw, x), m_body.Normal(x, angle),
                          m_skin.BodyUv(x, angle)};
        });
    }

    // The roof and floor of an open mouth, the dark of the throat between them, and the teeth.
    void AddMouth() {
        const Statement& statement = m_fish.Get("mouth");
        const int teeth = statement.Count("teeth", 0);
        const float fang = statement.Number("fang", 1);
        const Body::Mouth& mouth = m_body.Jaws();
        if (mouth.gape <= 0) return;

        // Stops at the first ring at or beyond the corner. The mouth thus shares its rings with
        // the flank, and roof and floor meet there because JawShift has run out.
        int rings = 1;
        while (rings < kRings && RingAt(rings) < mouth.corner) ++rings;
        for (const Jaw jaw : {Jaw::Upper, Jaw::Lower}) {
            const Vec3 inward = jaw == Jaw::Upper ? -kUp : kUp;
            m_side.AddGrid(rings, 1, [&](int ring, int row) {
                Vertex vertex = Plain(row == 0 ? kThroat * 2.2f : kThroat);
                // Row 0 follows the lip and row 1 is flattened onto the mirror plane, so that the
                // mirrored half completes the roof or floor.
                vertex.position = Lip(jaw, RingAt(ring)) * Vec3(1, 1, 1 - row);
                vertex.normal = inward;
                return vertex;
            });
            for (int tooth = 0; tooth < teeth; ++tooth) {
                // The different offsets make the jaws' teeth interlock: of 4 teeth the first upper
                // one is at 0.175 and the next at 0.425, with a lower one at 0.3125 between them.
                const float along = (tooth + (jaw == Jaw::Upper ? 0.7f : 0.25f)) / teeth;
                const float size = fang * (1.15f - 0.6f * along) * (tooth % 2 == 0 ? 1 : 0.75f);
                // Teeth stand 0.8 * corner / teeth apart, and a base is at most 0.76 of the same
                // measure wide, so neighbours do not overlap. The second limit keeps short teeth
                // from growing squat.
                const float halfBase = std::min(0.38f * mouth.corner / teeth, 0.3f * size);
                const float x = mouth.corner * (0.04f + 0.8f * along);
                const Vec3 tip = Lip(jaw, x) + inward * size + kOutward * 0.2f;
                m_side.AddBlade({Lip(jaw, x - halfBase), Lip(jaw, x + halfBase), tip}, Plain(kEnamel));
            }
        }
        const float front = mouth.corner * 0.22f;
        const auto inMiddle = [&](Jaw jaw, float x) { return Lip(jaw, x) * Vec3(1, 1, 0); };
        // This triangle lies in the mirror plane, so it goes into m_middle; in m_side it would be
        // doubled.
        m_middle.AddBlade({inMiddle(Jaw::Upper, front), inMiddle(Jaw::Lower, front),
                           inMiddle(Jaw::Upper, mouth.corner * 1.2f)},
                          Plain(kThroat));
    }

    void AddFin(size_t index) {
        const Fin& fin = m_fins[index];
        // The tail gets the most rows for its curved lobes. Fins with many columns get 2, which
        // keeps the triangle count down.
        const int rows = fin.Name() == "tail" ? 4 : fin.Columns() > 12 || fin.Name() == "pelvic" ? 2 : 3;
        // One normal serves the whole fin, taken across its two diagonals. It is turned to the +z
        // side, since the mirrored copy covers the other one.
        Vec3 normal =
            glm::normalize(glm::cross(fin.Point(0, 1) - fin.Point(1, 0), fin.Point(1, 1) - fin.Point(0, 0)));
        if (normal.z < 0) normal = -normal;

        Mesh web;
        web.AddGrid(fin.Columns(), rows, [&](int column, int row) {
            const float across = Share(column, fin.Columns());
            const float along = Share(row, rows);
            Vertex vertex{fin.Point(across, along), normal, m_skin.FinUv(index, across, along)};
            // The root stays with the body and the margin follows the limb fully. Limb 0 is right
            // for this side, and JoinSides moves the far copy to limb 1.
            if (fin.Name() == "pectoral") BindToLimb(vertex, 0, along);
            return vertex;
        });
        // The middle of the fin's root becomes the pivot in RigFor; with several pectoral
        // statements the last one counts.
        if (fin.Name() == "pectoral") m_shoulder = fin.Point(0.5f, 0);
        m_side.Append(web);
        // An unpaired fin lies in the mirror plane, where the far copy serves as its other face. A
        // paired one stands clear of it and needs a reversed copy here.
        if (fin.IsPaired()) m_side.Append(web.Reversed());
    }

    // A shallow dome that looks out more sideways than the skin under it does.
    void AddEye(const Statement& eye) {
        constexpr int kSides = 12;
        // The first ring is a point and the last dips below the centre, so that the rim is sunk
        // into the skin.
        constexpr std::array<Vec2, 4> kDome{
            {{0, 0.5f}, {0.62f, 0.4f}, {1, 0.14f}, {1.04f, -0.7f}}};  // radius, height
        const Vec2 at = eye.Pair("at");
        const float radius = eye.Number("size") / 2;
        const Vec3 centre = m_body.Flank(at) + kOutward * eye.Number("stalk", 0);
        // The push outwards also keeps this from running parallel to kUp on top of the head, where
        // the cross product below would vanish.
        const Vec3 facing = glm::normalize(m_body.Normal(at.x, m_body.AngleAt(at)) + kOutward * 0.5f);
        const Vec3 backward = glm::normalize(glm::cross(kUp, facing));
        const Vec3 upward = glm::cross(facing, backward);

        m_side.AddGrid(kSides, kDome.size() - 1, [&](int side, int ring) {
            const float angle = 2 * kPi * Share(side, kSides);
            const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * kDome[ring].x;
            const Vec3 outward = backward * offset.x + upward * offset.y;
            return Vertex{centre + (outward + facing * kDome[ring].y) * radius,
                          glm::normalize(facing + outward * 0.7f), m_skin.EyeUv(offset)};
        });
    }

    void AddBarbel(const Statement& barbel) {
        constexpr int kPieces = 6;
        const Vec2 at = barbel.Pair("at");
        // Below level 70 a barbel hangs from the lower jaw and has to drop with it when the mouth
        // is open.
        const Vec3 root = m_body.Flank(at) + (at.y > 70 ? JawShift(Jaw::Lower, at.x) : Vec3(0));
        const Vec3 reach = barbel.Triple("reach");
        // Takes most of the sideways reach but little of the rest, so that the barbel leaves the
        // head sideways before it turns to its end.
        const Vec3 bend = reach * Vec3(0.1f, 0.3f, 0.8f) + kUp * barbel.Number("lift", 0);
        const float radius = barbel.Number("width", 0.8f) / 2;

        std::vector<Vec3> path;
        std::vector<float> radii;
        for (int i = 0; i <= kPieces; ++i) {
            const float t = Share(i, kPieces);
            // A quadratic curve from the root over the bend to the reach, written without its
            // first point, as that is zero.
            path.push_back(root + glm::mix(bend * t, glm::mix(bend, reach, t), t));
            radii.push_back(radius * (1 - 0.75f * t));
        }
        m_side.AddTube(path, radii, 3, Plain(barbel.Color("color")));
    }

    // A spear, a paddle or a hammer in front of the head. It wears the skin of the brow above and of the jaw
    // below.
    void AddBill(const Statement& bill) {
        constexpr int kPieces = 10;
        constexpr int kRows = 4;
        const Vec2 span = bill.Pair("span");
        const std::vector<float> depths = bill.Numbers("depth");
        const std::vector<float> widths = bill.Numbers("width");
        const float height = m_body.LipHeight(0) + bill.Number("lift", 0);
        // The bill has no skin of its own, so it borrows the colours a little behind the corner of
        // the mouth.
        const float skinX = m_body.Jaws().corner + 4;

        m_side.AddGrid(kPieces, kRows, [&](int piece, int row) {
            const float t = Share(piece, kPieces);
            // Pinches both ends almost shut, which closes the bill without separate caps.
            const float closed = piece == 0 || piece == kPieces ? 0.05f : 1;
            // The lower limit keeps the division by `half` in the normal away from zero.
            const Vec2 half =
                glm::max(Vec2(Spline<float>(depths, t), Spline<float>(widths, t)) * 0.5f * closed, 0.02f);
            const float angle = kPi * Share(row, kRows);
            const Vec2 round{std::cos(angle), std::sin(angle)};
            // The first and last pieces cover just 0.6% of the span each, so the pinched ends come
            // out blunt: piece 1 is at 0.006 and piece 9 at 0.994.
            const float x =
                glm::mix(span.x, span.y, Saturate(Share(piece - 1, kPieces - 2)) * 0.94f + t * 0.06f);
            return Vertex{{x, height + round.x * half.x, round.y * half.y},
                          glm::normalize(Vec3(0, round / half)),
                          m_skin.BodyUv(skinX, row < kRows ? 0.15f + 0.12f * row : 2.2f)};
        });
    }

    // A row of small triangles along the back, the belly or both: a tuna's finlets, a sturgeon's ridge.
    void AddFinlets(const Statement& finlets) {
        const Vec2 span = finlets.Pair("span");
        const int count = finlets.Count("count", 1);
        const Vec2 sizes = finlets.Pair("size");  // above and below
        const Vertex look = Plain(finlets.Color("color"));
        const float pitch = (span.y - span.x) / count;
        for (int i = 0; i < count; ++i) {
            // A finlet fills 0.8 of its pitch and its point hangs 0.1 further back. Six of them
            // from 60 to 90 have a pitch of 5, so the first stands on 60 to 64 with its point at
            // 64.5.
            const float x = span.x + i * pitch;
            for (const auto& [angle, rise] : {std::pair{0.0f, sizes.x}, std::pair{kPi, -sizes.y}}) {
                // A size of 0 leaves that edge of the body bare.
                if (rise == 0) continue;
                // `rise` is negative on the belly, so this sinks the base into the body on both
                // edges.
                const Vec3 sunk = kUp * (rise * -0.15f);
                const Vec3 rear = m_body.Surface(x + pitch * 0.8f, angle);
                m_middle.AddBlade(
                    {m_body.Surface(x, angle) + sunk, rear + sunk, rear + Vec3(pitch * 0.1f, rise, 0)}, look);
            }
        }
    }

    void AddThorns(const Statement& thorns) {
        constexpr float kGoldenRatio = 0.618034f;
        const Vec2 span = thorns.Pair("span");
        const int count = thorns.Count("count", 1);
        const float size = thorns.Number("size");
        const Vertex look = Plain(thorns.Color("color"));
        for (int i = 0; i < count; ++i) {
            // The last thorn stops one step short of the span's end: with 10 thorns it stands at
            // 0.9 of the way.
            const float x = glm::mix(span.x, span.y, Share(i, count));
            // Golden ratio steps scatter the thorns over the flank without visible rows: the
            // shares run 0, 0.618, 0.236, 0.854. The result is the same on each bake.
            const float angle = kPi * glm::fract(i * kGoldenRatio);
            const Vec3 root = m_body.Surface(x, angle);
            const Vec3 tip = root + (m_body.Normal(x, angle) + kRight * 0.55f) * size;
            m_side.AddTube({root, tip}, {size * 0.16f, 0}, 3, look);
        }
    }

    // A ray's limbs are the two halves of its disc; any other fish's are its pectoral fins.
    Mesh JoinSides(bool hasWings) const {
        Mesh far = m_side.Transformed(Placement(Vec3(0), kNoTurn, {1, 1, -1}));
        // Passes the share back unchanged, so that this swaps the limb but not how strongly it
        // pulls.
        for (Vertex& vertex : far.vertices) BindToLimb(vertex, 1, vertex.weights.z);
        Mesh whole = m_side;
        whole.Append(far);
        whole.Append(m_middle);
        if (!hasWings) return whole;
        for (Vertex& vertex : whole.vertices) {
            // Weights grow with the square of the distance from the midline: halfway out a vertex
            // follows its wing by 0.25, at the edge fully. This replaces whatever limb binding the
            // vertex had.
            const float out = vertex.position.y / (m_body.Depth() / 2);
            BindToLimb(vertex, out > 0 ? 0 : 1, Saturate(out * out));
        }
        return whole;
    }

    // Lays a long fish in an S behind its head, since a straight one looks like a stick.
    static void Undulate(Mesh& mesh, float height) {
        constexpr float kWavelength = 72;
        for (Vertex& vertex : mesh.vertices) {
            const float x = vertex.position.x;
            // The shift fades in between x = 4 and 40, which leaves the snout in place. Only
            // heights change, so x and the fish's length stay as they were.
            vertex.position.y += height * Ramp(4, 40, x) * std::sin(2 * kPi * (x - 8) / kWavelength);
        }
    }

    // `roll` tips the back towards whoever sees the fish from its left, as every window does.
    static Mat4 ToModelSpace(const Bounds& bounds, float roll) {
        // Read from right to left: centre the length, scale it to 1, turn the snout from -x to +z,
        // then roll. The other two axes keep the body's own origin.
        return Placement(Vec3(0), Turn(roll, kForward) * Turn(90, kUp), Vec3(1 / bounds.Size().x)) *
               Placement({-bounds.Centre().x, 0, 0}, kNoTurn);
    }

    Rig RigFor(const Statement& swim, float wings, const Mat4& toModel) const {
        constexpr float kPectoralFlap = 14;
        const auto point = [&](Vec3 position) { return Vec3(toModel * Vec4(position, 1)); };
        // A direction has w = 0, so the matrix does not move it; normalizing takes the scale out
        // again.
        const Vec3 up = glm::normalize(Vec3(toModel * Vec4(kUp, 0)));
        const float mouthX = m_body.Jaws().start + 1;

        Rig rig{.mouth = point({mouthX, m_body.LipHeight(mouthX), 0}),
                .bendAxis = up,
                .flex = swim.Number("flex"),
                .waves = swim.Number("waves", 1),
                .flap = wings > 0 ? wings : kPectoralFlap};
        // Both limbs are turned by the same angle in the clips, so opposite axes make them beat as
        // mirror images.
        if (wings > 0) {
            rig.limbs = {{{Vec3(0), kForward}, {Vec3(0), -kForward}}};
        } else {
            rig.limbs = {{{point(m_shoulder), up}, {point(m_shoulder * Vec3(1, 1, -1)), -up}}};
        }
        return rig;
    }

    // The constructor builds each of these from the ones before it, and C++ initializes them in
    // the order of declaration, so keep this order.
    const Description& m_fish;
    const Body m_body;
    const std::vector<Fin> m_fins;
    const Skin m_skin;
    Mesh m_side;    // mirrored to make the other side
    Mesh m_middle;  // not mirrored
    // Stays zero on a fish without pectoral fins.
    Vec3 m_shoulder{0};
};

}  // namespace

Model BuildFish(const Description& fish) {
    Model model = FishBuilder(fish).Build();
    // Checked on the finished mesh, so the limit counts both sides.
    if (model.mesh.triangles.size() > kMaxFishTriangles) {
        throw Fault(fish.Where(), fmt::format("{} has {} triangles; a fish may have {}", fish.Name(),
                                              model.mesh.triangles.size(), kMaxFishTriangles));
    }
    return model;
}

}  // namespace nv::bake::models
