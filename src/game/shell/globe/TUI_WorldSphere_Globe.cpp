#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "game/fishing_ui/windows/ViewTiny_GoFishing.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/AmongPlacePoints.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/home/ViewInner_CommonTop.h"

namespace nv {
namespace {

constexpr float kCloudFadeSeconds = 4;
constexpr float kPlacesFadeSeconds = 0.5f;
constexpr float kLineAlpha = 0.56f;
constexpr float kLinesInSeconds = 0.6f;
constexpr float kLinesOutSeconds = 0.3f;
constexpr float _fScaleInTime = 0.2f;
constexpr float _fScaleOutTime = 0.8f;
constexpr float kSphereDiameter = 540;

}  // namespace

void TUI_WorldSphere::BuyGoFishing() {
    StartRoutine(_DoMemuGoFishing());
}

// Equipping a pack bought in a window over home (the bag, from its shop or gift store) leaves that window in
// charge of the top bar: turning the globe to the places would take the bar from it, and the window could
// then no longer be closed.
// The places are the list of places here, and the bar is told of them only as the list shows them: a bar
// that took home for the places would keep home's buttons from opening anything.
Routine TUI_WorldSphere::_DoMemuGoFishing() {
    co_await Seconds(_fScaleInTime);
    if (!ViewInner_CommonTop::IsInMain() && !ViewInner_CommonTop::IsGoFishing()) co_return;
    m_eSphState = Sphere_State::Sphere_In;
    if (ViewInner_CommonTop::IsInMain() && UI_HouseMenu::HasPlaceList() &&
        !SingleView<ViewTiny_GoFishing>::IsLifeOn(true))
        SingleView<ViewTiny_GoFishing>::Instance()->In();
}

Routine TUI_WorldSphere::_PlayCloudsAlphaAnima() {
    for (bool show = true;; show = !show) {
        _PlayClodyMiddleAnim(show);
        co_await Seconds(kCloudFadeSeconds);
    }
}

void TUI_WorldSphere::_PlayClodyMiddleAnim(bool bShow) {
    TweenAlpha(m_texCloud, bShow ? 1 : 0, kCloudFadeSeconds);
}

void TUI_WorldSphere::_ShowLongLatAlphaAnima(bool bIn) {
    if (std::exchange(_bLastLongLatIn, bIn) == bIn) return;
    KillTweens(m_texLongLatLine);
    TweenAlpha(m_texLongLatLine, bIn ? kLineAlpha : 0, bIn ? kLinesInSeconds : kLinesOutSeconds);
}

void TUI_WorldSphere::_ShowPlacesAnima(bool bActive) {
    _PlayPlacesAnima(bActive, kPlacesFadeSeconds);
    AmongPlacePoints::Instance->PlayPointAnima(bActive, kPlacesFadeSeconds);
}

void TUI_WorldSphere::_PlayPlacesAnima(bool bIn, float fTime) {
    TweenAlpha(m_widgePlaces, bIn ? 1 : 0, fTime);
}

void TUI_WorldSphere::_DoEarthZoomOut() {
    TweenScale(m_tmPlacesParent, 0, _fScaleOutTime).SetEase(Ease::InOutSine);
    TweenScale(m_tmScaleSphere, kSphereDiameter, _fScaleOutTime).SetEase(Ease::InOutSine);
}

// A region's name shrinks towards the rim.
void TUI_WorldSphere::DoLabelScale() {
    for (const Ref<Node>& label : m_arrBtnPlace_Great) {
        const float offCentre = std::clamp(std::abs(label->Position().x), 0.1f, 0.5f);
        const float scale = 1 - 0.5f * (offCentre - 0.1f);
        label->SetLocalScale({scale, scale, 1});
    }
}

void TUI_WorldSphere::_TweenAlphaGreatPlace(bool bIn) {
    for (const Ref<Node>& label : m_arrBtnPlace_Great) {
        TweenScale(label->Parent(), bIn ? 1 : 0, bIn ? 0.5f : 0.3f).SetEase(Ease::InOutQuad);
    }
}

void TUI_WorldSphere::CloseEarthLight() {
    for (const Ref<Node>& light : m_tmLightEarthArr) light->SetActive(false);
    m_tmLightHandBook->SetActive(true);
}

}  // namespace nv
