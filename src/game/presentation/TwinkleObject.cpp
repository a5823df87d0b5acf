/*
 * Runs a fixed pool of five sparks, made once through Init and then reused. StartTwinkleEffect
 * wakes an idle one at the rod's end, and each UpdateAfterLine turns it, pulses it and moves it
 * along the line until it arrives and goes idle again. Init has to come first, because the other
 * steps use the nodes without a test.
 */
#include "game/presentation/TwinkleObject.h"

#include <string>

#include "engine/scene/Template.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/actors/LineCtrl.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UIParticle/Particle_SkillBlue"}, "the twinkle of a skill");

}  // namespace

NV_COMPONENT(TwinkleObject);

namespace {

constexpr float kRotationSpeed = -360;
constexpr float kScaleUpSpeed = 3.5f;
constexpr float kScaleDownSpeed = 0.5f;
constexpr float kRestScale = 0.5f;
constexpr float kTravelSpeed = 10;  // along z

// Longer combos swell more. Other messages get 1.7, between the peaks of 9 and 14 reels.
float PeakScale(FIGHTING_MSG message) {
    switch (message) {
        case FIGHTING_MSG::Reel5Combo: return 1.3f;
        case FIGHTING_MSG::Reel9Combo: return 1.5f;
        case FIGHTING_MSG::Reel14Combo: return 2.1f;
        case FIGHTING_MSG::Reel15Combo: return 2.5f;
        default: return 1.7f;
    }
}

LineCtrl& Line() {
    return *InGameCoreCtrl::Instance().m_ElementCtrl_Line;
}

}  // namespace

void TwinkleObject::CreateTwinkleEffect() {
    // The first slot stands for all, so a second Init makes no more nodes.
    if (m_TwinkleEffect.front().m_go) return;
    for (int i = 0; i < m_iMaxCnt; ++i) {
        m_TwinkleEffect[i].m_go = Instantiate("UIParticle/Particle_SkillBlue", &GetNode());
        m_TwinkleEffect[i].m_go->SetName(std::to_string(i));
        DisableTwinkleEffect(i);
    }
}

void TwinkleObject::StartTwinkleEffect(FIGHTING_MSG eMsg) {
    const auto free = std::ranges::find(m_TwinkleEffect, false, &TWINKLE_EFFECT::m_bAlive);
    // With all five under way the new message gets no spark; none is cut short.
    if (free != m_TwinkleEffect.end()) ResetTwinkleEffect(*free, eMsg);
}

void TwinkleObject::ResetTwinkleEffect(TWINKLE_EFFECT& twinkle, FIGHTING_MSG eMsg) {
    // m_bScaleDown stays true for the whole pulse, while m_bScaleUp marks only its rising part.
    twinkle.m_bAlive = twinkle.m_bScaleUp = twinkle.m_bScaleDown = true;
    twinkle.m_bAlphaDown = false;
    twinkle.m_fScaleMax = PeakScale(eMsg);
    twinkle.m_go->SetLocalScale({kRestScale, kRestScale, 1});
    twinkle.m_go->SetPosition(InGameCoreCtrl::Instance().m_ElementCtrl_Rod->GetGuideToEnd()->Position());
    twinkle.m_go->SetActive(true);
}

void TwinkleObject::UpdateAfterLine() {
    for (int i = 0; i < m_iMaxCnt; ++i) {
        TWINKLE_EFFECT& twinkle = m_TwinkleEffect[i];
        if (!twinkle.m_bAlive) continue;
        twinkle.m_go->Rotate({0, 0, kRotationSpeed * Time::Delta()});
        // Travel set this in an earlier update, so the spark is seen at the line's end for a frame
        // before it goes.
        if (twinkle.m_bAlphaDown) {
            DisableTwinkleEffect(i);
            continue;
        }
        if (twinkle.m_bScaleDown) Pulse(twinkle);
        Travel(twinkle);
    }
}

// Up to its peak and down again, once.
void TwinkleObject::Pulse(TWINKLE_EFFECT& twinkle) {
    Vec3 scale =
        twinkle.m_go->LocalScale() + Time::Delta() * (twinkle.m_bScaleUp ? kScaleUpSpeed : -kScaleDownSpeed);
    if (twinkle.m_bScaleUp && scale.x > twinkle.m_fScaleMax) {
        twinkle.m_bScaleUp = false;
        scale = {twinkle.m_fScaleMax, twinkle.m_fScaleMax, 1};
    } else if (scale.x < kRestScale) {
        twinkle.m_bScaleDown = false;
        scale = {kRestScale, kRestScale, 1};
    }
    twinkle.m_go->SetLocalScale(scale);
}

void TwinkleObject::Travel(TWINKLE_EFFECT& twinkle) {
    // The step is along z only; GetIntersection then gives the point on the line. A z under 0.001
    // counts as arrived, and the spark is set on the line's last point.
    const Vec3 next =
        Line().GetIntersection(twinkle.m_go->Position() + Vec3(0, 0, kTravelSpeed * Time::Delta()));
    twinkle.m_bAlphaDown = next.z < 0.001f;
    twinkle.m_go->SetPosition(twinkle.m_bAlphaDown ? Line().GetEndLinePos() : next);
}

void TwinkleObject::DisableTwinkleEffect(int nIdx) {
    // at() throws for an index outside the pool.
    TWINKLE_EFFECT& twinkle = m_TwinkleEffect.at(nIdx);
    twinkle.m_bAlive = false;
    twinkle.m_go->SetPosition(kZero);
    twinkle.m_go->SetActive(false);
}

void TwinkleObject::DisableTwinkleEffectAll() {
    for (int i = 0; i < m_iMaxCnt; ++i) DisableTwinkleEffect(i);
}

Color TwinkleObject::GetLineColor(int idx) const {
    constexpr Color kYellow{1, 0.92f, 0.016f, 1};
    // Index 0 has the line's own colour and index 4 is 4 / 5 = 0.8 of the way to yellow. The cast
    // keeps the division from rounding down to 0.
    return Lerp(LineCtrl::Instance->LineColor(), kYellow, static_cast<float>(idx) / m_iMaxCnt);
}

}  // namespace nv
