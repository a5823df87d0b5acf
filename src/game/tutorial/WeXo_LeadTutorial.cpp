/*
 * Builds a shade around the next control on the player's road and takes the previous one away.
 * Most steps differ just in the control they hand to Lead, which resets the step's state, removes
 * the old shade and surrounds the new target. The first trip also uses closing bands of its own,
 * which advance after each render of the interface camera; the daily button uses the mask shared
 * by the guides.
 */
#include "game/tutorial/WeXo_LeadTutorial.h"

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/windows/ViewTiny_GoFishing.h"
#include "game/handbook/windows/ViewTiny_PassStart.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/GuideShade.h"
#include "game/tutorial/UICameraTriggerBlack.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Tutorial/WeXo_MaskPanel"}, "the lessons' shade");

constexpr Vec2 kFirstCastCutOut{200, 200};
constexpr Vec3 kFirstCastCentre{0.01f, 999.3f, 7.5f};

Ref<Widget> GoFishingButton() {
    return UI_HouseMenu::Instance->m_btnGoFishing->Sprite();
}

// The card is a child named after its own index inside the holder of that index: PlaceCard(1)
// looks for "1" in the second holder. The place list must exist and hold that card.
Ref<Widget> PlaceCard(int index) {
    const Node& holder = *ViewTiny_GoFishing::Instance->m_arrTmFishingParent[index];
    return holder.Find(std::to_string(index))->GetComponentInChildren<Widget>(Search::All);
}

}  // namespace

NV_COMPONENT(WeXo_LeadTutorial);

Ref<WeXo_LeadTutorial> WeXo_LeadTutorial::Instance() {
    return PreStart::Instance()->UI_camera->GetNode().GetOrAddComponent<WeXo_LeadTutorial>();
}

void WeXo_LeadTutorial::OnCreate() {
    PreStart::Instance()->UI_camera->afterRender.Add(this,
                                                     [this](Overlay& overlay) { m_bands.Advance(overlay); });
}

// Forgets the first trip's progress and stops bands that may still be closing in on the previous
// target.
void WeXo_LeadTutorial::BeginStep() {
    _bPreInit = true;
    WeXo_didClickEnterScene = false;
    m_bands.Stop();
}

void WeXo_LeadTutorial::Lead(Ref<Widget> target) {
    BeginStep();
    WeXo_Original();
    _goCacheMask =
        Instantiate<GuideShade>("UI/Tutorial/WeXo_MaskPanel", UISceneManager::IViewScene()->Parent());
    _goCacheMask->Surround(target);
}

// The shade hangs beside the view scene, not under this component, so it has to be removed
// explicitly; OnDestroy comes through here too. Calling it with no shade up is harmless.
void WeXo_LeadTutorial::WeXo_Original() {
    if (_goCacheMask) _goCacheMask->GetNode().Destroy();
    _goCacheMask = nullptr;
}

void WeXo_LeadTutorial::ShowBlueHand(bool show) {
    if (_goCacheMask) _goCacheMask->m_hand->SetActive(show);
}

void WeXo_LeadTutorial::PreInit6ji() {
    Lead(ViewInner_CommonTop::Instance()->m_btnBack->Sprite());
}

void WeXo_LeadTutorial::PreInit6() {
    Lead(GoFishingButton());
}

void WeXo_LeadTutorial::PreInit6jihou() {
    Lead(PlaceCard(1));
}

void WeXo_LeadTutorial::PreInit6jidiaochang() {
    Lead(ViewTiny_PassStart::Instance->m_btnGoScene->Sprite());
}

// No shade is built for this step: it just moves the shared mask's cut-out to the button.
void WeXo_LeadTutorial::PreInitq(Ref<Widget> dailyButton) {
    BeginStep();
    UICameraTriggerBlack::Instance()->WeXo_InitMainSprite(dailyButton);
}

void WeXo_LeadTutorial::PreInit() {
    PreStart::iszqw_one = true;
    // Any earlier step on this overlay has set _bPreInit, and nothing here clears it, so the
    // road's first shade appears just once per overlay. The flag above is set either way.
    if (!_bPreInit) PreInit6();
}

void WeXo_LeadTutorial::PreInitzqw() {
    Lead(PlaceCard(0));
}

void WeXo_LeadTutorial::PreInitonejiaoxue() {
    Lead(InGameUICtrl::GetCtrl_Main()->m_sprReelIcon);
    // This has to follow Lead, which makes a new shade with a hand of its own.
    ShowBlueHand(false);
}

void WeXo_LeadTutorial::WeXo_InitMainSprite(Ref<Widget> mainSprite) {
    // At the water on the first trip the cut-out is a fixed area and mainSprite is ignored;
    // elsewhere it must not be null, as it is dereferenced.
    if (UISceneManager::IsInGame() && PreStart::FirstGuide) {
        m_bands.SetCutOut(kFirstCastCutOut, kFirstCastCentre);
    } else {
        m_bands.SetCutOut(*mainSprite);
    }
}

void WeXo_LeadTutorial::WeXo_ClickDark() {
    if (!PreStart::FirstGuide) return;
    // Once the go-fishing button is out of sight, the player is taken to be at the place list. The
    // flag then keeps the target on the first card until BeginStep clears it, even if the button
    // shows again.
    if (!WeXo_didClickEnterScene && !GoFishingButton()->GetNode().IsActiveInTree()) {
        WeXo_didClickEnterScene = true;
        m_bands.Stop();
    }
    WeXo_InitMainSprite(WeXo_didClickEnterScene ? PlaceCard(0) : GoFishingButton());
    m_bands.Start();
}

}  // namespace nv
