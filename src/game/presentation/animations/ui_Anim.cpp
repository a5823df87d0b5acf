/*
 * Each step moves the lit group on by one and lowers isl, which holds off further steps until the
 * delayed Anima resets the lamps.
 */
#include "game/presentation/animations/ui_Anim.h"

#include "engine/ui/Sprite.h"

namespace nv {

NV_COMPONENT(ui_Anim);

namespace {

constexpr int kLit = 3;
constexpr float kStepTime = 0.5f;

}  // namespace

void ui_Anim::OnUpdate() {
    if (!isl || sprit.size() == 0) return;
    isl = false;
    m_firstLit = (m_firstLit + 1) % static_cast<int>(sprit.size());
    ShowLitOnesAs("Carryon");
    After(kStepTime, Bind(this, &ui_Anim::Anima));
}

void ui_Anim::Anima() {
    ShowLitOnesAs("Standby");
    isl = true;
}

void ui_Anim::ShowLitOnesAs(const std::string& sprite) {
    // Wraps past the end: of five lamps, a start at 4 lights 4, 0 and 1.
    for (int i = 0; i < kLit; ++i) sprit[(m_firstLit + i) % sprit.size()]->SetSprite(sprite);
}

}  // namespace nv
