#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/fishing/InGameStates.h"

namespace nv {

class ClickDad;
class Label;
class Sprite;
class SubCtrl_BendValue;
class Tweener;
class Widget;

enum class POWER_STATE {
    Invalid = -1,
    Idle,
    Increase,
    Decrease,
    Full,
    WaitForUnlock,
    WaitForFire,
    FireOn,
    Enable,  // the fish is stunned
    End,
};

// The tension gauge of the fight panel. It also runs the stun skill, whose bar fills with the fight's
// messages, and shows the lessons that teach both.
class SubCtrl_Tension : public Component {
public:
    void In();
    void Out();

    // Shows a tension ratio, and lets the vibration follow it.
    void TensionValueTo(float fTension);
    void RockTensionValue(float fTension);
    float TensionValue() const;
    void SetTensionValue(float value);
    float PowerValue() const;
    void SetPowerValue(float value);
    void JudgePowerZoneValue();
    void _FollowShake();

    // The stun skill.
    void DizzyDamage(float fDamage);
    bool IsStunActive() const { return m_ePowerState == POWER_STATE::Enable; }
    POWER_STATE GetDizzyState() const { return m_ePowerState; }
    void SetDizzyState(POWER_STATE eState) { m_ePowerState = eState; }

    // The lessons. A protection stops the fight until the player taps; `index` counts them from 1.
    void TutTensionCtrl(bool isLow, int index);
    // Shows the button that covers the screen, with a hint and its "continue" line.
    void AskForTap(std::string_view hintKey, Action onTap);
    Routine WaitShowHitBagTex();
    // Tells a beginner what to do, and lets the fight go on after a tap.
    void ShowBeginnerPrompt(LeftOrRight side);
    static void Nooperation();  // points at the reel button

    void Describe(Fields& fields) override;

    // The tap button and its two lines stand beside the gauge, and also show while it is hidden.
    Slot<ClickDad> HitBtn{this, "HitBtn"};
    Slot<Label> continueTex{this, "continueTex"};
    Slot<Label> m_hintBgTex{this, "m_hintBgTex"};
    Slot<Node> m_goAngerValue{this, "m_goAngerValue"};
    Slot<Label> m_lblAngerValue{this, "m_lblAngerValue"};
    Slot<Node> m_goAngerPoint{this, "m_goAngerPoint"};
    Slot<Label> m_lblAngerPoint{this, "m_lblAngerPoint"};
    // The tap button's panel as the template draws it, which a skill's lesson fits to its words alone.
    float TapPanelHeight();
    // Places a stop's panel for this frame, as the late update does; the fish's pin asks first.
    void KeepTheStopClearOfThePrompts();

private:
    void OnStart() override { Init(); }
    void OnUpdate() override;
    void OnLateUpdate() override { KeepTheStopClearOfThePrompts(); }
    void Init();
    void FollowSpan();
    void _ShakeBar(float fVibX, float fVibY);
    void _TensionAlphaUpdate();
    void TensionMainBGCtrl();
    void UpdateFightingState();
    void ResetBar();
    void ShowStunBar(bool isShown);
    void StopBoom();
    void StepBoom();
    Routine GoOut();

    // SubCtrl_Tension_Stun.cpp
    void UpdatePower();
    void PowerIdle();
    void PowerIncrease();
    void PowerDecrease();
    void PowerFull();
    void PowerWaitForUnlock();
    void PowerFireOn();
    void PowerEnable();
    void PowerEnd();
    bool IsStunUnlock();
    void EndDrag();
    void Fire();
    void BlinkStunBar();
    Routine FlashLight();

    // SubCtrl_Tension_Lessons.cpp
    void ResetLessons();
    void TensionTutCtrl();
    Routine OpeningHint();
    void StepTensionLesson();
    void CtrlNoop();
    void TutTensionAnim_Begin(std::string_view desc, bool danger, Vec3 scale);
    void TutArrowShow(bool b);
    void PauseFight();
    void ResumeFight();
    void OnProtectionTap();
    Routine PauseForStunLesson();
    void EndStunLessonPause();
    void ShowStunLessonLabels();
    void StepStunLesson();

    Slot<Widget> m_widgetAll{this, "m_widgetAll"};
    Slot<Node> mTm{this, "mTm"};  // sinks while the player reels
    Slot<Node> mTmShake{this, "mTmShake"};
    Slot<Widget> m_widgetTension{this, "m_widgetTension"};
    Slot<Widget> m_widgetTensioBar{this, "m_widgetTensioBar"};
    Slot<SubCtrl_BendValue> m_sprTension{this, "m_sprTension"};
    Slot<SubCtrl_BendValue> m_barStunDamage{this, "m_barStunDamage"};
    Slot<Sprite> m_sprTensionFill{this, "m_sprTensionFill"};
    Slot<Sprite> m_sprStunFill{this, "m_sprStunFill"};
    Slot<Sprite> TensionMainBg{this, "TensionMainBg"};
    Slot<Sprite> m_sprCurrState{this, "m_sprCurrState"};
    Slot<Sprite> m_sprBoom{this, "m_sprBoom"};
    Slot<Sprite> AngerLight{this, "AngerLight"};
    Slot<Node> m_goEffectPowerOn{this, "m_goEffectPowerOn"};
    Slot<Node> m_tmPowerZoneParent{this, "m_tmPowerZoneParent"};

    // The bubble that follows the needle, the opening hint, and the two protection panels.
    Slot<Widget> m_wTensionWidget{this, "m_wTensionWidget"};
    Slot<Label> m_lblTensionDesc{this, "m_lblTensionDesc"};
    Slot<Sprite> m_sprTutBG{this, "m_sprTutBG"};
    Slot<Sprite> m_sprTutArrow{this, "m_sprTutArrow"};
    Slot<Tweener> m_tsTutArrow{this, "m_tsTutArrow"};
    Slot<Node> m_hintCollider{this, "m_hintCollider"};
    Slot<Node> m_firstHint{this, "m_firstHint"};
    Slot<Label> lbl_fistTex{this, "lbl_fistTex"};
    Slot<Tweener> m_fistHintBg{this, "m_fistHintBg"};
    Slot<Node> m_goLow{this, "m_goLow"};
    Slot<Label> m_lblLow{this, "m_lblLow"};
    Slot<Node> m_goHigh{this, "m_goHigh"};
    Slot<Label> m_lblHigh{this, "m_lblHigh"};

    bool _ctrlPowerZonePos = true;  // the zone's marker is turned to the stage's ratio
    float m_fTapPanelHeight = 0;

    POWER_STATE m_ePowerState = POWER_STATE::Idle;
    float m_fAccumTime = 0;
    RoutineHandle m_flash;

    float _fCurrTensionRatio = 0;
    float _fRockFloat = 0;
    bool m_bVibUp = true;
    float _fCurrTensionAlphaTime = 0;
    bool _bTensionAlphaUp = false;
    float fReelRotTime = 0;  // how long the player has been reeling, up to a second
    Vec2 m_vAngle{0};
    FIGHTING_LOOPSTATE m_ePreLoopState = FIGHTING_LOOPSTATE::Fighting1StepCycle;
    int _iBoomEffIdx = 1;
    bool _bOnWaitOutTime = false;
    RoutineHandle m_goingOut;

    float _stopNum = 0;
    bool newTutUpdate = false;  // the opening hint is over
};

}  // namespace nv
