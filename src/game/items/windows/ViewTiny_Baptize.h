#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/items/RodOptionValue.h"
#include "game/items/windows/ItemRollOption.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/player/trades/TradeRecords.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/windows/ViewInner_Coupon.h"

namespace nv {

class StoreBaseItem;

// Rolls the extra attributes of an owned rod or reel anew, for jewels. Those that the player locks stay, and
// raise the price. It is destroyed when it closes, and the locks with it.
class ViewTiny_Baptize : public IView_Tiny {
public:
    void Show();
    void RefreshData(bool bRod, std::shared_ptr<StoreBaseItem> cell);  // starts the trade

    void In() override;
    void OnTinyEscape() override { Close(); }

    std::shared_ptr<StoreBaseItem> m_dataProp;
    Callback<bool> m_delEvent;  // true from the refit button
    Action m_actBaptize;        // must store m_strPropOption
    std::string m_strPropOption;

private:
    static constexpr std::size_t kRows = 5;

    void OnCreate() override;
    void ShowItem();
    void ShowAttributes();
    void ShowPrice();
    void SetLock(std::size_t row, bool locked);
    int LockCount() const;
    bool CanRoll() const;
    int FullPrice() const;
    int Price() const;
    void OnResult(const ReqData_TradeIn& request, const std::string& couponEntry,
                  const ResData_TradeIn& result);
    void Reroll();
    void Close();

    Slot<ViewItem_CommonItem> m_face{this, "m_face"};
    Slot<Label> m_lblName{this, "m_lblName"};
    Slot<Label> m_lblDuration{this, "m_lblDuration"};
    Slot<Label> m_lblDamage{this, "m_lblDamage"};
    Slot<Label> m_lblDesc{this, "m_lblDesc"};
    Slot<Label> m_lblPrice{this, "m_lblPrice"};
    Slot<Label> m_lblFullPrice{this, "m_lblFullPrice"};
    Slot<Node> m_goDiscount{this, "m_goDiscount"};
    Slots<ItemRollOption> m_arrItemRollOption{this, "m_arrItemRollOption"};
    Slots<OnclickEnhance> m_btnsOpen{this, "m_btnsOpen"};      // shown while a row is unlocked
    Slots<OnclickEnhance> m_btnsLocked{this, "m_btnsLocked"};  // and while it is locked
    Slot<OnclickEnhance> m_btnBaptize{this, "m_btnBaptize"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<ViewInner_Coupon> _innerCoupon{this, "_innerCoupon"};
    std::vector<RodOptionValue> m_listRodOption;
    std::array<bool, kRows> m_arrBapLockState{};
};

}  // namespace nv
