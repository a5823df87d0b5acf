/*
 * Fills one row with the world's leader and one with the friends' leader, then brings the view in;
 * a click on a row opens its ranking through RankCtrl.
 */
#include "game/fishing_ui/ViewInner_InGameRank.h"

#include "game/shell/framework/ClickDad.h"
#include "game/social/RankCtrl.h"
#include "game/social/windows/RankBaseItem.h"

namespace nv {

NV_COMPONENT(ViewInner_InGameRank);

void ViewInner_InGameRank::OnCreate() {
    IViewInner::OnCreate();
    bDestroyOnClose = true;
    m_btnWorld->onClick.Set(this, [] { RankCtrl::View(true); });
    m_btnFriend->onClick.Set(this, [] { RankCtrl::View(false); });
}

void ViewInner_InGameRank::Init(const Go::Rank::Rank& world, const Go::Rank::Rank& friends) {
    m_world1->Set(world);
    m_world1->SetRankIdx(1);
    m_friend1->Set(friends);
    // Both rows hold a leader, so both get place 1. The rows are filled before In starts to show
    // them.
    m_friend1->SetRankIdx(1);
    In();
}

}  // namespace nv
