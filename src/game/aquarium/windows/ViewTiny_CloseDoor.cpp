/*
 * Slides two door halves together and apart again. Open keeps its tween in m_opening, and the end
 * of that tween takes the view out.
 */
#include "game/aquarium/windows/ViewTiny_CloseDoor.h"

#include "game/presentation/VoiceCtrl_UI.h"

namespace nv {
namespace {

constexpr float kShutTopY = 389.5f;
constexpr float kShutBottomY = -409.5f;
constexpr float kOpenY = 1000;
constexpr float kShutSeconds = 0.5f;
constexpr float kOpenSeconds = 1;

}  // namespace

NV_COMPONENT(ViewTiny_CloseDoor);

void ViewTiny_CloseDoor::Close() {
    // While an opening still runs, the view has not gone out, so it needs no second In. This has
    // to be asked before the tween is killed.
    if (m_opening.IsDone()) In();
    m_opening.Kill();  // it may be shut again before it has gone
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    m_shield->SetActive(true);
    TweenY(top, kShutTopY, kShutSeconds);
    TweenY(bottom, kShutBottomY, kShutSeconds);
}

void ViewTiny_CloseDoor::Open() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    m_shield->SetActive(false);
    TweenY(top, kOpenY, kOpenSeconds);
    m_opening = TweenY(bottom, -kOpenY, kOpenSeconds).OnComplete(Bind(this, [this] { Out(); }));
}

}  // namespace nv
