#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

namespace nv {

// The state behind a Tween handle: one moving value, or a sequence of other tracks.
struct TweenTrack {
    // What a track writes to. Two tracks clash when they share the subject and a channel.
    enum Channel : unsigned {
        kX = 1,
        kY = 2,
        kZ = 4,
        kPosition = kX | kY | kZ,
        kScale = 8,
        kRotation = 16,
        kAlpha = 32,
        kColor = 64,
    };

    // Writes the value for a share of the way, which overshooting eases take beyond 0..1.
    using Writer = std::function<void(float share)>;

    // Joins the running tracks.
    static Tween Start(TweenTrack track);

    // Returns the time left over after its end.
    float Advance(float seconds);
    bool IsOrphan() const;
    bool Concerns(ObjectId object) const;

    float duration = 0;
    std::function<Writer()> begin = {};  // called at the first step, to note the starting value
    std::function<bool()> subjectIsGone = {};
    const void* subject = nullptr;
    unsigned channels = 0;
    std::vector<ObjectId> owners = {};
    std::vector<std::shared_ptr<TweenTrack>> steps = {};

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool realTime = false;
    Action onComplete = {};

    Writer write = {};
    double waited = 0;
    double elapsed = 0;
    int pass = 0;
    bool started = false;
    bool superseded = false;
    bool paused = false;
    bool done = false;
};

}  // namespace nv
