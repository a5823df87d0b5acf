#pragma once

#include <string>
#include <vector>

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Lists the items that the player has just received.
class ViewTiny_CDKShow : public IView_Tiny {
public:
    struct exchangeitem {
        std::string itemId;
        int count = 0;
    };

    void SetTitleOnPayment(bool onPayment);
    void SetTitleSprite(const std::string& sprite);
    void Show(const std::vector<exchangeitem>& items);
};

}  // namespace nv
