#pragma once

#include "engine/scene/Ref.h"

namespace nv {

class SubCtrl_CastPower;
class SubCtrl_Tension;
class SubCtrl_TensionCaution;
class UI_InGame;
class UI_InGame_SomeEffectCtrl;
class ViewInGame_CountDown;
class ViewInGame_FailV2;
class ViewInGame_MainCtrl;
class ViewInGame_Success;
class ViewInner_InGameAction;
class ViewInner_InGameFighting;

// Hands out the controllers of the fishing scene's view, so that nobody needs a reference of their own.
// Asking for any of them makes the view, if there is none.
class InGameUICtrl {
public:
    static Ref<ViewInGame_MainCtrl> GetCtrl_Main();
    static Ref<SubCtrl_CastPower> GetCtrl_CastPower();
    static Ref<ViewInner_InGameFighting> InGameFighting();
    static Ref<SubCtrl_Tension> GetCtrl_Tension();
    static Ref<SubCtrl_TensionCaution> GetCtrl_TensionCaution();
    static Ref<ViewInGame_FailV2> GetCtrl_Fail();
    static Ref<ViewInner_InGameAction> InGameAction();
    static Ref<UI_InGame_SomeEffectCtrl> GetCtrl_SomeEffect();
    static Ref<ViewInGame_CountDown> GetCtrl_CountDown();
    static Ref<ViewInGame_Success> GetCtrl_Success();

    static void Clear() { _uiInGame = nullptr; }

private:
    static UI_InGame& View();

    static inline Ref<UI_InGame> _uiInGame;
};

}  // namespace nv
