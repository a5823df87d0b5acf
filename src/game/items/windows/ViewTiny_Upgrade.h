#pragma once

#include <memory>

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class StoreBaseItem;

// Raises an owned rod or reel by one upgrade level.
class ViewTiny_Upgrade : public IView_Tiny {
public:
    void RefreshData(bool isRod, std::shared_ptr<StoreBaseItem> cell);
    void Show();
    void buyiyangdeshow() { Show(); }

    Action ActRefresh;      // after each attempt: reads the item again, then calls RefreshData and Show
    Action m_actCloseDefu;  // as it closes
};

}  // namespace nv
