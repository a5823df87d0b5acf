#pragma once

#include "engine/core/Callback.h"
#include "game/fishing/InGameStates.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/Singleton.h"

namespace nv {

// Runs one cast after another, from the ready pose to the landing or the lost fish. It decides the
// cast, the bite, the hook and the ways of losing itself; the camera, the fish and the windows make
// the other changes through SETCurrent.
class InGameStateCtrl : public Singleton<InGameStateCtrl> {
public:
    static STATE_INGAME GETCurrent() { return _eCurrState; }
    // Ends the old state and begins the new one at once, also when they are the same.
    static void SETCurrent(STATE_INGAME state) { Instance().Enter(state); }
    static bool IsFighting() { return _eCurrState == STATE_INGAME::Fighting; }
    // The first run or the fight proper.
    static bool IsFishOn() { return _eCurrState == STATE_INGAME::Braking || IsFighting(); }

    void Update();
    void RestoreTime();    // starts the wait for the reel hint anew
    static bool IsFish();  // and not a key, litter or a reward

    // One frame of the gauge and the distance.
    static void UpdateReeling(float fRotAng, float fRotAngWeight);
    // Nothing in the game calls these two.
    void Combo(bool& bCombo, float comboCnt, float fSomeCombo, FIGHTING_MSG msg);
    static void SetTensionValue(float fRatio);

    LeftOrRight leftOrRigth = LeftOrRight::Null;  // why LineBreakingNoti was entered
    int m_UnHookNum = 0;                          // the lessons' saves used so far
    int m_breakLineNum = 0;
    int index = 0;  // the taps of a hook lesson
    Action m_delRotationMsgAfter;

private:
    struct StateActions {
        using Step = void (InGameStateCtrl::*)();
        Step begin = nullptr;
        Step update = nullptr;
        Step end = nullptr;
    };
    static StateActions ActionsOf(STATE_INGAME state);
    static void Publish(UI_STATE_INGAME state);

    void Enter(STATE_INGAME nextState);

    // Up to the bite.
    void EnterReady();
    void ReadyActors();
    void ReadyInterface();
    void ResetFightPanel();
    void JudgePresent();
    void HandBookComplete();
    void UpdateReady();
    void EnterCasting();
    void EnterWaiting();
    void UpdateWaiting();
    bool IsHookingFailed() const;
    void ExitWaiting();
    void EnterLoading();
    void EnterRetry();

    // InGameStateCtrl_Hooking.cpp
    void EnterHooking();
    void _EnterHooking();
    void UpdateHooking();
    void TutHookCtrl();
    void OnHookLessonTap();
    void TutAngerCtrl();
    void OnAngerLessonTap();
    void TutDragCtrl();
    void EndHookLesson();

    // InGameStateCtrl_Fight.cpp
    void EnterBreaking();
    void UpdateBreaking();
    void EnterFighting();
    void UpdateFighting();
    void ExitFighting();
    void ProcessReeling();
    void UpdateReelHint();
    void OnceMax_VirDistCtrl();
    bool CheckFightingFail();
    void LoseFish(TargetFishInfo::LineBreak why, bool recordsWhy = true);
    void LoseFishUnlessBeginner(TargetFishInfo::LineBreak why);
    bool TutCheckLow();
    bool TutCheckHigh();
    bool TrySave(bool& lessonIsOn, int& savesUsed, bool isLow);
    void EnterLineBreakingNoti();
    void SendFightingMessage();
    void CheckOverTensionMessage();
    void CheckLongRunMessage();
    void CheckRotationMessage();
    void CheckGroggyMessage();

    // InGameStateCtrl_Ending.cpp
    void EnterLanding();
    void ExitLanding();
    void UpdatePostLanding();
    void EnterLineBreaking();
    void CloseFight(bool isWin);

    static constexpr float timer_Original = 1.3f;  // seconds without reeling before the hint

    static inline STATE_INGAME _eCurrState = STATE_INGAME::Nil;
    float m_fWaitingTime = 0;
    int m_iWaitingStep = 0;
    float timer = timer_Original;
    float _fFightingBenginTime = 0;  // in real time; 0 while no fight is under way
};

}  // namespace nv
