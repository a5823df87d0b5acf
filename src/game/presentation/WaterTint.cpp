#include "engine/render/MeshRenderer.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/presentation/SceneEnvCtrlV2.h"
#include "game/presentation/SceneMode.h"

namespace nv {

// Gives the water shader its palette: the colours of the place, in the light of the hour.
class WaterTint : public Component {
public:
    void Describe(Fields& fields) override {
        fields("far", m_far);
        fields("near", m_near);
        fields("dusk", m_dusk);
        fields("night", m_night);
        fields("crests", m_crests);
        fields("glints", m_glints);
    }

private:
    static constexpr int kPlaceCount = 10;

    static Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

    static std::size_t Place() {
        if (SceneMode::IsChallenge()) return kPlaceCount + SceneMode::IsLateChallenge();
        return Clamp(ScenePlaceData::SelectedStage(), 1, kPlaceCount) - 1;
    }

    void OnLateUpdate() override {
        const Vec3 shares = SceneEnvCtrlV2::Instance ? SceneEnvCtrlV2::Instance->HourShares() : Vec3(1, 0, 0);
        const auto byHour = [&](Color day, Color dusk, Color night) {
            return shares[0] * Channels(day) + shares[1] * Channels(dusk) + shares[2] * Channels(night);
        };
        const auto water = [&](Color day, int end) {
            return byHour(day, Lerp(day, m_dusk.at(end), m_dusk.at(end).a),
                          Lerp(day, m_night.at(end), m_night.at(end).a));
        };
        const Mat4 palette(water(m_far.at(Place()), 0), water(m_near.at(Place()), 1),
                           byHour(m_crests.at(0), m_crests.at(1), m_crests.at(2)),
                           byHour(m_glints.at(0), m_glints.at(1), m_glints.at(2)));
        GetComponent<MeshRenderer>()->GetMaterial()->SetMatrix("_Palette", palette);
    }

    // By place, then the two kinds of challenge.
    std::vector<Color> m_far;
    std::vector<Color> m_near;
    // What lies over the far and the near colour at that hour, by its alpha.
    std::vector<Color> m_dusk;
    std::vector<Color> m_night;
    // By hour.
    std::vector<Color> m_crests;
    std::vector<Color> m_glints;
};
NV_COMPONENT(WaterTint);

}  // namespace nv
