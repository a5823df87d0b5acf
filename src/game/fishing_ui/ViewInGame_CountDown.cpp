/*
 * Drives a countdown on one sprite, which drops each number in, then grows and fades it before the
 * next. StartCounting arms it, and OnUpdate then runs the step for the current state once a frame.
 * Counting uses one timer both to bring on the next number and to time the current one's fade.
 * ResetIt is both the normal end and a way to cancel, as an idle count never reaches the change to
 * Hooking.
 */
#include "game/fishing_ui/ViewInGame_CountDown.h"

#include <algorithm>
#include <string>

#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/foundation/MathUtil.h"

namespace nv {
namespace {

constexpr int kNumbers = 3;
constexpr float kNumberSeconds = 1;
// The fade has the last 0.25 s of each number's second: 3.9 * 0.25 = 0.975, so the number is
// almost gone when the next replaces it.
constexpr float kFadeAfterSeconds = 0.75f;
constexpr Vec3 kDropFrom{0, 50, 0};
constexpr float kDropRate = 10.5f;
constexpr float kFadeRate = 3.9f;
constexpr float kGrowRate = 9;
constexpr float kGrownScale = 2;
constexpr float kNearEnough = 0.01f;

}  // namespace

NV_COMPONENT(ViewInGame_CountDown);

void ViewInGame_CountDown::StartCounting() {
    m_fTimer = 0;
    m_iCount = 0;
    // Disabled until the first second is over, so that no sprite left from an earlier count shows.
    m_SprCountDown->SetEnabled(false);
    m_SprCountDown->GetNode().SetActive(true);
    m_eCountingState = CountDown_STATE::Counting;
}

void ViewInGame_CountDown::ResetIt() {
    m_SprCountDown->GetNode().SetActive(false);
    m_eCountingState = CountDown_STATE::Idle;
}

void ViewInGame_CountDown::OnUpdate() {
    switch (m_eCountingState) {
        case CountDown_STATE::Idle: return;
        case CountDown_STATE::Counting: return Counting();
        case CountDown_STATE::EndCounting: return EndCounting();
    }
}

void ViewInGame_CountDown::Counting() {
    m_fTimer += Time::Delta();
    // With m_iCount at 0, 1 and 2 this shows count3, count2 and count1. The fourth pass finds 3
    // and ends the count, about four seconds after the start.
    if (m_fTimer > kNumberSeconds) {
        Reset();
        // Reset has just made the sprite opaque again, so on the last pass it must be disabled or
        // the final number would flash up once more.
        m_SprCountDown->SetEnabled(m_iCount < kNumbers);
        if (m_iCount == kNumbers) {
            m_eCountingState = CountDown_STATE::EndCounting;
            return;
        }
        m_SprCountDown->SetSprite("count" + std::to_string(kNumbers - m_iCount));
        m_fTimer = 0;
        ++m_iCount;
        InGameCoreCtrl::SafePlayEffectSound(INGAME_EFFECT_SOUND::Counting);
    }
    if (m_iCount < 1) return;

    UpdateTranslate();
    if (m_fTimer > kFadeAfterSeconds) {
        UpdateAlphaDown();
        UpdateScale();
    }
}

void ViewInGame_CountDown::EndCounting() {
    ResetIt();
    if (InGameStateCtrl::GETCurrent() == STATE_INGAME::Retry)
        InGameStateCtrl::SETCurrent(STATE_INGAME::Hooking);
}

void ViewInGame_CountDown::Reset() {
    m_SprCountDown->GetNode().SetLocalPosition(kDropFrom);
    m_SprCountDown->GetNode().SetLocalScale(1);
    m_SprCountDown->SetAlpha(1);
}

void ViewInGame_CountDown::UpdateTranslate() {
    Node& number = m_SprCountDown->GetNode();
    const float y = number.LocalPosition().y;
    if (MathUtil::IsFloatValueEqual(y, 0, kNearEnough)) return;
    number.SetLocalY(MathUtil::FloatNearTo(y, 0, kDropRate, Time::Delta()));
}

void ViewInGame_CountDown::UpdateAlphaDown() {
    m_SprCountDown->SetAlpha(std::max(0.f, m_SprCountDown->Alpha() - kFadeRate * Time::Delta()));
}

void ViewInGame_CountDown::UpdateScale() {
    Node& number = m_SprCountDown->GetNode();
    const float scale = number.LocalScale().x;
    if (MathUtil::IsFloatValueEqual(scale, kGrownScale, kNearEnough)) return;
    number.SetLocalScale(MathUtil::FloatNearTo(scale, kGrownScale, kGrowRate, Time::Delta()));
}

}  // namespace nv
