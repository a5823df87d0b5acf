#include "engine/scene/Frame.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace nv {
namespace {

// The enabled components in the order they became so. The disabled leave at the end of the frame.
std::vector<Ref<Component>> enlisted;
std::vector<Ref<Component>> unstarted;
double physicsTime = 0;

constexpr int kFramesPerSecond = 60;
int targetFrameRate = kFramesPerSecond;
int drawCredit = 0;  // in 60ths of a drawn frame
bool drawn = true;

// A frame earns the target's share of a drawing, and is drawn once it has earned a whole one.
void DecideDrawing() {
    drawCredit += targetFrameRate;
    drawn = drawCredit >= kFramesPerSecond;
    if (drawn) drawCredit -= kFramesPerSecond;
}

std::vector<void (*)()>& StepsOf(Phase phase) {
    static std::map<Phase, std::vector<void (*)()>> steps;
    return steps[phase];
}

void RunPhase(Phase phase) {
    for (const auto step : StepsOf(phase)) Guard(nullptr, step);
}

}  // namespace

FrameStep::FrameStep(Phase phase, void (*step)()) {
    StepsOf(phase).push_back(step);
}

void Frame::Run(float realDelta, const Action& draw) {
    Time::Advance(realDelta);
    DecideDrawing();
    while (Time::HasReached(physicsTime + Time::kPhysicsStep)) {
        physicsTime += Time::kPhysicsStep;
        CallHook(&Component::OnPhysicsStep);
        RunPhase(Phase::Physics);
    }
    RunPhase(Phase::Input);
    RunPhase(Phase::Pointer);
    StartNewComponents();
    CallHook(&Component::OnUpdate);
    ResumeRoutines();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Clips);
    // Again, so that what appeared in this frame is not drawn before it has been filled in.
    StartNewComponents();
    CallHook(&Component::OnLateUpdate);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Effects);
    RunPhase(Phase::AfterCamera);
    if (drawn) Guard(nullptr, draw);

    Object::DestroyDue();
    Guard(nullptr, &Scene::LoadPending);
    std::erase_if(enlisted, [](const Ref<Component>& ref) {
        Component* component = ref.Get();
        return !component || !(component->m_listed = component->m_live);
    });
    Object::ReleaseDead();
}

void Frame::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond <= 0 ? kFramesPerSecond : std::min(framesPerSecond, kFramesPerSecond);
    drawCredit = 0;
}

int Frame::TargetFrameRate() {
    return targetFrameRate;
}

bool Frame::IsDrawn() {
    return drawn;
}

void Frame::SendPause(bool paused) {
    for (const Ref<Component>& component : Scene::FindComponents<Component>()) {
        if (component) Guard(component.Get(), [&] { component->OnAppPause(paused); });
    }
}

void Frame::SendQuit() {
    for (const Ref<Component>& component : Scene::FindComponents<Component>()) {
        if (component) Guard(component.Get(), [&] { component->OnAppQuit(); });
    }
}

void Frame::Clear() {
    while (!Node::Roots().empty()) Node::Roots().back()->DestroyNow();
    StopEveryRoutine();
    // Components go first, and only then let go of their nodes.
    Object::ReleaseDead();
    Object::ReleaseDead();
    SetTargetFrameRate(kFramesPerSecond);
}

void Frame::Enlist(Component& component) {
    if (!component.m_started) unstarted.emplace_back(component);
    if (!std::exchange(component.m_listed, true)) enlisted.emplace_back(component);
}

// The loops below go by index, because hooks enlist more components.
void Frame::StartNewComponents() {
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (!component || !component->m_live || std::exchange(component->m_started, true)) continue;
        Guard(component, [&] { component->OnStart(); });
    }
    unstarted.clear();
}

void Frame::CallHook(void (Component::*hook)()) {
    for (std::size_t i = 0; i < enlisted.size(); ++i) {
        Component* component = enlisted[i].Get();
        if (component && component->m_live && component->m_started)
            Guard(component, [&] { (component->*hook)(); });
    }
}

}  // namespace nv
