#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/fishing_ui/gauges/GaugeLesson.h"
#include "game/fishing_ui/gauges/GaugeStates.h"

namespace nv {

class Animation;
class ClickDad;
class Label;
class Sprite;
class Tweener;
class Widget;

// Shows how far away the fish is and how long the line, and warns as the line runs out. It also gives the
// lesson of the second catch (SubCtrl_LineLength_Lesson.cpp).
class SubCtrl_LineLength : public Component {
public:
    void In();
    void Out();
    void LineStyleTo(LINE_STYLE eEffect);

    // Names the two figures for a few seconds, to a player with at most three catches.
    void BeginDistanceWarn();
    void EndDistanceWarn();

    // A stop of the lesson while the fish struggles at the boat, and its end.
    static void TutPause();
    static void TutPauseToBeginCtrl();

    // Hangs the lesson's notes below the figure at its size of this frame; the fish's pin asks first.
    void HangNotes();
    Slot<Node> m_tmNotes{this, "m_tmNotes"};  // the lesson's notes, which hang below the figure
    // Puts the reel's hint aside while a note stands over it; the fish's pin asks again once its bubbles
    // stand.
    void MakeWayForTheNotes();
    bool IsHintUnderANote() const;
    // The fish's pin finds no room between a note and the reel's hint.
    void PutTheHintAsideForThePin(bool isAside) { m_bHintAsideForThePin = isAside; }
    // While a bubble of the fish's pin is up, the height in the world that the grown figure's foot keeps
    // above, so that the pin and its bubble stand between it and the reel; none otherwise.
    void KeepFootAbove(std::optional<float> y) { m_fFootAbove = y; }

private:
    enum class NEWTUT_LINE {
        Nil,
        NewTutDisLessCtrl_R,
        NewTutDisAddCtrl_R,
        NewTutDisHighCtrl_R,
        NewTutDisDangerCtrl_R,
        NewTutDisWinCtrl_R
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    Node& Figure() const;
    void ResetLineText();
    void RunLineStyle();
    void DoLine_Up();
    void DoLine_Down();
    void DoLine_Shake();
    void DoLine_End();
    void Settle();
    // Where the figure rests at its style's scale: under the gauge at its own size, lower as it grows.
    Vec3 Rest() const;
    float SwollenDrop() const;
    // How far the lesson's notes reach above and below their panel's place.
    struct Reach {
        float top = 0;
        float bottom = 0;
    };
    Reach NotesReach(bool isShownOnly = false) const;
    std::optional<float> m_fFootAbove;
    bool m_bHintAsideForThePin = false;
    static constexpr float kNoteOvershoot = 1.1f;  // how far past their size the notes grow as they come up
    static constexpr float kNotesGap = 4;
    // The lesson's stop stands below the note it asks the player to read.
    void KeepTheStopBelowTheNotes();
    std::optional<float> ReelTop() const;

    void ApproachRest();
    // The styles count their growth in m_fStyleScale, from the pulse's size where one runs.
    void SetStyleScale(float scale);
    void DoLine_Warning(float distance);
    void ResetLineDistWarning();
    void LineTextFlickering();
    void EndBurst();
    void SprScreenAnimCtrl(bool enable);
    void lblAnima();  // one pulse of the distance figure
    Routine CreateDistanceWarn();

    void HideLesson();
    void AbandonLesson();
    void LineTutCtrl();
    Routine LineStarTecahing();
    Routine LineNextTecahing();
    void AskForTap(std::string_view key, Action onTap);
    void BeginGuidedFight();
    void StepLesson();
    void NewTut_Nil();
    void Comment(NEWTUT_LINE step, float figureScale, Routine bubble);
    void CtrlNoop();
    void ShowHint(std::string_view desc);
    Routine TutLine(std::string desc, float width);
    Routine TutLineHint(std::string desc);

    Slot<Sprite> m_sprWarning{this, "m_sprWarning"};
    Slot<Label> m_lblCurrLine{this, "m_lblCurrLine"};
    Slot<Label> m_lblMaxLine{this, "m_lblMaxLine"};
    Slot<Animation> m_sprScreenAnim{this, "m_sprScreenAnim"};

    LINE_STYLE m_eLineStyle = LINE_STYLE::Nil;
    Vec3 m_vbaseDmgLblPos = kZero;
    Vec2 m_shakeAngle{0};  // radians
    float m_fStyleScale = 1;
    bool m_bResetWarning = false;
    bool m_bGlittering = false;
    int m_iGlitterCount = 0;
    float m_fGlitterTime = 0;
    float m_fGlitterFreq = 0;  // the time waited for the next burst of blinks
    Tween m_pulse;
    Ref<Sprite> _CurrDicWarn;
    Ref<Sprite> _MaxDicWarn;

    // One bubble is about the distance, and the other about the line's length.
    Slot<Node> m_FlickerYellow{this, "m_FlickerYellow"};
    Slot<Widget> m_LineHint{this, "m_LineHint"};
    Slot<Label> m_LineTex{this, "m_LineTex"};
    Slot<Tweener> m_lineLenghtHintBg{this, "m_lineLenghtHintBg"};
    Slot<Widget> m_sprHintPaper{this, "m_sprHintPaper"};
    Slot<Node> m_FlickerGreen{this, "m_FlickerGreen"};
    Slot<Widget> m_wLineWidget{this, "m_wLineWidget"};
    Slot<Label> m_lblLineDesc{this, "m_lblLineDesc"};
    Slot<Tweener> m_sprLineBG{this, "m_sprLineBG"};
    Slot<Node> m_hintCollider{this, "m_hintCollider"};  // swallows taps while a step is read
    Slot<ClickDad> HitBtn{this, "HitBtn"};
    Slot<Label> m_hintBgTex{this, "m_hintBgTex"};
    Slot<Node> m_tmFishNotes{this, "m_tmFishNotes"};  // the bubbles of the fish's pin

    GaugeLesson m_lesson;
    NEWTUT_LINE m_eNewTutLineStyle = NEWTUT_LINE::Nil;
    int _looseNum = 0;  // how often the player has let go
};

}  // namespace nv
