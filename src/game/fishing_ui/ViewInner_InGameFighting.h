#pragma once

#include "game/fishing/InGameStates.h"
#include "game/fishing_ui/gauges/GaugeStates.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

class SubCtrl_Combo;
class SubCtrl_HpDamage;
class SubCtrl_LineLength;
class SubCtrl_Tension;
class SubCtrl_TensionCaution;
class SubCtrl_TensionEffect;

// The panel with the gauges of a fight. It is in from the hooking until the fight ends.
class ViewInner_InGameFighting : public IViewInner {
public:
    static Ref<ViewInner_InGameFighting> Instance();  // makes it, if need be

    void JudgeState_ActiveTopBar(bool isActive);
    void JudgeState_TensionCaution(Tension_CautionState eState);
    void JudgeBegin_TensionEffect();
    void Msg_Combo(FIGHTING_MSG message);
    void HpBarState(FISHINFO_STATE state);
    void LineStyle(LINE_STYLE style);

    Slot<SubCtrl_Combo> combo{this, "combo"};
    Slot<SubCtrl_HpDamage> hpBar{this, "hpBar"};
    Slot<SubCtrl_LineLength> lineBar{this, "lineBar"};
    Slot<SubCtrl_Tension> tension{this, "tension"};
    Slot<SubCtrl_TensionCaution> tensionCaution{this, "tensionCaution"};
    Slot<SubCtrl_TensionEffect> tensionEffect{this, "tensionEffect"};
    Slot<Node> m_tmProtectContainer{this, "m_tmProtectContainer"};  // where the guide's bubble goes

private:
    void OnCreate() override;
    void Open();
    void Close();
    Routine OutAfterSnap();

    Slot<Node> m_ChristmasTexture{this, "m_ChristmasTexture"};
    RoutineHandle m_lateOut;
};

}  // namespace nv
