#pragma once

#include <memory>
#include <string>

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class StoreBaseItem;

// Rolls the extra attributes of an owned rod or reel anew.
class ViewTiny_Baptize : public IView_Tiny {
public:
    void Show();
    void RefreshData(bool bRod, std::shared_ptr<StoreBaseItem> cell);  // starts the trade

    std::shared_ptr<StoreBaseItem> m_dataProp;
    Callback<bool> m_delEvent;  // true from the refit button
    Action m_actBaptize;        // must store m_strPropOption
    std::string m_strPropOption;
};

}  // namespace nv
