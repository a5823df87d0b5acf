/*
 * OnUpdate turns the flipbook's pages and counts down to the next flight, which then runs as a
 * routine beside it. Init has to come before the first update, since TextureRun uses the material
 * and divides by the number of frames.
 */
#include "game/presentation/theme/SantaClaus.h"

#include "engine/tween/Tween.h"

namespace nv {
namespace {

// Has to stay longer than a flight with its fades, at most 3 + 30 + 3 = 36 seconds, or two
// routines would move the same node.
constexpr float santaClausOriginalTimer = 120;
constexpr float spacetime_SantaClaus = 0.2f;
constexpr float kFlightSeconds = 30;
constexpr float kFadeSeconds = 3;
constexpr Vec3 kLeftEnd{-9.42f, 1.53f, 17.74f};
constexpr Vec3 kRightEnd{11.38f, 1.53f, 17.74f};

}  // namespace

void SantaClaus::Init(MaterialPtr material, std::vector<TexturePtr> frames) {
    m_material = std::move(material);
    SantaClausTextureList = std::move(frames);
}

void SantaClaus::OnUpdate() {
    TextureRun();
    if (santaClausTimer > 0) {
        santaClausTimer -= Time::Delta();
        return;
    }
    santaClausTimer = santaClausOriginalTimer;
    const bool outward = santaClausState == ThemeState::State_1;
    // Flipped as a flight starts, so directions alternate; the first, after 20 seconds, goes from
    // left to right.
    santaClausState = outward ? ThemeState::State_2 : ThemeState::State_1;
    StartRoutine(outward ? MoveAndDisappear() : MoveAndAppear());
}

void SantaClaus::TextureRun() {
    m_sinceFrame += Time::RealDelta();
    if (m_sinceFrame < spacetime_SantaClaus) return;
    m_sinceFrame = 0;
    m_material->SetMainTexture(SantaClausTextureList[pictureindex_SantaClaus]);
    pictureindex_SantaClaus = (pictureindex_SantaClaus + 1) % SantaClausTextureList.size();
}

Routine SantaClaus::MoveAndDisappear() {
    co_await Fly(kLeftEnd, kRightEnd, {-0.3f, 1, -0.3f}, {-57, 36, -31});
    co_await FadeTo(0);
}

Routine SantaClaus::MoveAndAppear() {
    co_await FadeTo(1);
    co_await Fly(kRightEnd, kLeftEnd, {0.3f, 1, -0.3f}, {-47, -50.5f, 50});
    co_await FadeTo(0);
}

Routine SantaClaus::Fly(Vec3 from, Vec3 to, Vec3 scale, Vec3 eulerAngles) {
    GetNode().SetLocalPosition(from);
    GetNode().SetLocalScale(scale);
    GetNode().SetLocalEuler(eulerAngles);
    co_await TweenPosition(GetNode(), to, kFlightSeconds);
}

Wait SantaClaus::FadeTo(float alpha) {
    TweenColor(m_material, kWhite.WithAlpha(alpha), kFadeSeconds).SetOwner(this);
    // The tween runs by itself; waiting for its length lets the caller go on when the fade is
    // done.
    return Seconds(kFadeSeconds);
}

}  // namespace nv
