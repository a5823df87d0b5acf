#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/tutorial/WeXo_TutorialEvent.h"

namespace nv {

// One step of a tutorial, which knows the step that each of its rules leads to. What is refused here and in
// the machine goes to the error log.
class WeXo_TutorialFSM {
public:
    explicit WeXo_TutorialFSM(WeXo_TutorialEvent event) : WeXo_tutorialEvent(event) {}
    virtual ~WeXo_TutorialFSM() = default;

    WeXo_TutorialEvent TutorialEvent() const { return WeXo_tutorialEvent; }
    void AddTutorialRuleAndEvent(WeXo_TutorialRule TR, WeXo_TutorialEvent TE);
    void DeleteTutorialRule(WeXo_TutorialRule TR);
    WeXo_TutorialEvent GetOutputState(WeXo_TutorialRule TR) const;  // the null event for an unknown rule

    virtual void DoBeforeEntering() {}
    virtual void DoBeforeLeaving() {}
    virtual void Change_Rule() = 0;    // decides which rule to perform
    virtual void Execute_Event() = 0;  // each frame's work

private:
    std::map<WeXo_TutorialRule, WeXo_TutorialEvent> WeXo_Tutorial_RE_FSM;
    WeXo_TutorialEvent WeXo_tutorialEvent;
};

// Runs such steps, from the one added first. The game's own lessons run on Tut_Switch instead.
class WeXo_TutorialFSMSystem {
public:
    using State = std::shared_ptr<WeXo_TutorialFSM>;

    void AddState(State TF);
    void DeleteState(WeXo_TutorialEvent TE);  // the current state stays current
    // A rule that leads to an event without a state changes only the current event.
    void PerformTutorialRule(WeXo_TutorialRule TR);

    WeXo_TutorialEvent WeXo_CurrentTutorialEvent() const { return WeXo_currentTutorialEvent; }
    const State& WeXo_CurrentTutorialFSM() const { return WeXo_currentTutorialFSM; }

private:
    State StateOf(WeXo_TutorialEvent event) const;

    std::vector<State> WeXo_states;
    WeXo_TutorialEvent WeXo_currentTutorialEvent = WeXo_TutorialEvent::WeXo_NullTutorialEvent;
    State WeXo_currentTutorialFSM;
};

}  // namespace nv
