#pragma once

#include "game/shell/framework/IViewInner.h"

namespace nv {

class OnclickEnhance;
class RankBaseItem;

namespace Go::Rank {
struct Rank;
}

// Who leads with the species just landed, in the world and among friends. Each row opens its ranking.
// Only a build with rankings shows it.
class ViewInner_InGameRank : public IViewInner {
public:
    void Init(const Go::Rank::Rank& world, const Go::Rank::Rank& friends);

private:
    void OnCreate() override;

    Slot<OnclickEnhance> m_btnWorld{this, "m_btnWorld"};
    Slot<OnclickEnhance> m_btnFriend{this, "m_btnFriend"};
    Slot<RankBaseItem> m_world1{this, "m_world1"};
    Slot<RankBaseItem> m_friend1{this, "m_friend1"};
};

}  // namespace nv
