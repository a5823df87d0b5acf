#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/InGameStates.h"
#include "game/fishing_ui/gauges/GaugeLesson.h"
#include "game/fishing_ui/gauges/GaugeStates.h"

namespace nv {

class Animation;
class Camera;
class SpriteAnimation;
class SubCtrl_BendValue;
class SubCtrl_Combo;
class SubCtrl_LineLength;
class Sub_DamageFloat;
class Tweener;

// Follows the hooked fish across the screen with its strength, an icon of what it is doing, and the damage
// that it takes. It also gives the lesson of the first catch (SubCtrl_HpDamage_Lesson.cpp).
class SubCtrl_HpDamage : public Component {
public:
    void SetFishingInfoState(FISHINFO_STATE eState);  // takes effect in the next frame
    void JudgeState_Info1(FISHINFO_STATE state);      // at once
    void UpdateInfo_In();
    void Out();

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    // Continue also puts the fish's strength, its distance and the stun power back as they were.
    void Pause();
    void Continue();

    void HPTutCtrl();

    // A bubble above the bar, for the lessons of the two skills.
    Slot<Widget> m_wHPWidget{this, "m_wHPWidget"};
    Slot<Label> m_lblHPDesc{this, "m_lblHPDesc"};
    Slot<Sprite> m_sprHPBG{this, "m_sprHPBG"};
    Slot<Sprite> m_sprHPArrow{this, "m_sprHPArrow"};

private:
    enum class NEWTUT_HP { Nil, NewTutHP, NewTutHPLow, NewTutPressHP };

    void OnUpdate() override;
    void OnLateUpdate() override;
    void Init();
    void In();
    void ShowLineFigures();
    void Park();
    void SetShown(bool shown);
    void ShrinkAway();
    void _UpdateFishState();
    void UpdateFishPoint();
    void KeepClearOfTheFigures();
    std::optional<float> LowestForTheBubbles() const;
    void KeepOutOfSight(bool hidden);
    void SetNotesTop(float top);
    const Node& KeepWarningsClear();
    void Recore_HpUpdate();
    void UpdateDamage();
    void JudgeDamage();

    void HideLesson();
    Routine FishBait();
    void StepLesson();
    void NewTut_Nil();
    void Comment(NEWTUT_HP step, std::string key);
    void CtrlNoop();
    Routine TutTeaching(std::string key);

    Slot<SubCtrl_BendValue> m_sprHPCtrl{this, "m_sprHPCtrl"};
    Slot<SpriteAnimation> m_sprFishState{this, "m_sprFishState"};
    Slot<Animation> m_animStateChange{this, "m_animStateChange"};
    Slots<Sprite> m_arrSprStateChange{this, "m_arrSprStateChange"};
    Slot<Node> m_goState{this, "m_goState"};  // the pin, with the icon
    Slot<Node> m_goHPParent{this, "m_goHPParent"};
    Slot<Node> m_tmDamageParent{this, "m_tmDamageParent"};
    Slot<Sub_DamageFloat> m_damageFloat{this, "m_damageFloat"};
    Slot<Node> m_lineNum{this, "m_lineNum"};  // the line gauge's figures, which come with the lessons
    Slot<Node> m_lineMaxNum{this, "m_lineMaxNum"};

    FISHINFO_STATE m_eFishInfoState = FISHINFO_STATE::Out;
    FIGHTING_LOOPSTATE _eCurrState = FIGHTING_LOOPSTATE::Nil;
    Ref<Camera> m_3dCamera;
    Ref<Camera> m_UICamera;
    float UIMaxPos = 0;  // how far right it may go, in the interface's world
    float m_fDamageTime = 0;

    FISHINFO_STATE WeXo_PauseState = FISHINFO_STATE::Nil;
    float WeXo_PauseHP = 0;
    float WeXo_PauseDistance = 0;
    float WeXo_PauseStunDMG = 0;

    Slot<Node> m_tmNotes{this, "m_tmNotes"};            // holds both bubbles
    Slot<Node> m_tmCaution{this, "m_tmCaution"};        // the warnings of a slack or a tight line
    Slot<Node> m_tmGaugeNotes{this, "m_tmGaugeNotes"};  // the tension gauge, with its notes
    Slot<Node> m_tmLessonStop{this, "m_tmLessonStop"};  // the panels of the lessons' stops
    Slot<Node> m_tmGaugeStop{this, "m_tmGaugeStop"};
    Slot<SubCtrl_LineLength> m_lineGauge{this, "m_lineGauge"};  // with the notes of the line
    Slot<SubCtrl_Combo> m_messages{this, "m_messages"};         // the fight's messages
    std::optional<float> m_fCautionY;                           // where the template puts them
    Slot<Widget> m_hpTeaching{this, "m_hpTeaching"};
    Slot<Label> m_healthTex{this, "m_healthTex"};
    Slot<Tweener> m_hintBg{this, "m_hintBg"};
    Slot<Node> m_sprhpLignt{this, "m_sprhpLignt"};
    Slot<Node> m_colliderHint{this, "m_colliderHint"};

    GaugeLesson m_lesson;
    NEWTUT_HP m_eNewTutHPStyle = NEWTUT_HP::Nil;
};

}  // namespace nv
