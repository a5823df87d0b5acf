/*
 * Builds a boat in centimetres with its deck at height 0, then stores it in metres once for each
 * berth. Hull defines the outline seen from above, and the deck, its painting, the sides and the
 * pulpit all follow it. Only the starboard side is modelled, and BuildBoat mirrors it once the
 * pulpit has been added. The deck takes its colour from the painted rows of the texture, while
 * sides and pulpit point at the white rows and carry their colours in the vertices.
 */
#include "bake/models/gear/Boat.h"

#include "bake/models/gear/Parts.h"

namespace nv::bake::models {
namespace {

// Boats are described in centimetres from the point of the deck that lies under the eye.
constexpr float kCentimetre = 0.01f;
constexpr float kEyeHeight = 140;
constexpr float kBow = 124;
constexpr float kStern = -20;
constexpr float kEntry = 125;  // the length over which the hull widens
constexpr int kStations = 28;

// The texture shows the deck from above. Its last rows are white, for everything else.
constexpr int kTextureSide = 384;
// Deck coordinates end at 372 / 384. The white point lies near row 382, clear of the few extra
// rows that PaintDeck adds.
constexpr int kPaintedRows = 372;
constexpr Vec2 kWhiteUv{0.5f, 0.995f};

class Hull {
public:
    explicit Hull(const Statement& hull)
        : m_halfBeam(hull.Number("beam") / 2),
          m_point(hull.Number("point")),
          m_bulwark(hull.Number("bulwark")) {}

    float HalfBeam() const { return m_halfBeam; }

    // The width grows from 0 at the bow and levels off smoothly at the full beam. Halfway along
    // the entry the base is 0.75, so a point of 1 gives 75% of the half beam and 0.5 gives 87%.
    float HalfWidthAt(float z) const {
        const float t = Saturate((kBow - z) / kEntry);
        return m_halfBeam * std::pow(t * (2 - t), m_point);
    }

    // The top of the starboard side at a station; stations crowd towards the bow.
    Vec3 Sheer(int station) const {
        // Squaring the share packs stations where the outline curves most: the first step is about
        // 0.2 long, the last about 10, and station 14 of 28 is already at z = 88.
        const float z = glm::mix(kBow, kStern, std::pow(Share(station, kStations), 2.0f));
        return {HalfWidthAt(z), m_bulwark, z};
    }

    // Takes the direction from the neighbours on either side, or from one at the ends. Stations
    // run from bow to stern, and that order makes the cross product point to starboard.
    Vec3 Outward(int station) const {
        const Vec3 along = Sheer(std::min(station + 1, kStations)) - Sheer(std::max(station - 1, 0));
        return glm::normalize(glm::cross(along, kUp));
    }

    // Runs a cross-section of (outward, up) points, listed from inboard to outboard, along the sheer.
    void Sweep(Mesh& mesh, const std::vector<Vec2>& section, const std::vector<Rgb>& colors) const {
        const int last = static_cast<int>(section.size()) - 1;
        mesh.AddGrid(kStations, last, [&](int station, int i) {
            const Vec2 along = section[std::min(i + 1, last)] - section[std::max(i - 1, 0)];
            Vec3 position = Sheer(station) + Outward(station) * section[i].x + kUp * section[i].y;
            // Near the bow, inboard points would cross the centreline and poke through the
            // mirrored half.
            position.x = station == 0 ? 0 : std::max(position.x, 0.0f);  // the two sides meet at the stem
            return Vertex{position, glm::normalize(kUp * along.x - Outward(station) * along.y), kWhiteUv,
                          colors[i]};
        });
    }

private:
    float m_halfBeam;
    float m_point;  // 0.5 is a round bow, 1 a sharp one
    float m_bulwark;
};

Image PaintDeck(const Statement& deck, const Hull& hull) {
    const Rgb wood = deck.Color("color");
    const Rgb seam = deck.Color("seams");
    const float plankWidth = deck.Number("planks");
    const float sprung = deck.Number("sprung", 0);  // 1 bends the planks to follow the sides
    const float grain = deck.Number("grain", 1);
    const bool athwart = deck.Number("athwart", 0) > 0;

    Image image(kTextureSide, kTextureSide, ToPixel(kWhite));
    // Four rows beyond the stern are painted too, so that filtering at the deck's edge does not
    // blend in white.
    for (int row = 0; row < kPaintedRows + 4; ++row) {
        const float z = glm::mix(kBow, kStern, Share(row, kPaintedRows));
        const float edge = hull.HalfWidthAt(z);
        for (int column = 0; column < kTextureSide; ++column) {
            const float x = hull.HalfBeam() * (2 * Share(column, kTextureSide) - 1);
            // With sprung at 1, the first value depends only on the distance to the side. At a
            // half beam of 40, a point at 20 where the edge is 30 gets 30, the same as a point at
            // 30 where the edge is 40.
            const Vec2 place =
                athwart ? Vec2(z, x) : Vec2(std::abs(x) + sprung * (hull.HalfBeam() - edge), z);
            const float across = place.x / plankWidth + 0.5f;
            // The half step centres a plank on the middle line. Port planks are numbered from 50
            // up so that their grain does not mirror starboard, but the middle plank keeps one
            // number across both sides.
            const int plank = Floor(across) + (x < 0 && !athwart && across > 1 ? 50 : 0);
            // Boards are 70 long, and each plank is shifted by its own amount so that the joints
            // do not line up.
            const float along = place.y / 70 + Hash(plank, 0, 1);

            const float streaks = RoughNoise({place.x * 1.4f, place.y * 0.07f + plank * 9}, 2);
            Rgb color = wood * (1 + grain * (0.16f * (Hash(plank, Floor(along), 3) - 0.5f) + 0.1f * streaks));
            // The distance to the nearest seam in centimetres: a fraction of 0.1 or 0.9 on a plank
            // 10 wide gives 1.
            const float toSeam = (0.5f - std::abs(glm::fract(across) - 0.5f)) * plankWidth;
            const float toButt = (0.5f - std::abs(glm::fract(along) - 0.5f)) * 70;
            color = glm::mix(color, seam,
                             std::max(Bell(toSeam, 0.4f), Saturate(grain) * 0.7f * Bell(toButt, 0.35f)));
            color *= 1 - 0.4f * Ramp(17, 3, edge - std::abs(x));  // the shadow of the side
            image.At(column, row) = ToPixel(color);
        }
    }
    return image;
}

void AddDeck(Mesh& mesh, const Hull& hull) {
    // Three points at each station: port, middle and starboard. The factor of 0 drops them from
    // the bulwark's top to the deck, and the coordinates match how PaintDeck maps columns and
    // rows.
    mesh.AddGrid(kStations, 2, [&](int station, int side) {
        const Vec3 position = hull.Sheer(station) * Vec3(side - 1, 0, 1);
        const Vec2 uv{0.5f + 0.5f * position.x / hull.HalfBeam(),
                      (kBow - position.z) / (kBow - kStern) * kPaintedRows / kTextureSide};
        return Vertex{position, kUp, uv};
    });
}

Mesh BuildSide(const Description& boat, const Hull& hull) {
    const Statement& rail = boat.Get("gunwale");
    const Rgb cap = rail.Color("color");
    const Rgb trim = rail.Color("trim");
    const Rgb paint = boat.Get("hull").Color("color");
    const float width = rail.Number("width");
    const float height = rail.Number("height", 1.6f);
    // Sections are measured from the sheer, so this is the deck's level seen from there.
    const float floor = -hull.Sheer(0).y;

    Mesh side;
    hull.Sweep(side, {{-width * 0.8f, floor}, {-width * 0.7f, 0}}, {paint * 0.6f, paint});
    hull.Sweep(side,
               {{-width, -0.8f},
                {-width * 0.9f, height * 0.6f},
                {-width * 0.7f, height},
                {-width * 0.3f, height},
                {-width * 0.1f, height * 0.6f},
                {0, -0.8f}},
               {cap * 0.7f, cap * 0.95f, cap, cap, cap * 0.95f, cap * 0.8f});
    hull.Sweep(side, {{-0.6f, 0.2f}, {0.6f, 0.7f}, {1.6f, 0}, {1.4f, -2}},
               {trim * 0.7f, trim, trim, trim * 0.7f});
    // The outer planking starts behind the trim and runs to 12 below the deck.
    hull.Sweep(side, {{0.5f, -1}, {-2, floor}, {-10, floor - 12}}, {paint, paint * 0.9f, paint * 0.6f});
    return side;
}

// A guard rail on stanchions that follows the sheer.
void AddPulpit(Mesh& side, const Statement& pulpit, const Hull& hull) {
    constexpr int kStationsApart = 4;
    const float height = pulpit.Number("height");
    const float radius = pulpit.Number("radius", 0.7f);
    const Vertex look{.uv = kWhiteUv, .color = pulpit.Color("color")};
    std::vector<Vec3> path;
    for (int station = 0; station <= kStations; ++station) {
        Vec3 foot = hull.Sheer(station) - kForward * 3.0f;
        foot.x *= 0.96f;
        // The rail leans aft by 0.6 of its height, and every fourth station, from 2 to 26, gets a
        // stanchion that ends on it.
        path.push_back(foot + Vec3(0, height, -height * 0.6f));
        if (station % kStationsApart == 2)
            side.AddTube({foot, path.back()}, {radius, radius * 0.8f}, 6, look);
    }
    side.AddTube(path, std::vector<float>(path.size(), radius), 6, look);
}

}  // namespace

Model BuildBoat(const Description& boat) {
    const Hull hull(boat.Get("hull"));
    Mesh side = BuildSide(boat, hull);
    if (const Statement* pulpit = boat.Find("pulpit")) AddPulpit(side, *pulpit, hull);

    // The parts and the deck are not mirrored, so they stay apart from the side until it is
    // complete.
    Mesh mesh = BuildParts(boat, 1, kWhiteUv);
    AddDeck(mesh, hull);
    mesh.Append(side);
    mesh.Append(side.Transformed(Placement(Vec3(0), kNoTurn, {-1, 1, 1})));

    Model model{.name = boat.Name(),
                .nodes = {{.name = "Body"}},
                .texture = PaintDeck(boat.Get("deck"), hull),
                .shader = "Legacy Shaders/Diffuse"};
    // Scales to metres and puts the eye at the origin: the deck point (0, 0, 100) becomes (0,
    // -1.4, 1).
    const Mat4 toEye = Placement(-kUp * kEyeHeight * kCentimetre, kNoTurn, Vec3(kCentimetre));
    for (const Statement* berth : boat.All("berth")) {
        const Mat4 placement =
            Placement(berth->Triple("at"), FromEuler(berth->Triple("turn")), berth->Triple("scale"));
        model.AddNode({.name = "Berth" + berth->Label(),
                       .parent = 0,
                       .mesh = mesh.Transformed(glm::inverse(placement) * toEye)});
    }
    return model;
}

}  // namespace nv::bake::models
