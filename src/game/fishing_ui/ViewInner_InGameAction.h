#pragma once

#include "game/shell/framework/IViewInner.h"

namespace nv {

// The buttons of the fishing scene between two casts.
class ViewInner_InGameAction : public IViewInner {
public:
    void Exit();
    void DailyVitRewardBtnAppearOrNot();
    Slot<Node> m_tmGameEntryParent{this, "m_tmGameEntryParent"};
};

}  // namespace nv
