#pragma once

#include "game/shell/framework/IViewInner.h"

namespace nv {

// The details of one item in the bag or the shop.
class ViewInner_BagItemInfo : public IViewInner {
public:
    static inline Ref<ViewInner_BagItemInfo> Instance;
    void ShowPriceOnBuyButtons();
};

}  // namespace nv
