// The states of a fishing session, and what it tells the interface about them.
#pragma once

namespace nv {

enum class STATE_INGAME {
    Nil = -1,
    Init,
    FirstReady,
    Ready,
    Casting,
    Waiting,
    Loading,  // the model of the fish that bit
    Hooking,
    Braking,  // the fish's first run
    Fighting,
    Landing,
    PostLanding,
    LineBreaking,
    LineBreakingNoti,  // in place of LineBreaking for a beginner
    LooseTension,
    Retry,
};

// The one argument of the event UIEvent_Actor::INGAME_MAIN.
enum class UI_STATE_INGAME {
    Idle,
    Ready,
    Casting,
    Waiting,
    Hooking,
    Fighting,
    Success,
    Fail,
    Landing,
    Retry
};

namespace UIEvent_Actor {
inline constexpr const char* INGAME_MAIN = "InGameMain";
}

// What the hooked fish is doing. It indexes the tables of FishDefData.
enum class FIGHTING_LOOPSTATE {
    Nil = -1,
    Fighting1StepCycle,
    Fighting2StepCycle,
    Fighting3StepCycle,
    DizzyCycle,
    TempGroggyCycle,
    StunCycle,
    JerkingFail1Cycle,
    JerkingFail2Cycle,
    RunAwayCycle,
    DirectionalJumpCycle,
};

// Dizzy, groggy or stunned.
constexpr bool IsHelpless(FIGHTING_LOOPSTATE cycle) {
    return cycle >= FIGHTING_LOOPSTATE::DizzyCycle && cycle <= FIGHTING_LOOPSTATE::StunCycle;
}

// The moments of a fight that the fight panel cheers.
enum class FIGHTING_MSG {
    OverTensionGage,
    Reel5Combo,
    Reel9Combo,
    Reel12Combo,
    Reel14Combo,
    Reel15Combo,
    LongRun,
    LongRun2,
    LongRun3,
    LongRun4,
    GrabOK,
    JustMissedOne,
    Groggy,
    RotatationCombo,
    TurnOverHPPotion,
    MSG_MAX,
};

// Which end of the tension gauge a beginner ran into.
enum class LeftOrRight { Null, Left, Right, Expend };

}  // namespace nv
