/*
 * Slides the pull tab in and out and asks RankCtrl for the world's or the friends' ranking. The
 * tabs read the species id when tapped, so a later SetFishID needs no new binding.
 */
#include "game/social/windows/ViewInner_BookRank.h"

#include "game/social/RankCtrl.h"

namespace nv {
namespace {

constexpr const char* kClip = "BookRankBtn";

}  // namespace

NV_COMPONENT(ViewInner_BookRank);

void ViewInner_BookRank::OnCreate() {
    IViewInner::OnCreate();
    m_btnLa->onClick.Set(this, &ViewInner_BookRank::OnPull);
    m_btnWorld->onClick.Set(this, [this] { RankCtrl::BookRank(_strFishID, true); });
    m_btnFriend->onClick.Set(this, [this] { RankCtrl::BookRank(_strFishID, false); });
}

// Out when it is in, and back again.
void ViewInner_BookRank::OnPull() {
    // Ignoring taps while the clip runs keeps _isIn in step with the direction played.
    if (m_animInOut->IsPlaying(kClip)) return;
    Animation::ClipState& state = m_animInOut->State(kClip);
    m_animInOut->Stop();
    state.speed = _isIn ? 1.f : -1.f;
    m_animInOut->Play(kClip);
    _isIn = !_isIn;
}

}  // namespace nv
