/*
 * Looks up each effect's node by type in m_DicEffect, which OnCreate fills by reading the nodes'
 * names, and shows or hides it by switching the node on or off. A type without a node makes at()
 * throw.
 */
#include "game/presentation/ParticleEffManager.h"

#include <stdexcept>

#include "engine/core/Enum.h"
#include "engine/render/ParticleSystem.h"

namespace nv {

NV_COMPONENT(ParticleEffManager);

void ParticleEffManager::OnCreate() {
    for (const Ref<Node>& effect : Effects) {
        const auto type = EnumFromName<ParticleEffType>(effect->Name());
        if (!type) throw std::runtime_error("no kind of effect is called " + effect->Name());
        m_DicEffect[*type] = effect;
    }
}

void ParticleEffManager::TryShowEffect(ParticleEffType eType, Vec3 position) {
    using enum ParticleEffType;
    Node& effect = *m_DicEffect.at(eType);
    // Switched off here, a splash passes the next test, takes the new position and starts again.
    if (eType == FallInWater || eType == Jump) effect.SetActive(false);
    if (!effect.IsActive() || eType == MoveHor || eType == SmallMoveHor) effect.SetPosition(position);
    effect.SetActive(true);
}

void ParticleEffManager::MoveEffect(ParticleEffType eType, Vec3 position) {
    m_DicEffect.at(eType)->SetPosition(position);
}

void ParticleEffManager::StopEffect(ParticleEffType eType, bool waitDone) {
    if (waitDone)
        StartRoutine(StopWhenDone(m_DicEffect.at(eType)));
    else
        m_DicEffect.at(eType)->SetActive(false);
}

Routine ParticleEffManager::StopWhenDone(Ref<Node> effect) {
    const Ref<ParticleSystem> particles = effect->GetComponentInChildren<ParticleSystem>(Search::All);
    // The wait comes before the first test, so the effect stays on for at least one more frame.
    do {
        co_await NextFrame();
    } while (particles->IsPlaying());
    effect->SetActive(false);
}

void ParticleEffManager::StopAll() {
    for (const Ref<Node>& effect : Effects) effect->SetActive(false);
}

}  // namespace nv
