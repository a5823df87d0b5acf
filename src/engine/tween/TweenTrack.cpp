/*
 * Runs the tweens. `running` owns the tracks, handles only watch them, and AdvanceAll steps each
 * one once a frame. TweenTrack::Advance deals with delay and passes and leaves a single pass to
 * AdvanceValue or AdvanceSequence, which calls Advance on its steps in turn. Time left over at an
 * end is handed on, so loops and sequences do not lag by part of a frame. Killing only sets
 * `done`; the list is cleared of such tracks at the end of AdvanceAll.
 */
#include "engine/tween/TweenTrack.h"

#include <algorithm>

#include "engine/scene/Frame.h"

namespace nv {
namespace {

constexpr double kRounding = 1e-5;  // of summed frame times

using TrackPtr = std::shared_ptr<TweenTrack>;

std::vector<TrackPtr> running;

// Called when `by` takes its first step. A track that has not started is spared, as it will take
// over itself when its turn comes. A finite track only stops writing and still completes on time,
// but an endless one has no completion to wait for and is dropped.
void Supersede(TweenTrack& track, const TweenTrack& by) {
    for (const TrackPtr& step : track.steps) Supersede(*step, by);
    if (&track != &by && track.started && track.subject == by.subject && (track.channels & by.channels)) {
        track.superseded = true;
        track.done |= track.loops == Tween::kForever;
    }
}

// Leaves `write` in place, so the next pass of a sequence starts from the values noted in the
// first one. Delays of the steps are waited for again.
void Rewind(TweenTrack& track) {
    track.waited = track.elapsed = 0;
    track.pass = 0;
    track.started = track.superseded = track.done = false;
    for (const TrackPtr& step : track.steps) Rewind(*step);
}

// These two give the time left over if the pass has ended.
std::optional<float> AdvanceValue(TweenTrack& track, float seconds) {
    if (!std::exchange(track.started, true) && track.begin) {
        if (!track.write) track.write = track.begin();
        for (const TrackPtr& other : running) Supersede(*other, track);
    }
    track.elapsed += seconds;
    // Tested before the division below, so a duration of 0 ends at once with share 1.
    const bool ended = track.elapsed >= track.duration - kRounding;
    const float time = ended ? 1 : float(track.elapsed / track.duration);
    // Passes 1, 3 and so on run backwards. The time is mirrored before easing, so the value
    // retraces its path.
    const bool backwards = track.loopMode == LoopMode::PingPong && track.pass % 2 == 1;
    if (track.write && !track.superseded) track.write(Eased(track.ease, backwards ? 1 - time : time));
    if (!ended) return std::nullopt;
    // With a duration of 0.3, an elapsed 0.29 and a step of 0.02, this returns 0.01 and resets
    // elapsed for the next pass.
    return float(std::max(std::exchange(track.elapsed, 0) - track.duration, 0.0));
}

std::optional<float> AdvanceSequence(TweenTrack& track, float seconds) {
    for (const TrackPtr& step : track.steps) {
        if (step->done) continue;
        seconds = step->Advance(seconds);
        // A step's callback may have killed the sequence or destroyed a target, so both are
        // checked before the next step writes.
        if (!step->done || track.done || track.IsOrphan()) return std::nullopt;
    }
    for (const TrackPtr& step : track.steps) Rewind(*step);
    return seconds;
}

// Tweens that start on the way take their first step in the next frame.
void AdvanceAll() {
    // Walks a copy, since callbacks may start tweens and so grow `running`.
    for (const TrackPtr& track : std::vector(running)) {
        // Must come before Advance, as the writers use their subjects unchecked.
        track->done |= track->IsOrphan();
        if (track->done || track->paused) continue;
        // Stays true unless the step runs to its end, so a tween that fails is dropped instead of
        // failing every frame.
        bool failed = true;
        Guard(track->owners.empty() ? nullptr : track->owners.front().Find(), [&] {
            track->Advance(track->realTime ? Time::RealDelta() : Time::Delta());
            failed = false;
        });
        track->done |= failed;
    }
    std::erase_if(running, [](const TrackPtr& track) { return track->done; });
}

const FrameStep kStep(Phase::Tweens, &AdvanceAll);

// Setting anything through a spent handle does nothing.
template <class T>
void Set(const std::weak_ptr<TweenTrack>& track, T TweenTrack::* member, T value) {
    if (const TrackPtr alive = track.lock()) (*alive).*member = std::move(value);
}

}  // namespace

Tween TweenTrack::Start(TweenTrack track) {
    // Nothing is read or written yet, so ease, delay and the rest can still be set through the
    // handle.
    return Tween(running.emplace_back(std::make_shared<TweenTrack>(std::move(track))));
}

float TweenTrack::Advance(float seconds) {
    if (waited < delay) {
        waited += seconds;
        if (waited < delay) return 0;
        // With a delay of 0.05, 0.04 waited and a step of 0.02, the remaining 0.01 goes into the
        // first pass. The delay is not repeated between passes.
        seconds = float(waited - delay);
    }
    while (true) {
        const std::optional<float> left =
            steps.empty() ? AdvanceValue(*this, seconds) : AdvanceSequence(*this, seconds);
        // `done` here means killed during the pass, which skips onComplete.
        if (!left || done) return 0;
        if (++pass >= loops && loops != Tween::kForever) {
            // Set first, so the tween already counts as done inside its own callback.
            done = true;
            onComplete();
            return *left;
        }
        if (*left >= seconds) return 0;  // a pass that takes no time runs once a frame
        seconds = *left;
    }
}

bool TweenTrack::IsOrphan() const {
    // One lost owner is enough, and a lost target of any step, even one already played, ends the
    // whole sequence.
    return (subjectIsGone && subjectIsGone()) || !std::ranges::all_of(owners, &ObjectId::Find) ||
           std::ranges::any_of(steps, &TweenTrack::IsOrphan);
}

bool TweenTrack::Concerns(ObjectId object) const {
    return std::ranges::count(owners, object) > 0 ||
           std::ranges::any_of(steps, [&](const TrackPtr& step) { return step->Concerns(object); });
}

Tween Tween::SetEase(Ease ease) const {
    Set(m_track, &TweenTrack::ease, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Set(m_track, &TweenTrack::delay, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    Set(m_track, &TweenTrack::loops, count);
    Set(m_track, &TweenTrack::loopMode, mode);
    return *this;
}

Tween Tween::InRealTime() const {
    Set(m_track, &TweenTrack::realTime, true);
    return *this;
}

Tween Tween::SetOwner(Ref<Object> owner) const {
    if (const TrackPtr track = m_track.lock()) track->owners.push_back(owner.Id());
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    Set(m_track, &TweenTrack::onComplete, std::move(action));
    return *this;
}

void Tween::Pause() const {
    Set(m_track, &TweenTrack::paused, true);
}

void Tween::Resume() const {
    Set(m_track, &TweenTrack::paused, false);
}

void Tween::Kill() const {
    Set(m_track, &TweenTrack::done, true);
}

bool Tween::IsDone() const {
    const TrackPtr track = m_track.lock();
    return !track || track->done || track->IsOrphan();
}

bool Tween::IsPlaying() const {
    // IsDone comes first because it rules out an expired handle. A tween waiting for its delay
    // counts as playing.
    return !IsDone() && !m_track.lock()->paused;
}

Tween TweenSequence(std::initializer_list<Tween> steps) {
    TweenTrack sequence;
    for (const Tween& step : steps) {
        if (const TrackPtr track = step.m_track.lock()) {
            // Each step already joined `running` when it was made. The sequence takes a copy and
            // the original is marked done, so it does not play twice. Steps get their time from
            // the sequence, so InRealTime belongs on the sequence.
            sequence.steps.push_back(std::make_shared<TweenTrack>(*track));
            track->done = true;
        }
    }
    return TweenTrack::Start(std::move(sequence));
}

void KillTweens(Ref<Object> target) {
    // Only marks the tracks, so it can be called from a tween's callback. A sequence dies whole if
    // any of its steps concerns the target.
    for (const TrackPtr& track : running) track->done |= track->Concerns(target.Id());
}

bool IsTweening(Ref<Object> target) {
    return target && std::ranges::any_of(running, [&](const TrackPtr& track) {
               return Tween(track).IsPlaying() && track->Concerns(target.Id());
           });
}

}  // namespace nv
