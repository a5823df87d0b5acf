/*
 * Drives a small tutorial state machine through its rules with stub states that log being entered
 * and left. It first makes the mistakes that the machine must report, then follows the rules from
 * idle to ready to the end event.
 */
#include <gmock/gmock.h>

#include "game/tutorial/WeXo_TutorialFSM.h"
#include "support/ExpectedErrors.h"

namespace nv {
namespace {

using enum WeXo_TutorialEvent;
using enum WeXo_TutorialRule;
using testing::ElementsAre;
using testing::HasSubstr;

struct Step : WeXo_TutorialFSM {
    using WeXo_TutorialFSM::WeXo_TutorialFSM;
    void DoBeforeEntering() override { calls += "in "; }
    void DoBeforeLeaving() override { calls += "out "; }
    void Change_Rule() override {}
    void Execute_Event() override {}
    std::string calls;
};

TEST(TutorialFSM, RulesMoveItOnAndMistakesAreRefused) {
    ExpectedErrors errors;
    WeXo_TutorialFSMSystem machine;
    const auto idle = std::make_shared<Step>(WeXo_TutorialIdleEvent);
    const auto ready = std::make_shared<Step>(WeXo_TutorialReadyEvent);
    idle->AddTutorialRuleAndEvent(WeXo_TutorialReadyRule, WeXo_TutorialReadyEvent);
    // A second target for the same rule is refused and the first one stands, so the ready rule
    // still leads to ready below.
    idle->AddTutorialRuleAndEvent(WeXo_TutorialReadyRule, WeXo_TutorialEndEvent);
    ready->AddTutorialRuleAndEvent(WeXo_TutorialEndRule, WeXo_TutorialEndEvent);
    machine.AddState(idle);
    machine.AddState(ready);
    machine.AddState(std::make_shared<Step>(WeXo_TutorialIdleEvent));
    machine.DeleteState(WeXo_ProtectMaxEvent);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("already has TutorialRule WeXo_TutorialReadyRule"),
                                           HasSubstr("add state WeXo_TutorialIdleEvent"),
                                           HasSubstr("delete state WeXo_ProtectMaxEvent")));

    // Deleting the current state does not unseat it, and a rule that idle lacks moves nothing.
    machine.DeleteState(WeXo_TutorialIdleEvent);
    machine.PerformTutorialRule(WeXo_TutorialEndRule);
    EXPECT_EQ(machine.WeXo_CurrentTutorialFSM(), idle);
    machine.PerformTutorialRule(WeXo_TutorialReadyRule);
    // Idle logs only "out ": the first state added becomes current without being entered.
    EXPECT_EQ(idle->calls + ready->calls, "out in ");

    // No state was added for the end event, so the current event moves on while ready stays the
    // current state.
    machine.PerformTutorialRule(WeXo_TutorialEndRule);
    EXPECT_EQ(machine.WeXo_CurrentTutorialEvent(), WeXo_TutorialEndEvent);
    EXPECT_EQ(machine.WeXo_CurrentTutorialFSM(), ready);
}

}  // namespace
}  // namespace nv
