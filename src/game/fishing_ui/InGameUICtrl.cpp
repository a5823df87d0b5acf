/*
 * Gives other code one static way to reach the parts of the fishing view. Each getter goes through
 * View, which fetches the view once and keeps it in a static reference shared by them all, and
 * then returns one of the view's members. Clear drops that reference, so the next getter fetches
 * the view again.
 */
#include "game/fishing_ui/InGameUICtrl.h"

#include "game/fishing/gauges/SubCtrl_CastPower.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/UI_InGame_SomeEffectCtrl.h"
#include "game/fishing_ui/ViewInGame_CountDown.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInGame_Success.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/fishing_ui/gauges/SubCtrl_TensionCaution.h"

namespace nv {

UI_InGame& InGameUICtrl::View() {
    // Without Clear, a view that has been replaced would not be noticed here, since a reference
    // that is set is used as it is.
    if (!_uiInGame) _uiInGame = UI_InGame::Instance();
    return *_uiInGame;
}

Ref<ViewInGame_MainCtrl> InGameUICtrl::GetCtrl_Main() {
    return View().m_mainCtrl;
}

Ref<SubCtrl_CastPower> InGameUICtrl::GetCtrl_CastPower() {
    return View().m_castPower;
}

Ref<ViewInner_InGameFighting> InGameUICtrl::InGameFighting() {
    return View().m_fighingCtrl;
}

Ref<SubCtrl_Tension> InGameUICtrl::GetCtrl_Tension() {
    // The two tension gauges belong to the fighting controller, so that one must be set before
    // either is asked for.
    return View().m_fighingCtrl->tension;
}

Ref<SubCtrl_TensionCaution> InGameUICtrl::GetCtrl_TensionCaution() {
    return View().m_fighingCtrl->tensionCaution;
}

Ref<ViewInGame_FailV2> InGameUICtrl::GetCtrl_Fail() {
    return View().m_fail;
}

Ref<ViewInner_InGameAction> InGameUICtrl::InGameAction() {
    return View().m_actionCtrl;
}

Ref<UI_InGame_SomeEffectCtrl> InGameUICtrl::GetCtrl_SomeEffect() {
    return View().m_SomeEffectCtrl;
}

Ref<ViewInGame_CountDown> InGameUICtrl::GetCtrl_CountDown() {
    return View().m_CountDownCtrl;
}

Ref<ViewInGame_Success> InGameUICtrl::GetCtrl_Success() {
    return View().m_success;
}

}  // namespace nv
