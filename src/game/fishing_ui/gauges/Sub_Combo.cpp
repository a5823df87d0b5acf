/*
 * Shows the count of a combo from five hits on and wipes it away when no hit follows for a second.
 * Combo opens the panel and starts one watching routine; each hit then swaps the two number nodes
 * and restarts m_sinceHit, from which OnUpdate derives the slide, the cross-fade and the pulse.
 * The routine ends in _LostCombo, which calls _Close after the wipe.
 */
#include "game/fishing_ui/gauges/Sub_Combo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace nv {

namespace {

constexpr int kLeastCount = 5;
constexpr float kStartX = -90;
constexpr float kEndX = 0;
constexpr float kSpan = -116;  // of the wipe

// How much further left everything lies for a count of two digits.
constexpr float kSecondDigitStart = 80;
constexpr float kSecondDigitWidth = 50;

constexpr float kSwapSeconds = 0.07f;
constexpr float kPulseSeconds = 0.07f;  // each way
constexpr float kPulseSize = 0.2f;
constexpr float kFadeInRate = 10;
constexpr float kFadeOutRate = 5;
constexpr float kLostAfterSeconds = 1;
constexpr float kWipeSeconds = 0.25f;

// A number has the children o1 and o2, its digits, and their shadows s1 and s2.
void ShowDigits(Node& number, const std::string& digits) {
    for (const char* kind : {"o", "s"}) {
        for (std::size_t place = 0; place < 2; ++place) {
            const Ref<Sprite> digit = number.Find<Sprite>(Format("{0}{1}", kind, place + 1));
            digit->GetNode().SetActive(place < digits.size());
            // For 37 the sprites are o3 and o7, with the shadows s3 and s7; for 7 the second place
            // is hidden.
            if (place < digits.size()) digit->SetSprite(kind + digits.substr(place, 1));
        }
    }
}

}  // namespace

NV_COMPONENT(Sub_Combo);

void Sub_Combo::OnCreate() {
    m_panel->SetAlpha(0);
}

void Sub_Combo::Combo(int combo) {
    if (combo < kLeastCount) return;
    m_lastHitTime = Time::Real();
    m_count = combo;
    // An open panel already has its routine, which reads m_lastHitTime each frame, so a further
    // hit only has to move that time on.
    if (!m_isOpen) {
        _Open();
        StartRoutine(_LostComboJudge());
    }
    _Again();
}

void Sub_Combo::_Open() {
    m_isOpen = true;
    m_isFadingIn = true;
    m_slidingPanel->GetNode().SetLocalX(0);
}

void Sub_Combo::_Again() {
    m_numbers[m_incoming]->GetNode().SetLocalX(HasTwoDigits() ? kEndX - kSecondDigitWidth : kEndX);
    m_incoming = 1 - m_incoming;
    ShowDigits(m_numbers[m_incoming]->GetNode(), std::to_string(m_count));
    m_sinceHit = 0;
    // Run at once with no time elapsed, so that the new number begins at alpha 0 and at its start,
    // not where it last stood.
    StepNumbers();
}

void Sub_Combo::OnUpdate() {
    if (!m_isOpen) return;
    m_sinceHit += Time::Delta();
    StepNumbers();
    StepPulse();
    StepPanel();
}

void Sub_Combo::StepNumbers() {
    const float progress = Clamp01(m_sinceHit / kSwapSeconds);
    const float startX = HasTwoDigits() ? kStartX - kSecondDigitStart : kStartX;
    m_numbers[m_incoming]->SetAlpha(progress);
    // Halfway through the swap a single digit is at -45 and two digits are at -85, with both
    // numbers at alpha 0.5.
    m_numbers[m_incoming]->GetNode().SetLocalX(std::min(kEndX, (startX + kEndX) * (1 - progress)));
    m_numbers[1 - m_incoming]->SetAlpha(1 - progress);
}

void Sub_Combo::StepPulse() {
    const float fromPeak = std::abs(m_sinceHit - kPulseSeconds) / kPulseSeconds;
    // The scale is 1 at the hit, 1.2 after 0.07 s, and 1 again from 0.14 s on.
    m_hit->SetLocalScale(1 + kPulseSize * Clamp01(1 - fromPeak));
}

void Sub_Combo::StepPanel() {
    m_panel->SetAlpha(m_panel->Alpha() + (m_isFadingIn ? kFadeInRate : -kFadeOutRate) * Time::Delta());
    if (!m_isFadingIn && m_panel->Alpha() <= 0) _End();
}

Routine Sub_Combo::_LostComboJudge() {
    while (Time::Real() - m_lastHitTime < kLostAfterSeconds) co_await NextFrame();
    co_await _LostCombo();
}

Routine Sub_Combo::_LostCombo() {
    const float extra = HasTwoDigits() ? kSecondDigitWidth : 0;
    m_count = 0;
    m_slidingPanel->GetNode().SetLocalX(kSpan - extra);
    // The offset runs to 232 for one digit and 282 for two, on a panel moved to -116 or -166.
    co_await TweenValue(0, 2 * std::abs(kSpan) + extra, kWipeSeconds,
                        Bind(this, [this](float x) { m_slidingPanel->SetClipOffset({x, 0}); }))
        .SetEase(Ease::Linear);
    m_slidingPanel->SetClipOffset({0, 0});
    _Close();
}

}  // namespace nv
