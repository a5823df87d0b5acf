/*
 * Turns a fish description into one texture and the coordinates by which a mesh looks it up. The
 * constructor reads the settings, samples the body's cross-sections and lays out the fins; the
 * methods that paint and map are const and work from that state. Paint fills one chart at a time.
 * A flank pixel becomes a SkinPoint that passes through ground, markings, scales, gills, face and
 * light in turn, and fins and the eye have shorter chains of their own. The Uv methods use the
 * same charts as Paint, so a point on the mesh finds the colour worked out for it.
 */
#include "bake/models/fish/Skin.h"

#include "bake/models/Model.h"

namespace nv::bake::models {
namespace {

// The flank fills the top of the texture. Below it lie two shelves of fins, with the eye and a white swatch
// at their right end.
constexpr int kWidth = 512;
constexpr int kFlankHeight = 240;
constexpr int kShelfHeight = 72;
constexpr int kHeight = kFlankHeight + 2 * kShelfHeight;
constexpr int kShelfWidth = kWidth - kShelfHeight;
// Charts are inset by this many pixels on each side. Fill repeats the border colour there, so that
// texture filtering at the edge of a chart does not pick up its neighbour.
constexpr int kMargin = 3;

constexpr Rgb kShadow{0.05f, 0.06f, 0.09f};
constexpr Rgb kGums{0.42f, 0.09f, 0.12f};

// Squaring deepens the hue as it darkens: before the shadow is added, a channel of 0.5 goes to
// 0.11 and one of 0.2 to 0.02. The amount is clamped, so callers may add several effects into one.
Rgb Darken(Rgb color, float amount) {
    return glm::mix(color, color * color * 0.45f + kShadow * 0.5f, Saturate(amount));
}

Rgb Lighten(Rgb color, float amount) {
    // The square root needs the clamp at 0, as a negative channel would give NaN. At full amount
    // black rises to 0.42 and white to 1.02.
    return glm::mix(color, glm::sqrt(glm::max(color, 0.0f)) * 0.6f + 0.42f, Saturate(amount));
}

// Six bits a channel look the same on a fish and pack much smaller.
Pixel ToTexel(Rgb color) {
    constexpr float kSteps = 63;
    return ToPixel(glm::floor(color * kSteps + 0.5f) / kSteps);
}

// From 0 to 1 and back, once for each unit.
float Zigzag(float value) {
    return 1 - std::abs(2 * (value - Floor(value)) - 1);
}

// Depends on the name alone, so a fish keeps its seed from one bake to the next. The remainder
// holds seed * 31 to about three million, far below the limit of an int.
int SeedOf(std::string_view name) {
    constexpr int kSeeds = 100003;
    int seed = 0;
    for (const char letter : name) seed = (seed * 31 + letter) % kSeeds;
    return seed;
}

std::optional<Rgb> OptionalColor(const Statement& statement, std::string_view name) {
    return statement.Has(name) ? std::optional(statement.Color(name)) : std::nullopt;
}

}  // namespace

Vec2 Skin::Chart::Uv(Vec2 share) const {
    // On the flank, a share of 0 lands on pixel 3 and a share of 1 on pixel 509 of 512.
    return (Vec2(left, top) + Vec2(kMargin) + share * Vec2(width - 2 * kMargin, height - 2 * kMargin)) /
           Vec2(kWidth, kHeight);
}

// The painter is called for each column and returns the function that colours it, so that what a column
// shares is worked out once.
template <class Painter>
void Skin::Chart::Fill(Image& image, Painter paint) const {
    for (int x = 0; x < width; ++x) {
        // The inverse of Uv, taken at the pixel's centre. Margin pixels fall outside 0 to 1 and
        // are clamped: column 0 of the flank gives -2.5 / 506, hence 0.
        const auto paintColumn = paint(Saturate((x + 0.5f - kMargin) / (width - 2 * kMargin)));
        for (int y = 0; y < height; ++y) {
            image.At(left + x, top + y) =
                ToTexel(paintColumn(Saturate((y + 0.5f - kMargin) / (height - 2 * kMargin))));
        }
    }
}

// Body and fins are held by reference and must outlive the skin. The fins must also keep their
// order, since their charts are found by index.
Skin::Skin(const Description& fish, const Body& body, const std::vector<Fin>& fins)
    : m_body(body), m_fins(fins), m_seed(SeedOf(fish.Name())) {
    const Statement& skin = fish.Get("skin");
    m_back = skin.Color("back");
    m_flank = skin.Color("flank");
    m_belly = skin.Color("belly");
    m_levels = skin.Triple("levels", {6, 48, 88});
    m_gloss = skin.Number("gloss", 0.5f);
    m_lateralLine = skin.Number("line", 0.25f);
    m_sheen = OptionalColor(skin, "sheen");

    const Statement& scales = fish.Get("scales");
    m_scales = {scales.Number("size"), scales.Number("strength", 0.5f), OptionalColor(scales, "rim")};
    const Statement& gill = fish.Get("gill");
    m_gill = {gill.Number("at"), gill.Count("slits", 0), gill.Number("strength", 1)};
    const Statement& mouth = fish.Get("mouth");
    m_lips = OptionalColor(mouth, "color");
    m_lipWidth = mouth.Number("lips", 0.9f);
    m_grin = mouth.Number("grin", 0);

    // One painted eye serves them all, so iris, pupil and scowl come from a single statement,
    // while place and radius are read for each eye.
    const Statement& firstEye = fish.Get("eye");
    m_iris = firstEye.Color("iris");
    m_pupil = firstEye.Number("pupil", 0.54f);
    m_scowl = firstEye.Number("scowl", 0);
    for (const Statement* eye : fish.All("eye")) {
        m_eyes.emplace_back(Vec2(body.Flank(eye->Pair("at"))), eye->Number("size") / 2);
    }
    for (const Statement* marking : fish.Select(Marking::IsKeyword)) {
        // The size is read before the marking is added, so the first gets m_seed + 10 and the
        // second m_seed + 20.
        m_markings.emplace_back(*marking, body, m_seed + 10 * static_cast<int>(m_markings.size() + 1));
    }
    // Both ends are included, because FinColor may ask for the section at Body::kLength itself.
    for (int x = 0; x <= Body::kLength; ++x) m_sections.push_back(body.At(x));
    LayOutFins();
}

// Each fin goes to the emptier shelf and gets a width in proportion to the length of its margin.
void Skin::LayOutFins() {
    constexpr float kSmallestClaim = 10;
    std::vector<float> claims;
    std::vector<int> shelves;
    float totals[2]{};
    for (const Fin& fin : m_fins) {
        claims.push_back(kSmallestClaim + glm::distance(fin.Point(0, 0.8f), fin.Point(1, 0.8f)));
        // Claims of 40, 30 and 20 go to shelves 0, 1 and 1, which then hold 40 and 50. A tie goes
        // to shelf 0.
        shelves.push_back(totals[0] <= totals[1] ? 0 : 1);
        totals[shelves.back()] += claims.back();
    }
    int used[2]{};
    // Widths need a second pass, since a shelf's total is known only once every fin has its place.
    // In the example above they are 440, 264 and 176. Rounding down keeps a row of fins from
    // running into the eye or the swatch.
    for (size_t i = 0; i < m_fins.size(); ++i) {
        const int shelf = shelves[i];
        const int width = static_cast<int>(kShelfWidth * claims[i] / totals[shelf]);
        m_finCharts.push_back({used[shelf], kFlankHeight + shelf * kShelfHeight, width, kShelfHeight});
        used[shelf] += width;
    }
}

// Angle 0 is the top of the back and pi the bottom of the belly.
Vec2 Skin::BodyUv(float x, float angle) const {
    return Chart{0, 0, kWidth, kFlankHeight}.Uv({x / Body::kLength, angle / kPi});
}

Vec2 Skin::FinUv(size_t fin, float across, float along) const {
    return m_finCharts[fin].Uv({across, along});
}

Vec2 Skin::EyeUv(Vec2 offset) const {
    // The offset points up while texture rows run down, hence the negative factor. Paint undoes
    // this mapping when it calls EyeColor.
    return Chart{kShelfWidth, kFlankHeight, kShelfHeight, kShelfHeight}.Uv(offset * Vec2(0.5f, -0.5f) + 0.5f);
}

Vec2 Skin::WhiteUv() const {
    // Paint fills no chart here, so the square keeps the white that the image starts with.
    return Chart{kShelfWidth, kFlankHeight + kShelfHeight, kShelfHeight, kShelfHeight}.Uv(Vec2(0.5f));
}

Image Skin::Paint() const {
    Image image(kWidth, kHeight, ToPixel(kWhite));
    Chart{0, 0, kWidth, kFlankHeight}.Fill(image, [this](float u) {
        const float x = u * Body::kLength;
        return [this, x, section = m_body.At(x)](float v) { return BodyColor(x, v * kPi, section); };
    });
    for (size_t i = 0; i < m_fins.size(); ++i) {
        m_finCharts[i].Fill(image, [this, i](float across) {
            return [this, i, across](float along) { return FinColor(m_fins[i], across, along); };
        });
    }
    Chart{kShelfWidth, kFlankHeight, kShelfHeight, kShelfHeight}.Fill(
        image, [this](float u) { return [this, u](float v) { return EyeColor({2 * u - 1, 1 - 2 * v}); }; });
    return image;
}

// Dark above and pale below, with a wandering border and a shimmer of a second colour.
Rgb Skin::Ground(const SkinPoint& point) const {
    // The noise is stretched along the body, 7 units against 4 around it, and shifts the borders
    // between the colours by moving the level instead of the colour.
    const float cloud = RoughNoise(Vec2(point.x / 7, point.arc / 4), m_seed);
    const float level = point.level + 4 * cloud;
    Rgb color = glm::mix(m_back, m_flank, Ramp(m_levels.x, m_levels.y, level));
    color = glm::mix(color, m_belly, Ramp(m_levels.y, m_levels.z, level));
    // The sheen is centred 6 levels above the pure flank colour, at 42 by default.
    if (m_sheen) color = glm::mix(color, *m_sheen, Bell(level - m_levels.y + 6, 13) * (0.5f + 0.3f * cloud));
    return color;
}

Rgb Skin::Marked(Rgb color, const SkinPoint& point, std::string_view part) const {
    // Markings are laid on in the order of the description, so a later one covers an earlier one.
    for (const Marking& marking : m_markings) {
        if (marking.Covers(part)) color = marking.Over(color, point);
    }
    return color;
}

Rgb Skin::BodyColor(float x, float angle, const Body::Section& section) const {
    const float height = std::cos(angle);
    const float y = section.Middle() + section.HalfDepth() * height;
    // Level runs from 0 at the back through 50 to 100 at the belly. The last value approximates
    // the distance around the body, so patterns do not smear where the flank turns away from view.
    // On a round section of radius 5 it is exact, Middle() + 5 * (pi / 2 - angle); with no width
    // it is just y.
    const SkinPoint point{x, y, 50 * (1 - height), y + section.halfWidth * (kPi / 2 - angle - height)};

    Rgb color = Marked(Ground(point), point, "body");
    color = WithScales(color, point, section);
    // The head's details are skipped farther back. Light comes last, so that gloss and shade lie
    // over everything else.
    if (x < m_gill.x + 12) color = WithFace(WithGills(color, point), point);
    return WithLight(color, point);
}

// The edge bows towards the tail. For a gill at 20 it lies at 20 on level 48 and at 14 on level
// 98.
float Skin::GillEdge(float level) const {
    const float height = (level - 48) / 50;
    return m_gill.x * (1 - 0.3f * height * height);
}

// Staggered rows of discs, each overlapping the ones behind it, that shrink towards the tail.
Rgb Skin::WithScales(Rgb color, const SkinPoint& point, const Body::Section& section) const {
    constexpr float kRadius = 0.66f;
    constexpr float kColumnPitch = 0.56f;
    const float behindGill = Ramp(-0.5f, 2, point.x - GillEdge(point.level));
    // The lateral line starts high behind the head, at level 30, and sinks to 47 by x = 85.
    const float lineLevel = 47 - 17 * Ramp(85, 25, point.x);
    // Converts levels to body units, 50 to half a depth, so that the line stays equally thick
    // where the body is thin.
    const float line = Bell((point.level - lineLevel) * section.HalfDepth() / 50, 0.26f);
    color = Darken(color, m_lateralLine * behindGill * line * (0.7f + 0.6f * Zigzag(point.x / 1.6f)));
    // Bare skin and the head get only a faint mottling. Leaving here also keeps a size of 0 out of
    // the division below.
    if (m_scales.size <= 0 || behindGill == 0) {
        return color * (1 + 0.035f * Noise(Vec2(point.x, point.arc) * 1.5f, m_seed));
    }

    // Squeezes the rows where the body is shallow, down to 0.6 of their height. They are counted
    // from the middle of the section, so they close in evenly from both sides.
    const float narrowing = 0.6f + 0.8f * section.HalfDepth() / m_body.Depth();
    const Vec2 place = Vec2(point.x, (point.arc - section.Middle()) / narrowing) / m_scales.size;
    // Starts at the frontmost disc that could still reach this point and moves towards the tail,
    // so the scale in front wins. A point at 1.0 tries the disc centred at 0.56 first, then the
    // one at 1.12.
    for (int column = Floor((place.x - kRadius) / kColumnPitch) + 1;; ++column) {
        const float stagger = (column & 1) * 0.5f;
        const int row = Floor(place.y - stagger + 0.5f);
        const Vec2 offset = (place - Vec2(column * kColumnPitch, row + stagger)) / kRadius;
        const float reach = glm::length(offset);
        // Only a point behind the centre can miss a disc. Once a centre is level with the point or
        // behind it, that disc is taken whatever the reach, which is what ends the loop.
        if (reach > 1 && offset.x > 0) continue;

        const float strength = m_scales.strength * behindGill * (1 - 0.55f * Ramp(65, 100, point.level));
        const float rim = Ramp(0.74f, 0.98f, reach);
        // One value for each scale. Its square below leaves most scales dull and lets a few shine.
        const float glint = Hash(column, row, m_seed);
        color = Lighten(
            color, strength * Bell(reach - 0.55f, 0.3f) * (0.12f + 0.45f * glint * glint + 0.15f * offset.y));
        if (m_scales.rim) return glm::mix(color, *m_scales.rim, Saturate(rim * strength * 1.2f));
        return Darken(color, strength * rim * 0.55f);
    }
}

Rgb Skin::WithGills(Rgb color, const SkinPoint& point) const {
    if (m_gill.slits > 0) {
        constexpr float kSlitPitch = 1.5f;
        const float x = point.x - m_gill.x + std::pow((point.level - 52) / 22, 2.0f) * 0.6f;
        // Finds the nearest slit, with the index clamped so that none appear beyond the first and
        // last. With five slits, 3.4 belongs to the one at 3.0 and gives 0.4.
        const float offset = x - kSlitPitch * std::clamp(Floor(x / kSlitPitch + 0.5f), 0, m_gill.slits - 1);
        const float extent = Ramp(28, 38, point.level) * Ramp(76, 66, point.level) * m_gill.strength;
        return Lighten(Darken(color, extent * Bell(offset, 0.2f)),
                       0.2f * extent * Bell(offset + 0.45f, 0.25f));
    }
    const float strength = m_gill.strength * Ramp(10, 28, point.level);
    const float behind = point.x - GillEdge(point.level);
    const float cheek = point.x - GillEdge(point.level - 6) * 0.74f;
    // The light stops at the edge and the broad shadow begins there, which makes the cover seem to
    // lie on top of the body.
    color = Lighten(color, strength * (behind < 0 ? 0.3f * Bell(behind + 0.9f, 1.5f) : 0));
    color = Darken(color,
                   strength * (0.6f * Bell(behind, 0.26f) + (behind > 0 ? 0.32f * Bell(behind, 1.8f) : 0)));
    color = Darken(color, strength * 0.3f * Bell(cheek, 0.25f) * Ramp(30, 48, point.level));
    return Lighten(color, strength * 0.2f * Bell(cheek + 2, 2.5f) * Bell(point.level - 60, 20));
}

Rgb Skin::WithFace(Rgb color, const SkinPoint& point) const {
    const Vec2 place{point.x, point.y};
    for (const Vec3& eye : m_eyes) {
        // Measured in eye radii, so the socket, brow and nostril grow with the eye. Negative x is
        // towards the snout.
        const Vec2 offset = (place - Vec2(eye)) / eye.z;
        color = Darken(color, 0.4f * Bell(glm::length(offset) - 1, 0.3f));
        color = Lighten(color, 0.16f * Bell(glm::length(offset + Vec2(0, 0.3f)) - 1.45f, 0.25f));
        color = Darken(color, m_scowl * Bell(DistanceToSegment(offset, {-1.5f, 0.5f}, {1.5f, 1.4f}), 0.4f));
        color = Darken(color, 0.6f * Bell(glm::distance(offset, Vec2(-2.1f, -0.1f)), 0.16f));  // the nostril
    }

    const Body::Mouth& mouth = m_body.Jaws();
    if (point.x > mouth.corner + 3) return color;
    // The nearest x on the mouth line. Clamping it makes the lips end in round caps.
    const float x = std::clamp(point.x, mouth.start, mouth.corner);
    const float above = point.y - m_body.LipHeight(x);
    const float distance = glm::length(Vec2(point.x - x, above));
    const float lip = Ramp(m_lipWidth * 1.15f, m_lipWidth * 0.8f, distance);
    color = m_lips ? glm::mix(color, *m_lips, lip * 0.85f) : Lighten(color, lip * 0.25f);
    color = Darken(color, 0.35f * Bell(distance - m_lipWidth * 1.15f, 0.2f) + Bell(distance, 0.24f));
    if (m_grin <= 0) return color;

    // Half the height of the open mouth, 0 at the corner and m_grin / 2 at the front. A grin of 4
    // gives 1 a quarter of the way in from the corner.
    const float opening =
        m_grin / 2 * std::sqrt(Saturate((mouth.corner - point.x) / (mouth.corner - mouth.start)));
    const float inside = opening - distance;
    // Teeth grow inwards from the lips, and the half step makes the upper row mesh with the lower.
    const float tooth = Zigzag(point.x / 1.1f + (above > 0 ? 0.5f : 0)) * opening * 0.85f;
    color = glm::mix(color, kGums, Ramp(-0.35f, -0.1f, inside));
    return glm::mix(color, glm::mix(kWhite, kGums * 0.4f, Ramp(-0.08f, 0.08f, inside - tooth)),
                    Ramp(-0.05f, 0.05f, inside));
}

Rgb Skin::WithLight(Rgb color, const SkinPoint& point) const {
    // Gloss fades out towards the snout and the tail. Of its bands, a narrow one at level 23 lies
    // on a broad one at 28, with a faint one low on the flank at 68.
    const float along = Ramp(4, 24, point.x) * Ramp(96, 45, point.x);
    color = Darken(color, 0.3f * Ramp(84, 104, point.level) + 0.2f * Ramp(12, -2, point.level));
    color = Lighten(
        color, m_gloss * along * (0.5f * Bell(point.level - 23, 3.2f) + 0.26f * Bell(point.level - 28, 12)));
    return Lighten(color, m_gloss * along * 0.22f * Bell(point.level - 68, 9));
}

Rgb Skin::FinColor(const Fin& fin, float across, float along) const {
    const Vec3 position = fin.Point(across, along);
    const Body::Section& section =
        m_sections[std::clamp(Floor(position.x), 0, static_cast<int>(Body::kLength))];
    // The same scale as on the body, but a fin above the back has a negative level and one below
    // the belly exceeds 100.
    const float level = 50 * (section.top - position.y) / section.HalfDepth();
    const SkinPoint point{position.x, position.y, level, position.y};

    const Fin::Colors& colors = fin.Paint();
    Rgb color = glm::mix(colors.base, colors.tip, Ramp(0.25f, 0.95f, along));
    color = glm::mix(color, colors.edge, Ramp(0.8f, 0.92f, along));
    // The tail has a leading edge at both sides: 0.1 and 0.9 across both count as 0.2.
    const float fromLead = fin.Name() == "tail" ? std::min(across, 1 - across) * 2 : across;
    color = glm::mix(color, colors.lead, Ramp(0.13f, 0.04f, fromLead) * (fin.Rays() > 0 ? 0.8f : 0.3f));
    color = Marked(color, point, fin.Name());

    if (fin.Rays() > 1) {
        // Zero on each ray, with one at either margin: five rays lie at 0, 0.25, 0.5, 0.75 and 1.
        // With a single ray this would be 0 everywhere and darken the whole fin, hence the other
        // branch.
        const float gap = Zigzag(across * (fin.Rays() - 1));
        color = Lighten(color, 0.24f * gap * along);
        color = Darken(color, 0.42f * Bell(gap, 0.34f) * (1 - 0.35f * along));
    } else {
        color = Lighten(color, 0.16f * Bell(fromLead - 0.22f, 0.14f));
    }
    if (fin.IsPaired()) return Darken(color, 0.25f * Ramp(0.2f, 0, along) + 0.2f * Ramp(0.88f, 1, across));

    // The flesh of the body runs a little way into the fin.
    const SkinPoint root{point.x, point.y, std::clamp(level, 0.0f, 100.0f), point.arc};
    const float flesh = Ramp(0.3f, 0.08f, along);
    return flesh > 0 ? glm::mix(color, WithLight(Marked(Ground(root), root, "body"), root), flesh) : color;
}

Rgb Skin::EyeColor(Vec2 offset) const {
    const float reach = glm::length(offset);
    Rgb color = Lighten(m_iris, 0.55f * Bell(reach - m_pupil - 0.05f, 0.1f));
    color = Darken(color, 0.4f * Ramp(0, 0.9f, offset.y) + 0.3f * Ramp(0.65f, 0.9f, reach));
    color = glm::mix(color, kShadow * 0.6f, Ramp(m_pupil + 0.03f, m_pupil - 0.03f, reach));
    color = glm::mix(color, kShadow, 0.85f * Ramp(0.86f, 0.95f, reach));
    // The highlights come after the pupil so that they lie on top of it.
    color = glm::mix(color, kWhite, Ramp(0.2f, 0.13f, glm::distance(offset, Vec2(-0.22f, 0.22f))));
    color = glm::mix(color, kWhite, 0.3f * Ramp(0.13f, 0.04f, glm::distance(offset, Vec2(0.24f, -0.26f))));
    if (m_scowl <= 0) return color;
    // The lid covers what lies above a slanted line. With a scowl of 1 it starts at a height of
    // 0.13 at the left rim, 0.45 in the middle and 0.77 at the right.
    return glm::mix(color, Darken(m_back, 0.7f),
                    Ramp(-0.04f, 0.04f, offset.y - 0.32f * offset.x - 1 + 0.55f * m_scowl));
}

}  // namespace nv::bake::models
