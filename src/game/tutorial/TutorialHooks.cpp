#include "game/tutorial/TutorialHooks.h"

#include "engine/core/NotYet.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv::TutorialHooks {

void OnPlaceChosen() {
    NotYet("TutorialHooks::OnPlaceChosen");
}

void OnPlaceStartLeft() {
    NotYet("TutorialHooks::OnPlaceStartLeft");
}

void OnTripStarted() {
    NotYet("TutorialHooks::OnTripStarted");
}

void OnUnfinishedQuestClosing() {
    NotYet("TutorialHooks::OnUnfinishedQuestClosing");
}

void OnQuestWindowClosed() {
    NotYet("TutorialHooks::OnQuestWindowClosed");
    Tut_Switch::sm_bFirstGruid = false;
}

void OnDailyButtonIntroduced(Ref<Node>) {
    NotYet("TutorialHooks::OnDailyButtonIntroduced");
}

void OnDailyButtonTapped() {
    NotYet("TutorialHooks::OnDailyButtonTapped");
}

}  // namespace nv::TutorialHooks
