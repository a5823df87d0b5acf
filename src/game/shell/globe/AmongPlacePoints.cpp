/*
 * Makes the route dark and creates any markers once in OnCreate, then sets what is visible again
 * in each frame in which the globe is in Sphere_In. Points and legs that go out of view are also
 * moved far off to kParked. Leg 0 joins places 0 and 1 and is shown or hidden together with place
 * 1, and so on along the route.
 */
#include "game/shell/globe/AmongPlacePoints.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/activities/GameEntry.h"
#include "game/devtools/DebugSwitch.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Activities/GameEntryMarker"}, "a contest's marker on the globe");

constexpr int kPointsInView = 7;
constexpr int kTiersInView = 2;
constexpr Vec3 kParked{2000, 0, 0};

void SetDots(const Node& leg, const char* sprite) {
    for (const Ref<Node>& dot : leg.Children()) dot->GetComponent<Sprite>()->SetSprite(sprite);
}

void SetShown(Node& node, bool shown) {
    // This is asked in each frame of Sphere_In, so a node that is already right is left alone, and
    // only the change to hidden parks it.
    if (node.IsActive() == shown) return;
    node.SetActive(shown);
    if (!shown) node.SetLocalPosition(kParked);
}

}  // namespace

NV_COMPONENT(AmongPlacePoints);

void AmongPlacePoints::OnCreate() {
    Instance = this;
    for (const Ref<Node>& leg : m_arrTmPlaces) SetDots(*leg, PLACE_CLOSE_STR);
    // Markers are made only here. If both switches are off now, m_GamePlace stays empty and a
    // switch turned on later finds nothing to show.
    if (DebugSwitch::GameEntryLog || kCompetitionSwitch.IsOn()) CreateGameEntries();
}

void AmongPlacePoints::CreateGameEntries() {
    for (int tier = 0; tier < m_tfGameEntry.Count(); ++tier) {
        const Ref<GameEntry> entry = Instantiate<GameEntry>("UI/Activities/GameEntryMarker", GetNode());
        entry->GetNode().SetName(m_tfGameEntry[tier]->Name());
        entry->GetNode().SetLocalScale(1);
        entry->SetBg(tier);
        m_GamePlace.push_back(&entry->GetNode());
    }
}

void AmongPlacePoints::OnUpdate() {
    if (TUI_WorldSphere::Instance()->m_eSphState == Sphere_State::Sphere_In) _SetAllPlacePointActive();
}

void AmongPlacePoints::_SetAllPlacePointActive() {
    m_TutorialGo->SetActive(true);
    // Parked, unless the developer switch has put the competition on the globe.
    for (int tier = 0; const Ref<Node>& entry : m_GamePlace) {
        if (kCompetitionSwitch.IsOn()) {
            entry->SetActive(true);
            entry->SetLocalPosition(m_tfGameEntry[tier++]->LocalPosition());
            continue;
        }
        // Without the switch the first two markers are active, but parked like the rest.
        entry->SetActive(tier++ < kTiersInView);
        entry->SetLocalPosition(kParked);
    }
    // With 7 in view, places 0 to 6 and legs 0 to 5 are shown, and those after them are hidden.
    for (int place = 0; place < m_arrPlacesPointTm.Count(); ++place)
        _SetPlaceSprActive(place, place < kPointsInView);
}

void AmongPlacePoints::_SetPlaceSprActive(int iPlace, bool bShow) {
    SetShown(*m_arrPlacesPointTm[iPlace], bShow);
    if (iPlace > 0) SetShown(*m_arrTmPlaces[iPlace - 1], bShow);
}

void AmongPlacePoints::PlayPointAnima(bool bIn, float fTime) {
    TweenAlpha(m_widgeAllPoint, bIn ? 1 : 0, fTime);
}

void AmongPlacePoints::SetPointSprName(int iPlace) {
    SetDots(*m_arrTmPlaces[iPlace], PLACE_OPEN_STR);
}

}  // namespace nv
