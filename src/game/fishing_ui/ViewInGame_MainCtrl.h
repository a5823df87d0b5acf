#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Box.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

class ViewTiny_Common;
struct ReelFace;

enum class REEL_STATE {
    Nil,
    Ready,
    ReadyToCast,
    Pointer_Show,
    Pointer_Hit,  // the cast meter runs
    Cast_Ok,
    Casting,
    HitWater,
    Hooking,
    Active,
    PressActive,
    ActiveScaleUp,
    ActiveScaleDown,
    Inactive,
    DraggingGo,
    DraggingBack,
    DraggingShaking,
    PowerGo,
    PowerBack,
    PowerShaking,
    PowerEnd,
    Retry,
};

// The prompts of the reel button.
enum class MAIN_PANEL_CTRL { LineBreak, LeftDir, RightDir, StunDir, ReelEffect };

// The reel button, the player's one control while fishing: tap to cast, hold to reel, flick sideways for the
// drag skill and upwards for the stun. The fight reads from it how far the reel has turned.
// Each section below names the file that holds it.
class ViewInGame_MainCtrl : public Component {
public:
    static constexpr int kFirstMeteredCatch = 6;  // the cast after this many fish teaches the meter

    static Ref<ViewInGame_MainCtrl> Instance() { return _instance; }  // empty until the view has been made

    // ---- Input and reeling (ViewInGame_MainCtrl.cpp)

    void OnReelPress(bool ispress);
    // In degrees: this frame's turn, and the sum since the finger last left or a skill was used.
    float GetReelRotAngle() const { return m_fRotAngle; }
    float GetReelTotRotAngle() const { return m_fTotRotAngle; }
    void ResetTotalAngle() { m_fTotRotAngle = 0; }

    void Ready();  // for a new cast
    void ResetIt();
    void TweenReelActive(bool isIn);  // slides the button in or out
    void ActiveReelEffect(bool isOn);

    ReelFace Face() const;  // for a theme to dress
    void ShowUsualFace();

    // ---- How the button moves (ViewInGame_MainCtrl_Motion.cpp)

    REEL_STATE State() const { return m_eReelState; }
    // Active and PressActive are refused while a skill's motion runs.
    void SetState(REEL_STATE eState);
    void ResetReelPosition() { m_tmReelButton->SetLocalPosition(kZero); }
    // What the reel covers at its place at the top of its pulse, in world units.
    Box ReelReach() const;

    // ---- Casting and hints (ViewInGame_MainCtrl_Cast.cpp)

    static void ShowNotEnoughEnergy();  // opens the energy shop, unless a refusal is showing
    void ShowView();                    // the dialog about full tanks
    void ReelSprAnimChange(bool isReady, bool isClose);

    // Points the hand at the reel, under a bubble with this text.
    void Nooperation(std::string_view key);
    void ClosemHintTextBg();
    // Shows m_lblCastPower this far above the bottom of the screen.
    void ShowCastHint(std::string_view key, float y);
    // Covers the screen with m_btnHit and asks for a tap on the cast hint's plate. A tap hides it and the
    // cast hint, and runs `onTap`.
    void AskToContinue(Action onTap);

    // ---- The skills (ViewInGame_MainCtrl_Skills.cpp)

    void Show(MAIN_PANEL_CTRL eDir, bool bShow);
    void OnReelDrag(Vec2 delta);
    bool ReelJerkUp() const { return m_bReelDragUpFinish; }
    bool ReelJerkLeft() const { return m_bReelDragLeftFinish; }
    bool ReelJerkRight() const { return m_bReelDragRightFinish; }

    bool m_bReelBtnDn = false;  // reeling is on; a lesson may clear it under the finger

    Slot<Node> m_tmReelButton{this, "m_tmReelButton"};
    Slot<Widget> m_widgetReel{this, "m_widgetReel"};  // on the same node; fades the whole button
    Slot<Picture> m_sprReelIcon{this, "m_sprReelIcon"};
    Slot<HitArea> m_reelCollider{this, "m_reelCollider"};  // the icon's
    Slot<Node> m_goGuideHand{this, "m_goGuideHand"};
    Slot<Label> m_lblLineDesc{this, "m_lblLineDesc"};
    Slot<Node> m_hintTextBg{this, "m_hintTextBg"};
    Slot<Label> m_lblCastPower{this, "m_lblCastPower"};
    Slot<Label> m_lblContinue{this, "m_lblContinue"};  // on the cast hint, under its text
    Slot<Sprite> m_sprCastHintPlate{this, "m_sprCastHintPlate"};
    Slot<OnclickEnhance> m_btnHit{this, "m_btnHit"};
    Slot<Widget> qiangzhiyindao{this, "qiangzhiyindao"};  // what the guide's mask leaves open

private:
    enum class ReelDragType { Up, Left, Right };

    // A swing to and fro that dies down in steps. Angles are degrees.
    struct Shake {
        float amplitude = 0;
        float amplitudeStep = 0;
        float phase = 0;
        float phaseStep = 0;  // in each frame
        float sinceStep = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;
    static void EnterCompetition();
    void ShowPress(bool ispress);
    void JudgeReelPressOn();
    void JudgeReelPressOff();
    void UpdatePressValue();
    void ReelHandleRun();
    void RotateReelHandle();
    void InputFightingLoop(bool bPress);

    void RunState();
    void DoReady();
    void DoReadyToCast();
    void DoCastPointer_Show();
    void DoCastPointer_Hit();
    void DoCast_OK();
    void DoCasting();
    void DoHitWater();
    void DoHooking();
    void DoActive();
    void DoPressActive();
    void DoActiveScaleUp();
    void DoActiveScaleDown();
    void DoInActive();
    void DoDraggingGo();
    void DoDragingBack();
    void DoDraggingShaking();
    void DoPowerGo();
    void DoPowerBack();
    void DoPowerShaking();
    void DoPowerEnd();
    void DoRetry();
    void Brighten();
    void SetScale(float scale);
    bool Grow();  // from here on, each answers whether it is done
    bool Shrink();
    bool FadeToGrey();
    bool StepShake(Vec3 axis);
    bool SwingOut(Vec3 direction);
    bool SwingBack(Vec3 direction);

    void PressWhileReady();
    void JudgeCast();
    static bool CheckBagFullSlot();
    bool CheckEquipment();
    bool CheckEnergy();
    void IsLesson1Cast();
    void BeginCastLesson();
    Routine _DoCastingPointerShow();
    void OnCastJudged();
    Routine _WaitCastFailView();
    static void AquaFastIns(Ref<ViewTiny_Common> view);
    static std::string GetHaveNextAquaId();
    static std::string GetNullAquaId();
    static void ShowEnergyShop();

    void ColliderSwitch(bool isWide);
    void ReelJerk_Open(ReelDragType type);
    void ReelJerk_Close(bool isUp);
    void CheckDraggingSkill();
    static void DecreaseFishHealth();
    void CheckBoostInput();
    Routine TutAngerCtrl_Open();
    Routine TutDragCtrl_Open();
    static void TutAngerDragCtrl_Close();

    static inline Ref<ViewInGame_MainCtrl> _instance;

    Slot<Tweener> m_tweenReel01{this, "m_tweenReel01"};  // scale and position, forward to slide out
    Slot<Tweener> m_tweenReel02{this, "m_tweenReel02"};
    Slot<Node> m_tmReelHandle{this, "m_tmReelHandle"};
    Slot<Sprite> m_spriteReelHandle{this, "m_spriteReelHandle"};
    Slot<Node> m_goReelPressHalo{this, "m_goReelPressHalo"};
    Slot<ParticleSystem> m_TouchParticleSys{this, "m_TouchParticleSys"};
    Slot<ParticleSystem> m_AuraParticleSys{this, "m_AuraParticleSys"};
    Slot<Picture> m_sprEarLeft{this, "m_sprEarLeft"};
    Slot<Picture> m_sprEarRight{this, "m_sprEarRight"};
    Slot<Picture> m_sprEyesLeft{this, "m_sprEyesLeft"};
    Slot<Picture> m_sprEyesRight{this, "m_sprEyesRight"};
    Slot<Picture> m_sprNose{this, "m_sprNose"};
    Slot<Picture> m_sprNoseRed{this, "m_sprNoseRed"};
    Slot<Picture> m_sprCap{this, "m_sprCap"};
    Slot<Node> m_sprReady{this, "m_sprReady"};  // the three captions, which pulse while shown
    Slot<Node> m_sprChallenge{this, "m_sprChallenge"};
    Slot<Node> m_sprStart{this, "m_sprStart"};
    Slot<Node> m_goCastPowerArrow{this, "m_goCastPowerArrow"};
    Slot<Label> m_lblCastPowerArrowDesc{this, "m_lblCastPowerArrowDesc"};

    REEL_STATE m_eReelState = REEL_STATE::ReadyToCast;
    float m_fRotAngle = 0;
    float m_fTotRotAngle = 0;
    bool m_bReelOnPress = false;  // the finger is on the button
    bool m_bOnPopInfo = false;    // a refusal of the cast is showing
    bool m_bTweenReelActive = true;
    float m_fPrevDist = 0;
    std::optional<float> lattime;  // when the sound of running line last began

    float m_fAccumInactiveTime = 0;
    bool _bReelScaleUp = false;
    Shake m_shake;

    ReelDragType m_ReelDragType = ReelDragType::Up;
    bool m_bReelJerkLROpen = false;
    bool m_bReelJerkUpOpen = false;
    bool m_bReelDragLeftFinish = false;
    bool m_bReelDragRightFinish = false;
    bool m_bReelDragUpFinish = false;
    bool m_bJerkOK = false;
    bool m_bCheckBoostInput = false;  // reeling is to resume if the finger stayed down through a skill
};

}  // namespace nv
