#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

namespace nv {

// The points of the places on the globe, and the dotted route between them.
class AmongPlacePoints : public Component {
public:
    static constexpr const char* PLACE_OPEN_STR = "dotExWhite";
    static constexpr const char* PLACE_CLOSE_STR = "dotExDark";

    static inline Ref<AmongPlacePoints> Instance;

    void PlayPointAnima(bool bIn, float fTime);
    // Lights the leg of the route that starts at this place.
    void SetPointSprName(int iPlace);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void CreateGameEntries();
    void _SetAllPlacePointActive();
    void _SetPlaceSprActive(int iPlace, bool bShow);

    Slot<Widget> m_widgeAllPoint{this, "m_widgeAllPoint"};
    Slots<Node> m_arrPlacesPointTm{this, "m_arrPlacesPointTm"};
    Slots<Node> m_arrTmPlaces{this, "m_arrTmPlaces"};  // the legs: groups of dots
    Slot<Node> m_TutorialGo{this, "m_TutorialGo"};
    // The competition's tiers are only put on the globe for diagnosis.
    Slot<Node> m_objGameEntry{this, "m_objGameEntry"};
    Slots<Node> m_tfGameEntry{this, "m_tfGameEntry"};
    std::vector<Ref<Node>> m_GamePlace;
};

}  // namespace nv
