/*
 * Leads the player around the aquarium one button at a time, with a mask and a hand over each. The
 * shared index holds the step: the call without an argument finds that step's button itself, the
 * other takes it from its caller, and both move the index on before the mask opens.
 */
#include "game/tutorial/Tut_Switch.h"

#include "engine/ui/HitTest.h"
#include "engine/ui/Sprite.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/windows/ViewTiny_CommonMask.h"

namespace nv {
namespace {

enum AquaStep { kOpenList, kEnterAquarium, kSellAll, kConfirmSale, kLeave, kAquaSteps };

Ref<ClickDad> ButtonOfStep(int step) {
    if (step == kLeave) return ViewInner_CommonTop::Instance()->m_btnBack;
    const Ref<ViewInner_InGameAction> bar = SingleView<ViewInner_InGameAction>::Existing();
    if (!bar || !UISceneManager::IsInGame() || UISceneManager::IsBagOrStore()) return nullptr;
    if (step == kOpenList) return bar->m_btnShowFunctionList;
    if (step == kEnterAquarium) return bar->m_btnAqua;
    return nullptr;
}

}  // namespace

void Tut_Switch::TutAqua() {
    if (sm_bTutAqua) TutAqua(ButtonOfStep(tutIndex));
}

void Tut_Switch::TutAqua(Ref<ClickDad> button) {
    Ref<ViewTiny_CommonMask>& mask = PreStart::Instance()->commonMask;
    // An open mask ends the call before the index moves, so a call that comes too early doesn't
    // use up a step.
    if (!sm_bTutAqua || mask) return;
    // After kLeave, (4 + 1) % 5 gives 0, so a guide that is still switched on begins again at the
    // list.
    tutIndex = (tutIndex + 1) % kAquaSteps;
    // Only its button closes the mask, so a step whose button is out of sight is passed over.
    if (!button || !ScreenRect(button->GetNode())) return;

    mask = SingleView<ViewTiny_CommonMask>::Instance();
    Node& target = button->GetNode();
    mask->Open(button->Sprite(), target, UISceneManager::IViewTiny()->ToLocal(target.Position()));
}

}  // namespace nv
