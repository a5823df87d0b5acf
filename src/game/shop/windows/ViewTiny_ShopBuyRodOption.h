#pragma once

#include <memory>
#include <string>

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class StoreBaseItem;

// Presents a new rod or reel, and reveals its extra attributes.
class ViewTiny_ShopBuyRodOption : public IView_Tiny {
public:
    enum class ViewType { Shop, ShopTutorial, ChestOneAgain, ChestTen, Baptize, LimitShopBuy, LimitShopSure };

    void Show();

    static inline Ref<ViewTiny_ShopBuyRodOption> Instance;
    Action m_actHide;
    Callback<bool> m_delegateEvent;  // true from the confirm button
    std::string m_item_id;
    std::shared_ptr<StoreBaseItem> m_storeBaseItem;
    std::string m_rodoption;
    ViewType m_ViewType = ViewType::Shop;
};

}  // namespace nv
