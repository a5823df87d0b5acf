#pragma once

#include <string>
#include <vector>

#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/tables/GiftData.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewItem.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/ShopRecords.h"

namespace nv {

// A random choice of the limited shop's offers for the player's level band, drawn anew for two jewels. No
// control of the game opens it. It is destroyed when it closes.
class ViewTiny_LimitShop : public IView_Tiny {
public:
    static constexpr int kRefreshPrice = 2;
    static constexpr int kStruckOut = 8;

    // 1 below level 16, 16 up to 30, 32 from 31 on.
    static int BandOf(int level);
    // The rows of a group and band, less kStruckOut at random, but never the last one.
    static std::vector<const LimitTheShop*> Draw(const std::string& group, int level);

    void Show();
    void Init(const std::string& group);
    void Close();
    void In() override;
    void OnTinyEscape() override { Close(); }

private:
    void OnCreate() override;
    void Refresh();

    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Label> m_lblRefrshNeedPrice{this, "m_lblRefrshNeedPrice"};
    Slot<ScrollView> m_uScrollView{this, "m_uScrollView"};
    Slot<Grid> m_uigGrid{this, "m_uigGrid"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btbnRefrsh{this, "m_btbnRefrsh"};
    std::vector<const LimitTheShop*> m_listNomalItem;
    bool m_isClosing = false;
};

// One offer of the limited shop, for gold or jewels. A rod or reel is shown with the attributes it will
// have, drawn once when it is first looked at.
class LimitShopItem : public IViewItem {
public:
    void Init(const LimitTheShop& row);
    // The attributes of a rod or reel of `grade`: the row's own first, the rest drawn, or those of its stored
    // record where it has one.
    static std::string PreviewAttributes(const LimitTheShop& row, int grade,
                                         const DataOfLimitShopItem* record = nullptr);
    // The stored record of an item, kept by the activity data; none while nothing has stored any.
    static const DataOfLimitShopItem* GetItemData(const std::string& itemId);

private:
    void OnStart() override;
    void _MoreClick();
    void _BuyClick();
    void RodOrReelShow();

    Slot<ViewItem_CommonItem> m_face{this, "face"};
    Slot<OnclickEnhance> m_btnMore{this, "m_btnMore"};
    Slot<Label> m_lblItemCnt{this, "m_lblItemCnt"};
    Slot<Sprite> m_buyIcon{this, "m_buyIcon"};
    Slot<Label> m_lblItemPrice{this, "m_lblItemPrice"};
    Slot<Label> m_lblItemName{this, "m_lblItemName"};
    const LimitTheShop* ItemData = nullptr;
    StoreBaseItem sData;
    const DataOfLimitShopItem* m_dataItemInfo = nullptr;
    bool bBuyOver = false;
    std::string m_attributes;  // what the preview showed; empty until then
};

}  // namespace nv
