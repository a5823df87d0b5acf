#pragma once

#include "engine/scene/Ref.h"

namespace nv {

class ClickDad;

// The switches that turn a new player's first fights into lessons. "Catch n" is a fight that runs while n
// fish have been landed, so a lesson repeats until its fish is in. None of them is saved.
class Tut_Switch {
public:
    // Points at the next step of the aquarium guide, if it is running and no guide mask is open.
    // The aquarium's windows hand over the button of their own step.
    static void TutAqua();
    static void TutAqua(Ref<ClickDad> button);

    static inline bool sm_bFirstGruid = false;            // the welcome holds the reel back
    static inline bool sm_bTutHP = false;                 // catch 0: the fish's strength
    static inline bool sm_bTutDistance = false;           // catch 1: the line's length
    static inline bool sm_bTutDisOnce = false;            // that lesson's one pause has been shown
    static inline bool sm_bTutTension = false;            // catch 2: the tension
    static inline bool sm_bTutBreakLine = false;          // catches 2 to 7: a snap becomes a teaching stop
    static inline bool sm_bTutUnHook = false;             // and so does a slack line
    static inline bool sm_bTutorialAnger = false;         // catch 4: the stun skill
    static inline bool sm_bTutorialAngerMaxCtrl = false;  // its power has been used up once
    static inline bool sm_bTutorialDrag = false;  // the second catch at the second place: the drag skill
    static inline bool sm_bTutAqua = false;       // the aquarium guide
    static inline int tutIndex = 0;               // its next step
};

namespace EvtLesson {
inline constexpr const char* Evt_SuccessOver = "Evt_SuccessOver";
inline constexpr const char* Evt_LessonOneBackMain = "Evt_LessonOneBackMain";
inline constexpr const char* Evt_LessonEnterOver = "Evt_LessonEnterOver";
}  // namespace EvtLesson

}  // namespace nv
