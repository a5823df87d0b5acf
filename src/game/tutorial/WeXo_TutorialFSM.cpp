/*
 * A small state machine in which each step maps rules to events and the system finds the step that
 * belongs to an event. PerformTutorialRule asks the current step where a rule leads, then swaps
 * steps between their leaving and entering hooks. The null event means "no answer" throughout,
 * which is why neither a rule nor a step may be registered carelessly with null values.
 */
#include "game/tutorial/WeXo_TutorialFSM.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace nv {
namespace {

constexpr auto kNoEvent = WeXo_TutorialEvent::WeXo_NullTutorialEvent;
constexpr auto kNoRule = WeXo_TutorialRule::WeXo_NullTutorialRule;

}  // namespace

// A rule leads to one event. emplace doesn't overwrite, so a second event for the same rule is
// logged and the first stays; to change it, delete the rule first. A null event is refused because
// GetOutputState uses it to say that a rule is unknown.
void WeXo_TutorialFSM::AddTutorialRuleAndEvent(WeXo_TutorialRule TR, WeXo_TutorialEvent TE) {
    if (TR == kNoRule) {
        Log::Error("TutorialFSM ERROR: NullTutorialRule is not allowed for a real TutorialRule");
    } else if (TE == kNoEvent) {
        Log::Error("TutorialFSM ERROR: NullTutorialEvent is not allowed for a real TutorialEvent");
    } else if (!WeXo_Tutorial_RE_FSM.emplace(TR, TE).second) {
        Log::Error(
            "TutorialFSM ERROR: States {} already has TutorialRule {}Impossible to assign to another state",
            EnumName(WeXo_tutorialEvent), EnumName(TR));
    }
}

void WeXo_TutorialFSM::DeleteTutorialRule(WeXo_TutorialRule TR) {
    if (TR == kNoRule) {
        Log::Error("TutorialFSM ERROR: NullTutorialRule is not allowed");
    } else if (WeXo_Tutorial_RE_FSM.erase(TR) == 0) {
        Log::Error("TutorialFSM ERROR: TutorialRule {} passed to {} was not on the state's TutorialRule list",
                   EnumName(TR), EnumName(WeXo_tutorialEvent));
    }
}

WeXo_TutorialEvent WeXo_TutorialFSM::GetOutputState(WeXo_TutorialRule TR) const {
    const auto found = WeXo_Tutorial_RE_FSM.find(TR);
    return found == WeXo_Tutorial_RE_FSM.end() ? kNoEvent : found->second;
}

// Returns a shared copy, so the caller's state stays alive even if it is taken off the list.
WeXo_TutorialFSMSystem::State WeXo_TutorialFSMSystem::StateOf(WeXo_TutorialEvent event) const {
    const auto found = std::ranges::find(WeXo_states, event, &WeXo_TutorialFSM::TutorialEvent);
    return found == WeXo_states.end() ? nullptr : *found;
}

void WeXo_TutorialFSMSystem::AddState(State TF) {
    // This test comes first because everything below dereferences TF.
    if (!TF) return Log::Error("TutorialFSMSystem ERROR: Null reference is not allowed");
    if (StateOf(TF->TutorialEvent())) {
        return Log::Error(
            "TutorialFSMSystem ERROR: Impossible to add state {} because state has already been added",
            EnumName(TF->TutorialEvent()));
    }
    // The first state becomes current without its DoBeforeEntering being called. The same happens
    // to a state added after the list has been emptied.
    if (WeXo_states.empty()) {
        WeXo_currentTutorialFSM = TF;
        WeXo_currentTutorialEvent = TF->TutorialEvent();
    }
    WeXo_states.push_back(std::move(TF));
}

void WeXo_TutorialFSMSystem::DeleteState(WeXo_TutorialEvent TE) {
    if (TE == kNoEvent) {
        // An unknown event makes StateOf return null. AddState lets no null into the list, so
        // nothing is erased and the count of 0 leads to the error.
        Log::Error("TutorialFSMSystem ERROR: NullTutorialEvent is not allowed for a real state");
    } else if (std::erase(WeXo_states, StateOf(TE)) == 0) {
        Log::Error("TutorialFSMSystem ERROR: Impossible to delete state {}. It was not on the list of states",
                   EnumName(TE));
    }
}

void WeXo_TutorialFSMSystem::PerformTutorialRule(WeXo_TutorialRule TR) {
    if (TR == kNoRule)
        return Log::Error("TutorialFSMSystem ERROR: NullTutorialRule is not allowed for a real TutorialRule");
    // The current step is held by its own pointer, so its rules still work after DeleteState has
    // removed it from the list.
    const WeXo_TutorialEvent event =
        WeXo_currentTutorialFSM ? WeXo_currentTutorialFSM->GetOutputState(TR) : kNoEvent;
    if (event == kNoEvent) return;

    // The event changes before a state is looked up. If none is found, the old step stays current
    // and the next rule is still looked up in that old step.
    WeXo_currentTutorialEvent = event;
    const State next = StateOf(event);
    if (!next) return;
    // The leaving hook runs while the old step is current but already sees the new event; the
    // entering hook sees both changed.
    WeXo_currentTutorialFSM->DoBeforeLeaving();
    WeXo_currentTutorialFSM = next;
    next->DoBeforeEntering();
}

}  // namespace nv
