/*
 * Plays clips on a node and those below it, blending from one to the next. CrossFade adds a clip
 * to the end of m_playing, and Advance then steps each playing clip's clock, raises its weight,
 * drops what has ended or is covered, poses the nodes and last sends the events. The clock lives
 * in the clip's ClipState, found by name, while weight and targets belong to the playing entry;
 * States loads the clip file on first use.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/scene/LiveList.h"

namespace nv {
namespace {

using ClipState = Animation::ClipState;

// Summed frame times fall just short of round lengths.
constexpr float kEndTolerance = 1e-4f;

// A clip of length 0 never repeats, which keeps a period of 0 out of the divisions.
bool Repeats(const ClipState& state) {
    return state.Length() > 0 && (state.wrap == WrapMode::Loop || state.wrap == WrapMode::PingPong);
}

float Period(const ClipState& state) {
    return state.Length() * (state.wrap == WrapMode::PingPong ? 2 : 1);
}

float TimeInClip(const ClipState& state) {
    if (!Repeats(state)) return state.time;
    const float time = Repeat(state.time, Period(state));
    // The second half of a ping-pong round runs backwards: with length 2 and time 3, the period is
    // 4 and the clip is at 1.
    return time > state.Length() ? Period(state) - time : time;
}

bool HasEnded(const ClipState& state) {
    return state.wrap == WrapMode::Once && (state.speed < 0 ? state.time <= 0 : state.time >= state.Length());
}

// Whether a step from `from` to the state's time reaches a moment of the clip, in any of its rounds.
bool Reaches(const ClipState& state, float from, bool includeFrom, float moment) {
    const float direction = state.time < from ? -1 : 1;
    // The tests below leave out the starting point, so an event at 0 would be missed on the first
    // step.
    if (includeFrom && from == moment) return true;
    const float before = (from - moment) * direction;
    const float after = (state.time - moment) * direction;
    if (!Repeats(state)) return before < 0 && after >= 0;
    // Compares the rounds passed: in a loop of length 1, a step from 0.9 to 1.1 and a moment at 0
    // give floors of 0 and 1, so it is reached; for a moment at 0.5 both are 0.
    return std::floor(before / Period(state)) < std::floor(after / Period(state));
}

void StepClock(ClipState& state, float delta, bool first, std::vector<std::string>& events) {
    // Played backwards from 0, a clip starts at its end.
    if (first && state.speed < 0 && state.time <= 0) state.time = state.Length();
    if (Repeats(state)) {
        // Wrapped before the step and not after it, so that Reaches sees an unbroken stretch of
        // time.
        state.time = Repeat(state.time, Period(state));
    } else {
        state.time = Clamp(state.time, 0, state.Length());
    }
    const float from = state.time;
    const float step = delta * state.speed;
    state.time += step;
    if (!Repeats(state)) {
        if (step > 0 && state.time > state.Length() - kEndTolerance) state.time = state.Length();
        if (step < 0 && state.time < kEndTolerance) state.time = 0;
    }
    for (const ClipEvent& event : state.clip->events) {
        if (Reaches(state, from, first, event.time)) events.push_back(event.name);
    }
}

void Pose(const AnimationClip& clip, const std::vector<Ref<Node>>& targets, float time, float weight) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Node* node = targets[i].Get();
        if (!node) continue;
        const ClipProperty& property = *clip.curves[i].property;
        const Vec4 value = clip.curves[i].At(time);
        // Below full weight the value is mixed with what the node holds, including what clips
        // earlier in the list have just set, so the order of posing matters.
        property.set(*node, weight < 1 ? property.Blend(property.get(*node), value, weight) : value);
    }
}

}  // namespace

NV_COMPONENT(Animation);

const FrameStep Animation::s_frameStep(Phase::Clips, &Animation::AdvanceAll);

void Animation::Describe(Fields& fields) {
    fields("clips", m_file);
    fields("play", m_autoPlay);
    fields.Cloned(m_fileRead);
    fields.Cloned(m_states);
}

void Animation::OnEnable() {
    LiveList<Animation>::Add(*this);
    if (!m_autoPlay.empty() && !IsPlaying()) Play(m_autoPlay);
}

void Animation::OnDisable() {
    LiveList<Animation>::Remove(*this);
    Stop();
}

// The file is read at first use, since callers may reach a component that has never been active. One that
// cannot be read now throws, and is read at the next use; one that no later try can read (missing, or not
// readable as clips) throws once, and the component plays nothing.
std::list<ClipState>& Animation::States() {
    if (!m_fileRead && !m_file.empty()) {
        const std::vector<ClipPtr>* clips = nullptr;
        try {
            clips = &AnimationClip::LoadFile(m_file);
        } catch (const Assets::AssetError& unread) {
            if (unread.IsMissing()) m_fileRead = true;
            throw;
        } catch (...) {
            m_fileRead = true;
            throw;
        }
        m_fileRead = true;  // before AddClip, which comes back here
        for (const ClipPtr& clip : *clips) AddClip(clip);
    }
    m_fileRead = true;
    return m_states;
}

void Animation::StopWhere(auto condition) {
    std::erase_if(m_playing, [&](const Playing& playing) {
        if (!condition(playing)) return false;
        // Looks the state up by name, so the clip must still be in m_states; RemoveClip therefore
        // stops it before removing it.
        State(playing.clip->name).time = 0;
        return true;
    });
}

void Animation::AddClip(ClipPtr clip) {
    RemoveClip(clip->name);
    m_states.push_back({.clip = clip, .wrap = clip->wrap});
}

void Animation::RemoveClip(std::string_view name) {
    StopWhere([&](const Playing& playing) { return playing.clip->name == name; });
    States().remove_if([&](const ClipState& state) { return state.clip->name == name; });
}

bool Animation::HasClip(std::string_view name) {
    return std::ranges::any_of(States(), [&](const ClipState& state) { return state.clip->name == name; });
}

ClipState& Animation::State(std::string_view name) {
    if (name.empty()) name = m_autoPlay;
    for (ClipState& state : States()) {
        // With no name given and no clip set to play by itself, the first one is taken.
        if (name.empty() || state.clip->name == name) return state;
    }
    throw std::runtime_error(fmt::format("{} has no clip \"{}\"", Path(), name));
}

void Animation::CrossFade(std::string_view name, float seconds) {
    const ClipPtr clip = State(name).clip;
    if (seconds <= 0) StopWhere([&](const Playing& playing) { return playing.clip != clip; });
    if (IsPlaying() && m_playing.back().clip == clip) {
        if (seconds <= 0) m_playing.back().weight = 1;
        return;
    }

    // A clip that is already playing under a newer one moves to the end and keeps its time, as
    // StopWhere is not used; begun is carried over so that its next step is not taken for a first.
    const bool begun =
        std::erase_if(m_playing, [&](const Playing& playing) { return playing.clip == clip; }) > 0;
    const bool fades = seconds > 0;
    // A fade of 0.25 seconds gives a rate of 4, so the weight reaches 1 in that time.
    m_playing.push_back({clip, TargetsOf(*clip), fades ? 0.0f : 1.0f, fades ? 1 / seconds : 0.0f, begun});
}

void Animation::Stop() {
    StopWhere([](const Playing&) { return true; });
}

void Animation::Rewind() {
    for (ClipState& state : States()) state.time = 0;
    for (Playing& playing : m_playing) playing.begun = false;
}

void Animation::Sample(std::string_view name, float time) {
    const ClipPtr clip = State(name).clip;
    Pose(*clip, TargetsOf(*clip), time, 1);
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(m_playing, [&](const Playing& playing) { return playing.clip->name == name; });
}

std::vector<Ref<Node>> Animation::TargetsOf(const AnimationClip& clip) const {
    std::vector<Ref<Node>> targets;
    for (const ClipCurve& curve : clip.curves) {
        // A node that is not found still takes a place, since Pose pairs targets with curves by
        // index.
        targets.push_back(curve.path.empty() ? Ref<Node>(GetNode()) : GetNode().Find(curve.path));
        if (!targets.back())
            Log::Error("{}: the clip \"{}\" finds no node \"{}\"", Path(), clip.name, curve.path);
    }
    return targets;
}

void Animation::AdvanceAll() {
    // Copied, because game code run by a clip can enable or disable animations and so change the
    // list.
    for (const Ref<Animation>& animation : std::vector(LiveList<Animation>::All())) {
        if (!animation || !animation->IsActiveAndEnabled() || !animation->IsPlaying()) continue;
        Guard(animation.Get(), [&] { animation->Advance(Time::Delta()); });
    }
}

// Posing and events can run game code that plays or stops clips here, so the bookkeeping comes first.
void Animation::Advance(float delta) {
    std::vector<std::string> events;
    std::vector<float> times;
    for (Playing& playing : m_playing) {
        ClipState& state = State(playing.clip->name);
        StepClock(state, delta, !std::exchange(playing.begun, true), events);
        playing.weight = std::min(playing.weight + playing.fadeRate * delta, 1.0f);
        // Taken before StopWhere sets the time of ended clips to 0, so that their last pose is
        // still shown.
        times.push_back(TimeInClip(state));
    }
    const std::vector<Playing> posed = m_playing;
    // AdvanceAll skips components that play nothing, so there is a last entry.
    const Playing& newest = posed.back();
    StopWhere([&](const Playing& playing) {
        return HasEnded(State(playing.clip->name)) || (newest.weight >= 1 && playing.clip != newest.clip);
    });

    for (std::size_t i = 0; i < posed.size(); ++i)
        Pose(*posed[i].clip, posed[i].targets, times[i], posed[i].weight);
    for (const std::string& event : events) onEvent(event);
}

}  // namespace nv
