#pragma once

#include <string>
#include <utility>

#include "engine/core/NotYet.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Sells jewels.
class ViewTiny_BuyJewel : public IView_Tiny {
public:
    void Show(int /*page*/) { NotYet("ViewTiny_BuyJewel::Show"); }
    // As the call board opens it. m_actFromBoardClose runs when it closes.
    void Show(bool /*openedFromCallBoard*/) {
        NotYet("ViewTiny_BuyJewel::Show");
        std::exchange(m_actFromBoardClose, nullptr)();
    }
    Action m_actFromBoardClose;
    void CtrlEffObj(bool) { NotYet("ViewTiny_BuyJewel::CtrlEffObj"); }
    // Closes the shop, and then runs `then`.
    void _Close(Action then) {
        NotYet("ViewTiny_BuyJewel::_Close");
        then();
    }
    bool bShowDailyGift = false;
    static inline std::string charging;  // what led here, for the statistics
};

}  // namespace nv
