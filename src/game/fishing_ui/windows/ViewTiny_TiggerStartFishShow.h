#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class FishStage;
class Label;

// Shows a challenge's current target between casts, with the damage it calls for beside the player's own.
class ViewTiny_TiggerStartFishShow : public IView_Tiny {
public:
    void FirstShow();
    void Close() { Out(); }

    // For a window that closes over the fishing scene. Does nothing outside a challenge, or on the fail
    // screen.
    static void ShowAgainInChallenge();
    // For a result that goes: the fish shows, unless the bag is still open over the water, whose closing
    // shows it.
    static void ShowAfterAResult();

    // The model draws above every popup, so one that opens over this window hides it meanwhile.
    static void FishBubbleEnable(bool isEnable);

    void In() override;
    void OnTinyEscape() override;

private:
    void OnCreate() override;
    void Init(const std::string& fishId);

    Slot<Label> m_uPassLable{this, "m_uPassLable"};
    Slot<Label> m_lblFishName{this, "m_lblFishName"};
    Slot<Label> m_lblRDMG{this, "m_lblRDMG"};
    Slot<Label> m_lblDamage{this, "m_lblDamage"};
    Slot<FishStage> m_tFishPar{this, "m_tFishPar"};
};

}  // namespace nv
