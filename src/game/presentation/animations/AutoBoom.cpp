/*
 * Keeps one shared scale and writes it to each target every frame, which is what holds the nodes
 * in step. A timer switches the throbbing on and off, and between bursts the scale stays where it
 * stopped.
 */
#include "game/presentation/animations/AutoBoom.h"

namespace nv {

NV_COMPONENT(AutoBoom);

namespace {

constexpr float kPhaseTime = 0.5f;
constexpr float kSpeed = 0.5f;
constexpr float kPeak = 1.05f;

}  // namespace

void AutoBoom::OnCreate() {
    for (const Ref<Node>& target : ListTarget) m_targets.push_back(target);
}

void AutoBoom::AddTo(const std::vector<Ref<Node>>& targets) {
    m_joining.insert(m_joining.end(), targets.begin(), targets.end());
}

void AutoBoom::OnUpdate() {
    m_fElapsedTime += Time::Delta();
    if (m_fElapsedTime > kPhaseTime) {
        m_fElapsedTime = 0;
        m_bScaleAni = !m_bScaleAni;
    }
    if (m_bScaleAni) Throb();

    // Joiners enter before the destroyed nodes are dropped, so one that died while waiting is
    // never scaled. Leavers go last: they get this frame's scale once more and then keep it.
    for (const Ref<Node>& target : std::exchange(m_joining, {})) m_targets.push_back(target);
    std::erase_if(m_targets, [](const Ref<Node>& target) { return !target; });
    for (const Ref<Node>& target : m_targets) target->SetLocalScale(m_vAutoBoomScale);
    for (const Ref<Node>& target : std::exchange(m_leaving, {})) std::erase(m_targets, target);
}

void AutoBoom::Throb() {
    // At 0.5 a second, the climb from 1 to 1.05 takes 0.1 seconds.
    m_vAutoBoomScale += Time::Delta() * (m_bScaleUp ? kSpeed : -kSpeed);
    if (m_vAutoBoomScale.x > kPeak) {
        m_bScaleUp = false;
        m_vAutoBoomScale = {kPeak, kPeak, 1};
    } else if (m_vAutoBoomScale.x < 1) {
        m_bScaleUp = true;
        m_vAutoBoomScale = kOne;
    }
}

}  // namespace nv
