#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"
#include "game/tutorial/ClosingBands.h"

namespace nv {

class GuideShade;

// Leads the player along a road of screens: each step darkens all but the next control and points at it.
// The windows on the road call the next step when the player arrives.
class WeXo_LeadTutorial : public Component {
public:
    // The overlay on the interface's camera, made if need be. The home screen has one of its own.
    static Ref<WeXo_LeadTutorial> Instance();

    // The road to the second place, at level 6.
    void PreInit6ji();           // leave the water
    void PreInit6();             // go fishing; also in the second run of the game
    void PreInit6jihou();        // the second place's card
    void PreInit6jidiaochang();  // start the trip

    // The daily quests' button.
    void PreInitq(Ref<Widget> dailyButton);

    // The road of the first trip, which nothing starts: a new player begins at the water.
    void PreInit();
    void PreInitzqw();
    void PreInitl() { PreInit6jidiaochang(); }
    void PreInitonejiaoxue();

    // Takes away the panels and the hand.
    void WeXo_Original();
    void ShowBlueHand(bool show);

    // The overlay's own closing bands, for the first trip.
    void WeXo_InitMainSprite(Ref<Widget> mainSprite);
    void FirstGuideClick() { m_bands.Start(); }
    void WeXo_ClickDark();

private:
    void OnCreate() override;
    void OnDestroy() override { WeXo_Original(); }
    void BeginStep();
    void Lead(Ref<Widget> target);

    static inline bool WeXo_didClickEnterScene = false;

    Ref<GuideShade> _goCacheMask;
    ClosingBands m_bands;
    bool _bPreInit = false;
};

}  // namespace nv
