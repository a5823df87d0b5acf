#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/rewards/RewardItem.h"

namespace nv {

class ViewTiny_Common;

// One order of a cache that nothing fills.
struct PaymentOrder_V2 {
    std::string orderId;
    std::string productId;
    bool IsJudgement = false;
    bool IsFromLocal = false;
    bool IsLocalOrderPay = false;
};

enum class PayingState { Nil, Ready, SDKPaySuccess, SDKPayFail, Reward, Clear };

// What an order sold, as the order server kept it: the price in yuan (0 where it is not known, and the
// product's price is taken), the goods (none where the product's rules give them now), and the run of the
// recharge gift whose period held its approval (its tag; none outside every run, or where it is not known).
struct SoldOrder {
    int yuan = 0;
    std::optional<std::vector<RewardItem>> goods;
    std::optional<int> gift;
};

// Delivers what the player has paid for, and shows it: the received-items popup for jewels, the
// purchase-complete dialog for a gift. A delivery grants, records its order and saves in one step, so that an
// order which comes again (the store answered twice, or the game was killed before the order server heard of
// it) is confirmed without a second grant. It lives on the managers' node for the whole run.
class FaHuoXiTong : public Component {
public:
    enum class Outcome {
        Granted,         // and its save handed to the disk: UserInfo::WhenSaved tells once it is there
        AlreadyGranted,  // the order is among the delivered ones of the save
        Nothing,         // no such product, or nothing in it yet: the order stays open
        NotSaved,        // granted, but no save could start: not confirmed, so a later start sees to it
    };

    static Ref<FaHuoXiTong> Instance() { return _instance; }

    // Fills ProductCollection, once the tables are loaded.
    static void LoadPayData();

    // Delivers one product at once. `orderId` is empty for a gift that was paid with jewels.
    static Outcome GivePayResultNow(std::string strProductId, const std::string& orderid,
                                    const SoldOrder& sold = {});
    // Grants again, in the record as it stands now, an order that one copy of the save delivered and the copy
    // kept in its place lacks (a cloud copy taken over this device's save, or this save kept over the cloud
    // copy): the goods that it sold, where `sold` tells them, the marks of a gift sold once, its count
    // toward the totals that a purchase feeds (the recharge gift, the purchases' achievement) and the order's
    // record. Reports and saves nothing: the caller's save keeps it. False when the order is in the record
    // already, or grants nothing.
    static bool Restore(const std::string& strProductId, const std::string& orderId,
                        const SoldOrder& sold = {});
    // Whether the save marks a pack that the game sells once as bought, as its delivery marks it.
    static bool IsBought(const std::string& strProductId);
    // The same as a routine, for callers that run it on a long-lived component.
    static Routine GivePayResult(std::string strProductId, std::string orderid);
    void DanjiFahuo(std::string strProductId);

    // The purchase-complete dialog, whose buttons equip the bought items or open the bag.
    static void SetCommonText(std::vector<RewardItem> listRewardItem, bool bFromCallBoard);
    // The chance of a chest coupon after the first fail gift, and then the dialog.
    static void FailChestCouponReward(std::vector<RewardItem> listRewardItem, bool bFromCallBoard);
    Routine showAnim(std::vector<RewardItem> listRewardItem, bool bFromCallBoard);

    Routine _WaitService(float waitTime);
    void CloseWaitService();
    static void SaveUnionGift();

    // The last owned item of this id, or -9999.
    static int64_t GetBuyItemUidSp(const std::string& itemId);
    // One past the position of the last owned item of this id; 0 for none, or for a kind without a list.
    static int GetBuyFirstItemIdx(const std::string& itemId);

    std::string CurrentPaytype;  // kept by the jewel shop between its own calls
    Action act_gobag;            // kept by the fail gift's window; the delivery never runs it

private:
    void OnCreate() override { _instance = this; }
    void OnDestroy() override;

    static inline Ref<FaHuoXiTong> _instance;

    Ref<ViewTiny_Common> _viewWaitService;
    RoutineHandle m_waitService;
    std::map<std::string, PaymentOrder_V2> _dicCacheOrder;
    std::map<std::string, PayingState> _dicOhehe;
};

}  // namespace nv
