/*
 * Checks in which order component hooks run, when a Ref becomes empty, and what becomes of
 * routines, callbacks and event handlers once their owner is destroyed or switched off. Actor
 * supplies routines and replaceable hooks, and Witness records its hooks. Both append to one
 * shared string, so a single comparison shows what ran, in what order, and what did not run.
 * Destroy takes effect only as frames run, whereas DestroyNow empties the Ref's target from the
 * running code's view at once.
 */
#include <gmock/gmock.h>

#include "engine/scene/Component.h"
#include "support/ExpectedErrors.h"
#include "support/Frames.h"

namespace nv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each test takes what it left, so that the next one finds it empty.
std::string trace;

std::string TakeTrace() {
    return std::exchange(trace, {});
}

class Actor : public Component {
public:
    Action onUpdate;
    Action onDisable;
    // Read after the owner's destruction to show that the object's memory still holds: its first
    // character is "a", and four characters from index 2 are "text".
    std::string memory = "a text long enough to live on the heap";

    Routine Count(int to) {
        for (int i = 1; i <= to; ++i) {
            trace += std::to_string(i);
            co_await NextFrame();
        }
    }

    Routine Nest() {
        co_await Count(2);
        co_await Seconds(0.5f);
        trace += "end";
    }

    // Destroying its own node does not cut the routine short: it runs on to its next wait, so
    // `memory` must still be readable, and is not resumed after that.
    Routine DieAndGoOn() {
        co_await NextFrame();
        GetNode().DestroyNow();
        trace += memory.substr(0, 1);
        co_await NextFrame();
        trace += "never";
    }

    Routine Linger() {
        co_await Seconds(1);
        trace += IsAlive() ? "alive" : memory.substr(2, 4);
    }

    // With an empty `other` the arrow throws on the frame after the start, inside a nested
    // routine, so the exception has to pass through CallTouch to reach the host.
    Routine Touch(Ref<Actor> other) {
        co_await NextFrame();
        trace += other->memory;
    }

    Routine CallTouch(Ref<Actor> other) {
        co_await Touch(other);
        trace += "never";
    }

    void Hear(int number) { trace += std::to_string(number); }

private:
    void OnUpdate() override { onUpdate(); }
    void OnDisable() override { onDisable(); }
};

// Each hook leaves the node's name, its own mark and a space: "a+ b+ " means that a was created,
// then b.
class Witness : public Component {
    void Note(const char* hook) { trace += GetNode().Name() + hook + " "; }
    void OnCreate() override { Note("+"); }
    void OnEnable() override { Note("^"); }
    void OnStart() override { Note("!"); }
    void OnUpdate() override { Note("u"); }
    void OnLateUpdate() override { Note("l"); }
    void OnDisable() override { Note("v"); }
    void OnDestroy() override { Note("-"); }
};

Ref<Actor> NewActor(const char* name = "actor", Ref<Node> parent = nullptr) {
    return Node::Create(name, parent)->AddComponent<Actor>();
}

TEST(Lifetime, HooksRunInOrder) {
    const Ref<Node> a = Node::Create("a");
    a->SetActive(false);
    a->AddComponent<Witness>();
    Node::Create("b", a)->AddComponent<Witness>();
    // Under an inactive node no hook runs, not even OnCreate. Activation then creates the whole
    // tree before it enables any of it, and OnStart waits for the next frame.
    EXPECT_EQ(TakeTrace(), "");
    a->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a+ b+ a^ b^ ");
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "a! b! au bu al bl ");
    a->SetActive(false);
    a->SetActive(true);
    // The Ref still holds after Destroy, and the tree gets one more round of updates before it is
    // disabled and destroyed. Being shown again brought OnEnable but no second OnCreate or
    // OnStart.
    a->Destroy();
    EXPECT_TRUE(a);
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "av bv a^ b^ au bu al bl av bv a- b- ");
    EXPECT_FALSE(a);
}

TEST(Lifetime, ARefNeverFindsTheNextTenantOfItsPlace) {
    const Ref<Node> old = Node::Create("old");
    old->DestroyNow();
    RunFrames(1);
    const Ref<Node> next = Node::Create("next");
    EXPECT_FALSE(old);
    EXPECT_NE(old, next);
    EXPECT_THROW(old->Name(), EmptyRef);
}

TEST(Lifetime, AComponentDestroysItselfInAHookARoutineAndACallback) {
    const Ref<Actor> inHook = NewActor();
    // A plain pointer is captured because a Ref would be empty after DestroyNow, and the lambda
    // goes on to use the component.
    inHook->onUpdate = [self = inHook.Get()] {
        self->GetNode().DestroyNow();
        self->GetNode().SetActive(false);
        trace += self->memory.substr(0, 1);
    };
    const Ref<Actor> inRoutine = NewActor();
    inRoutine->StartRoutine(inRoutine->DieAndGoOn());
    const Ref<Actor> inCallback = NewActor();
    Event<> event;
    event.Add(inCallback.Get(), [self = inCallback.Get()] {
        self->DestroyNow();
        trace += self->memory.substr(0, 1);
    });
    event();
    // The second call must skip the handler, whose owner is gone; otherwise the trace would hold a
    // fourth "a".
    event();
    RunFrames(4);
    EXPECT_EQ(TakeTrace(), "aaa");
    EXPECT_FALSE(inHook || inRoutine || inCallback);
}

TEST(Lifetime, AHookMayDestroyTheParentOfADyingNode) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Actor> child = NewActor("child", parent);
    // The parent's destruction starts while the child's is under way and reaches the same child
    // again. Both must still finish, with no root left.
    child->onDisable = [=] { parent->DestroyNow(); };
    child->GetNode().DestroyNow();
    RunFrames(2);
    EXPECT_FALSE(parent || child);
    EXPECT_TRUE(Node::Roots().empty());
}

TEST(Lifetime, ALateReplyToADestroyedOwnerIsSkipped) {
    const Ref<Actor> window = NewActor();
    const Callback<int> reply = Bind(window, &Actor::Hear);
    reply(1);
    window->GetNode().Destroy();
    RunFrames(3);
    reply(2);
    EXPECT_EQ(TakeTrace(), "1");
}

TEST(Lifetime, ARoutineOutlivesItsComponentOnAnotherHost) {
    const Ref<Actor> window = NewActor();
    // The host runs the routine, so it goes on after its own component is destroyed, and a second
    // later finds IsAlive false.
    NewActor("host")->StartRoutine(window->Linger());
    window->GetNode().DestroyNow();
    RunSeconds(1);
    EXPECT_EQ(TakeTrace(), "text");
}

TEST(Routine, RunsToItsFirstWaitNestsAndCountsGameTime) {
    const Ref<Actor> actor = NewActor();
    const RoutineHandle handle = actor->StartRoutine(actor->Nest());
    // StartRoutine itself runs the body to its first wait, so "1" is there before any frame. At
    // time scale 0 NextFrame still returns, giving "2", but the half second does not count down
    // until the scale is 1 again, and then takes 30 frames.
    EXPECT_EQ(trace, "1");
    Time::SetScale(0);
    RunFrames(100);
    EXPECT_EQ(trace, "12");
    Time::SetScale(1);
    RunFrames(29);
    EXPECT_FALSE(handle.IsDone());
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "12end");
    EXPECT_TRUE(handle.IsDone());
}

TEST(Routine, EndsWithItsHostsActivityButADelayedCallDoesNot) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Actor> actor = NewActor("actor", parent);
    actor->StartRoutine(actor->Count(9));
    actor->After(0.1f, [] { trace += "late"; });
    // Disabling the component leaves the routine running, hence "2". The inactive parent ends it,
    // and a routine started meanwhile is done at once without writing "1". The delayed call
    // survives both.
    actor->SetEnabled(false);
    RunFrames(1);
    parent->SetActive(false);
    EXPECT_TRUE(actor->StartRoutine(actor->Count(9)).IsDone());
    parent->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(TakeTrace(), "12late");
}

TEST(Routine, AnExceptionEndsOnlyThatRoutineAndNamesItsHost) {
    ExpectedErrors errors;
    const Ref<Actor> actor = NewActor("actor", Node::Create("stage"));
    actor->StartRoutine(actor->CallTouch(nullptr));
    actor->StartRoutine(actor->Count(3));
    RunFrames(5);
    EXPECT_EQ(TakeTrace(), "123");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("stage/actor (Actor): used a Actor that is absent")));
}

TEST(Event, HandlersMayChangeTheListAndFailAlone) {
    ExpectedErrors errors;
    Event<int> event;
    int second = 0;
    // Changes made during a call hold for that same call: the removed handler is skipped, the
    // added one is not yet called, and the exception is reported without keeping the 7 from the
    // last handler.
    event.Add([&] {
        event.Remove(second);
        event.Add([] { trace += "new"; });
        throw std::runtime_error("first");
    });
    second = event.Add([] { trace += "second"; });
    event.Add(NewActor().Get(), &Actor::Hear);
    event(7);
    EXPECT_EQ(TakeTrace(), "7");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("first")));
}

}  // namespace
}  // namespace nv
