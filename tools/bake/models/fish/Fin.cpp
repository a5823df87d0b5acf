/*
 * Turns one fin statement into a fan of three-point rays and evaluates that fan as a smooth
 * surface. The constructor settles the colours, then has SpreadTail or SpreadFan lay out Columns()
 * + 1 rays, and Point later blends between neighbouring ones. Columns() depends on the name, rays
 * and spines, so these must be set before spreading and must not change afterwards, or Point would
 * index past the fan.
 */
#include "bake/models/fish/Fin.h"

namespace nv::bake::models {
namespace {

constexpr float kRootDepth = 0.7f;  // roots lie inside the body, so that no gap shows

}  // namespace

bool Fin::IsKeyword(std::string_view keyword) {
    return keyword == "dorsal" || keyword == "anal" || keyword == "tail" || keyword == "pectoral" ||
           keyword == "pelvic";
}

Fin::Fin(const Statement& fin, const Statement& all, const Body& body)
    : m_name(fin.Keyword()), m_rays(fin.Count("rays", 0)), m_spines(fin.Number("spines", 0)) {
    const Rgb base = all.Color("color");
    const Rgb tip = all.Color("tip", base);
    m_colors.base = fin.Color("color", base);
    // A fin with a colour of its own but no tip stays in that colour to the end, since the shared
    // tip belongs to the shared base.
    m_colors.tip = fin.Color("tip", fin.Has("color") ? m_colors.base : tip);
    m_colors.edge = fin.Color("edge", all.Color("edge", m_colors.tip * 0.85f));
    m_colors.lead = fin.Color("lead", m_colors.base * 0.75f);
    // One ray would give 2 * (1 - 1) = 0 columns and leave Point no second ray to blend towards.
    if (m_spines > 0 && m_rays < 2) fin.Fail("spines need at least two rays");

    if (m_name == "tail") {
        SpreadTail(fin, body);
    } else {
        SpreadFan(fin, body);
    }
}

int Fin::Columns() const {
    // Two columns between neighbouring rays put the odd ones in the middle of the web: 5 rays give
    // 8 columns.
    if (m_spines > 0) return 2 * (m_rays - 1);
    if (m_name == "tail") return 16;
    return IsPaired() ? 6 : std::clamp(m_rays, 8, 16);
}

void Fin::SpreadTail(const Statement& fin, const Body& body) {
    const float size = fin.Number("size");
    const float span = fin.Number("span");
    const float fork = fin.Number("fork");  // below 0 the tail is rounded
    const float lower = fin.Number("lower", 1);
    const float blunt = fin.Number("blunt", 0.08f);
    const float sweep = fin.Number("sweep", 0.1f);
    const float hollow = fin.Number("hollow", 1.25f);
    const Body::Section wrist = body.At(Body::kLength);

    for (int column = 0; column <= Columns(); ++column) {
        const float height = 1 - 2 * Share(column, Columns());
        const float out = std::abs(height);
        const float lobe = height < 0 ? lower : 1;
        // With a fork of 0.4 the middle reaches 0.6 of the size and the upper end all of it; the
        // lower end reaches `lower`.
        const float reach = fork >= 0 ? 1 - fork + (lobe - 1 + fork) * std::pow(out, hollow)
                                      : 1 + fork * (1 - std::sqrt(1 - 0.97f * out * out));
        const Vec3 root{Body::kLength - 3, wrist.Middle() + height * wrist.HalfDepth() * 0.97f, 0};
        const Vec3 tip{Body::kLength + size * reach * (1 - blunt * Ramp(0.75f, 1.1f, out) * 2),
                       wrist.Middle() + height * lobe * span / 2, 0};
        const Vec3 bend{glm::mix(root.x, tip.x, 0.5f - sweep), glm::mix(root.y, tip.y, 0.45f + sweep), 0};
        m_fan.push_back({root, bend, tip});
    }
}

void Fin::SpreadFan(const Statement& fin, const Body& body) {
    const std::vector<float> sizes = fin.Numbers("size");
    const Vec2 at = fin.Pair("at");        // from and to along the body; for a pair, x and level
    const Vec2 angle = fin.Pair("angle");  // of the first and last ray, away from straight back
    const float curve = fin.Number("curve", 10);
    const Vec2 base = IsPaired() ? fin.Pair("base") : Vec2(0);
    const float splay = IsPaired() ? fin.Number("splay") : 0;
    const float up = m_name == "dorsal" ? 1 : -1;

    const auto rootAt = [&](float across) {
        if (IsPaired()) {
            const float x = at.x + base.x * across;
            const float y = body.At(at.x).HeightAt(at.y) - base.y * across;
            return body.Surface(x, body.At(x).AngleAt(y));
        }
        const float x = glm::mix(at.x, at.y, across);
        const Body::Section section = body.At(x);
        // On a body thinner than the root depth the root stops at the midline instead of coming
        // out on the other side.
        return Vec3(
            x, (up > 0 ? section.top : section.bottom) - up * std::min(kRootDepth, section.HalfDepth()), 0);
    };
    const auto direction = [&](float degrees) {
        const float radians = glm::radians(degrees);
        return glm::normalize(Vec3(std::cos(radians), up * std::sin(radians), std::tan(glm::radians(splay))));
    };

    for (int column = 0; column <= Columns(); ++column) {
        const float across = Share(column, Columns());
        const bool isWeb = m_spines > 0 && column % 2 == 1;
        // Odd columns are the web between spines, so with m_spines at 0.6 they get 0.4 of the
        // length.
        const float size = std::max(0.3f, Spline<float>(sizes, across)) * (isWeb ? 1 - m_spines : 1);
        const float lean = glm::mix(angle.x, angle.y, across);
        const float bow = curve * (IsPaired() ? 2 * across - 1 : 1 - across * 0.7f);
        const Vec3 root = rootAt(across);
        // The bow turns just the first half of the ray, so it curves the fin without moving the
        // tip.
        m_fan.push_back({root, root + direction(lean + bow) * (size / 2), root + direction(lean) * size});
    }
}

Vec3 Fin::Point(float across, float along) const {
    const float position = Saturate(across) * Columns();
    // Keeps across = 1 in the last column: of 8 columns it takes number 7 with a fraction of 1.
    const int column = std::min(static_cast<int>(position), Columns() - 1);
    const auto onRay = [along](const Ray& ray) {
        // Mixing the two mixes again gives a quadratic curve that starts at the root, ends at the
        // tip and is drawn towards the bend.
        return glm::mix(glm::mix(ray.root, ray.bend, along), glm::mix(ray.bend, ray.tip, along), along);
    };
    return glm::mix(onRay(m_fan[column]), onRay(m_fan[column + 1]), position - column);
}

}  // namespace nv::bake::models
