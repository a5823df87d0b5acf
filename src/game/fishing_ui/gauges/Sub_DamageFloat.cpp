/*
 * Throws text figures that rise to one side, fall back under gravity and fade out. DamageOnce
 * pairs each new figure with a label, and OnUpdate steps the figures and drops those that have
 * ended. The enabled flag of a label is the link between figures and pool: a figure sets it at
 * birth and clears it when its life is over, and FreeLabel then hands the label out again.
 */
#include "game/fishing_ui/gauges/Sub_DamageFloat.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"

namespace nv {

namespace {

constexpr float kLeastSidewaysSpeed = 10;
constexpr float kMostSidewaysSpeed = 160;
constexpr float kThrowSpeed = 300;
constexpr float kGravity = 1200;

// The ages of a figure.
constexpr float kFadedIn = 0.2f;
constexpr float kFadingOut = 0.5f;
constexpr float kLifetime = 0.75f;
constexpr float kFadeOutRate = 4;

constexpr float kPartsDelay = 1.5f;
constexpr float kPartsInterval = 0.1f;

}  // namespace

NV_COMPONENT(Sub_DamageFloat);

DamgeStyle::DamgeStyle(Ref<Label> lbl, std::string strDamage) : text(lbl) {
    text->SetAlpha(1);
    text->SetText(std::move(strDamage));
    // Enabled at once, so that a second figure in the same frame is not given this label.
    text->SetEnabled(true);
    text->GetNode().SetLocalPosition(kZero);
    m_sidewaysSpeed = Random::Range(kLeastSidewaysSpeed, kMostSidewaysSpeed);
    if (Random::Range(0, 2) != 1) m_sidewaysSpeed = -m_sidewaysSpeed;
}

bool DamgeStyle::Step() {
    const float delta = Time::Delta();
    timeAdd += delta;
    // The upward speed follows from the age: 300 at first, 0 at 0.25 s, where the figure turns,
    // and -300 at 0.5 s.
    currPoint += Vec2(m_sidewaysSpeed, kThrowSpeed - kGravity * timeAdd) * delta;
    text->GetNode().SetLocalPosition({currPoint, 0});
    if (timeAdd <= kFadedIn) text->SetAlpha(timeAdd / kFadedIn);
    // At 4 a second, a full alpha takes 0.25 s to reach 0, which is just the time from 0.5 s to
    // the end at 0.75 s.
    if (timeAdd > kFadingOut) text->SetAlpha(text->Alpha() - kFadeOutRate * delta);
    text->SetEnabled(timeAdd <= kLifetime);
    return text->IsEnabled();
}

void Sub_DamageFloat::DamageOnce(std::string strDamage) {
    listDamage.emplace_back(FreeLabel(), std::move(strDamage));
}

Ref<Label> Sub_DamageFloat::FreeLabel() {
    for (const Ref<Label>& label : listFree) {
        if (!label->IsEnabled()) return label;
    }
    return listFree.emplace_back(lblDamageBase->GetNode().Clone(tmDamageTextParent)->GetComponent<Label>());
}

void Sub_DamageFloat::OnUpdate() {
    std::erase_if(listDamage, [](DamgeStyle& figure) { return !figure.Step(); });
}

Routine Sub_DamageFloat::ThrowInParts(float damage, int damageNum) {
    co_await Seconds(kPartsDelay);
    for (int part = 0; part < damageNum; ++part) {
        // Each part is rounded by itself: 100 in 3 parts shows -33 three times. With no parts the
        // loop, and so the division, is never reached.
        DamageOnce(Format("-{0:f0}", damage / damageNum));
        co_await Seconds(kPartsInterval);
    }
}

}  // namespace nv
