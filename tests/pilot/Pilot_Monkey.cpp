#include "engine/core/Random.h"
#include "engine/host/Screen.h"
#include "engine/scene/Time.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

// The upper bounds of each kind of input on a roll of 0 to 99. Above the last it is a tap.
constexpr int kBack = 4;
constexpr int kType = 6;
constexpr int kHold = 16;
constexpr int kSwipe = 28;

constexpr int kAimedPercent = 85;
constexpr int kLongestHoldFrames = 90;
constexpr int kLongestPauseFrames = 20;
constexpr int kSwipeFrames = 6;
constexpr float kFastestSwipe = 70;

Vec2 ChoosePoint(RandomGenerator& random) {
    const std::vector<Vec2> targets = Sight::PressablePoints();
    if (!targets.empty() && random.Range(0, 100) < kAimedPercent) {
        return targets[random.Range(0, static_cast<int>(targets.size()))];
    }
    return {random.Range(0, Screen::Width()), random.Range(0, Screen::Height())};
}

}  // namespace

void Pilot::Monkey(int inputs) {
    // Its own draws, so that the game's stay those of the seed.
    RandomGenerator random(m_options.seed + Time::FrameCount());
    m_ignoresQuitRequests = true;
    for (int i = 0; i < inputs; ++i) {
        const int roll = random.Range(0, 100);
        if (roll < kBack) {
            Back();
        } else if (roll < kType) {
            Type("a\"鱼");
        } else if (roll < kHold) {
            Press(ChoosePoint(random));
            Step(random.Range(1, kLongestHoldFrames));
            Release();
        } else if (roll < kSwipe) {
            Press(ChoosePoint(random));
            const Vec2 speed{random.Range(-kFastestSwipe, kFastestSwipe),
                             random.Range(-kFastestSwipe, kFastestSwipe)};
            for (int frame = 0; frame < kSwipeFrames; ++frame) Drag(speed);
            Release();
        } else {
            Tap(ChoosePoint(random));
        }
        Step(random.Range(0, kLongestPauseFrames));
    }
    m_ignoresQuitRequests = false;
}

}  // namespace nv
