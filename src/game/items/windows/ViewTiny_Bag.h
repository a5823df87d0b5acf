#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/items/BagDetailEvent.h"
#include "game/items/BagViewItemType.h"
#include "game/items/StoreBaseItem.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The window of the bag and the shop.
class ViewTiny_Bag : public IView_Tiny {
public:
    static constexpr int64_t kNoItem = -9999;
    static constexpr int64_t Slot_BuyExtension = 9009;  // in place of an item: opens the sale of slots

    static Ref<ViewTiny_Bag> Instance();

    void Show();
    void ShowGotoInMy(int64_t nItemUID, BagViewItemType viewType);
    void ShowGotoInShop(int64_t nItemUID, BagViewItemType viewType);
    void ShowGotoInShop(std::string_view strItemID, BagViewItemType onType, int64_t uid);
    void Exit();
    void EquipInitialize();
    void SetDetailData(StoreItemPtr item);
    static std::vector<StoreItemPtr> GetItemDataFromShop(BagViewItemType tab);
    static void TryMark();

    // Each runs at every closing until it is replaced. Bind it to its owner, and it ends with that.
    Action ActOut;
    Action SpecialAct_Out;
    Action m_actGiftOut;
    Action m_actInEnter;

    static inline BagViewType VIEWTYPE = BagViewType::Bag;
    static inline BagViewItemType ITEMTYPE = BagViewItemType::All;
};

}  // namespace nv
