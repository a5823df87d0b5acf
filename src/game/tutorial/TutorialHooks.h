#pragma once

#include "engine/scene/Node.h"

// The moments at which other windows hand over to the guides. Each does nothing unless its guide is running.
namespace nv::TutorialHooks {

// The place list: a card was tapped; its start window was closed or left for the handbook; the trip began.
void OnPlaceChosen();
void OnPlaceStartLeft();
void OnTripStarted();
// A place was entered by its start window's button, from the list or from the globe.
void OnPlaceStarted();

// The quest window: it begins to close on a main quest that is not complete; it has closed.
void OnUnfinishedQuestClosing();
void OnQuestWindowClosed();

// The quest panel: the daily quests' button is to be introduced; it was tapped.
void OnDailyButtonIntroduced(Ref<Node> button);
void OnDailyButtonTapped();
// A guide's hand points at the daily quests' button, so that no other may show.
bool IsAnotherHandShowing();
// The fishing action bar slides in or out. The daily button's hand stands out to the right of the button, and
// would stay in sight of a bar that is out.
void OnActionBarSlid(bool in);

}  // namespace nv::TutorialHooks
