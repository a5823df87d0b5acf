#include "game/rewards/windows/ViewTiny_Chest.h"

#include <utility>

#include "engine/core/NotYet.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shop/CouponQuanData.h"

namespace nv {

NV_COMPONENT(ViewTiny_Chest);

void ViewTiny_Chest::Show3DCamera(bool) {
    NotYet("ViewTiny_Chest::Show3DCamera");
}

void ViewTiny_Chest::Hide3DCamera() {
    NotYet("ViewTiny_Chest::Hide3DCamera");
}

void ViewTiny_Chest::In() {
    NotYet("ViewTiny_Chest::In");
    ViewInner_CommonTop::CancelEntry();
    const Action closed = ActOut;  // it may clear itself
    closed();
    std::exchange(m_actFromBoardClose, nullptr)();
}

void ViewTiny_Chest::Exit() {
    NotYet("ViewTiny_Chest::Exit");
}

void ViewTiny_Chest::GetCouponIndex(const CouponQuanData&, int) {
    NotYet("ViewTiny_Chest::GetCouponIndex");
}

}  // namespace nv
