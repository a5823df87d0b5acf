#pragma once

#include <optional>
#include <vector>

#include "engine/core/NotYet.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/CouponQuanData.h"

namespace nv {

// The window of the treasure chests.
class ViewTiny_Chest : public IView_Tiny {
public:
    void In() override;
    void Exit();
    void GetCouponIndex(const CouponQuanData& coupon, int index);
    Action ActOut;
    Action m_actFromBoardClose;  // left by the call board, run when the window closes
    void Show3DCamera(bool animated);
    void Hide3DCamera();
    // Refreshes the quest marks of the open window.
    static void TryMark() { NotYet("ViewTiny_Chest::TryMark"); }

    std::optional<CouponQuanData> m_currCouponBoxData;  // selected for the ten draw
    std::vector<int> m_listItemCount;                   // of the ten prizes
};

}  // namespace nv
