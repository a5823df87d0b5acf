#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Label.h"
#include "game/items/PropCommon.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/player/trades/TradeRecords.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/windows/ViewInner_Coupon.h"

namespace nv {

class StoreBaseItem;

// Raises an owned rod or reel by one upgrade level: for gold, which can fail, or for jewels, which cannot.
// An opener calls RefreshData, sets ActRefresh, and shows it. It is kept when it closes.
class ViewTiny_Upgrade : public IView_Tiny {
public:
    static void RefreshIfOpen();  // after the player's gold or jewels have changed

    void RefreshData(bool isRod, std::shared_ptr<StoreBaseItem> cell);
    void Show();
    void buyiyangdeshow();  // above another popup
    void RefreshUI();

    void In() override;
    void Out() override;
    void OnTinyEscape() override { _Close(); }

    Action ActRefresh;      // after each attempt: reads the item again, then calls RefreshData and Show
    Action m_actCloseDefu;  // as it closes

private:
    struct Price {
        int full = 0;
        int reduced = 0;
        std::optional<float> coupon{};  // its factor, when a coupon has made the price
    };

    // What a press has set going, for when the answer comes.
    struct Attempt {
        UpgradeType kind = UpgradeType::Normal;
        ReqData_TradeIn request;
        Price price;
        std::string couponEntry;
        int failuresBefore = 0;
    };

    void OnCreate() override;
    int NextLevel() const;
    bool IsAtMaximum() const;
    Price PriceOf(UpgradeType kind) const;
    void ShowItem();
    void ShowAttributes();
    void ShowOffer(UpgradeType kind);
    void _Close();

    // ViewTiny_Upgrade_Trade.cpp
    void Press(UpgradeType kind);
    void OnResult(const Attempt& attempt, const ResData_TradeIn& result);
    void Report(const Attempt& attempt, bool success) const;
    Routine _UpgradeViewRefresh(bool success);
    Routine _UpgradeResult(bool success);

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slots<ViewItem_CommonItem> m_faces{this, "m_faces"};
    Slot<Label> m_lblName{this, "m_lblName"};
    Slot<Label> m_lblLevel{this, "m_lblLevel"};
    Slot<Label> m_lblNextLevel{this, "m_lblNextLevel"};
    Slot<Label> m_lblDamage{this, "m_lblDamage"};
    Slot<Label> m_lblDamageGain{this, "m_lblDamageGain"};
    Slot<Label> m_lblRate{this, "m_lblRate"};
    Slot<Label> m_lblSureRate{this, "m_lblSureRate"};
    Slot<Label> m_lblRefund{this, "m_lblRefund"};
    Slot<Label> m_lblMaxNote{this, "m_lblMaxNote"};
    Slots<Node> m_rows{this, "m_rows"};
    Slots<Node> m_belowMaximum{this, "m_belowMaximum"};
    Slots<Node> m_atMaximum{this, "m_atMaximum"};
    // These two are by UpgradeType.
    Slots<Node> m_offers{this, "m_offers"};
    Slots<OnclickEnhance> m_buttons{this, "m_buttons"};
    Slot<ViewInner_Coupon> _innerCoupon{this, "_innerCoupon"};
    Slot<Widget> m_banner{this, "m_banner"};
    Slot<Label> m_lblResult{this, "m_lblResult"};

    std::shared_ptr<StoreBaseItem> _currData;
    const PropData* m_row = nullptr;
    Ref<Node> m_questMark;
    RoutineHandle m_bannerRoutine;
    bool _isUpgradeQuest = false;    // a quest pays
    bool _bDiscount_Normal = false;  // these three stay set
    bool _bDiscount_High = false;
    bool showdep = false;
};

}  // namespace nv
