#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/io/Http.h"
#include "engine/io/JsonRecord.h"
#include "engine/scene/Component.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/payment/PayAttr.h"
#include "game/rewards/RewardItemConfig.h"

namespace nv {

class AndroidPluginSdk;
class TPayMsg;

// The order-id pool and the ids of orders delivered on this device that the server has not yet confirmed.
// A list that the file lacks, or holds as null, is empty wherever the pool is used.
struct LocalOrder {
    std::optional<std::vector<std::string>> listUnUse;  // oldest first
    std::optional<std::vector<std::string>> listEnd;    // in delivery order
    int UserID = 0;  // the player whom the ids were issued to; 0 in a file of an older build
    JSON_FIELDS(listUnUse, listEnd, UserID)

    // Appends the ids of a refill that the pool does not hold yet, in the order given.
    void TakeRefill(std::vector<std::string> ids);
    // Takes off one occurrence of each id that a search sent: those delivered since stay.
    void ForgetConfirmed(const std::vector<std::string>& sent);
};

// One order as the order server reports it. A paid one tells the price paid in fen and the goods that it sold
// where the server kept them; a server of an earlier version, or an order paid before, tells neither, and the
// product's rules give them.
struct OrderTableInfo {
    std::string OrderID;
    std::string ProductID;
    int Status = 0;  // 6 not yet paid, 7 paid, 10 failed
    int Fen = 0;
    std::optional<std::vector<RewardItemConfig>> Goods;
    std::optional<int> FullGift;  // the tag of the recharge gift's run that its approval fell in
    JSON_FIELDS(OrderID, ProductID, Status, Fen, Goods, FullGift)

    // What the order sold, for its delivery.
    SoldOrder Sold() const;
};

// Buys for real money through the payment channel of the store build; the delivery grants the goods once the
// order server reports the payment. Each purchase takes an order id from a small pool that the server
// fills. At every start the orders paid but never delivered are asked for, and delivered. It lives on the
// managers' node for the whole run.
class HttpPaymentCtrl : public Component {
public:
    static constexpr int kPoolSize = 6;
    static constexpr int kRefillBelow = 3;   // a purchase refills when fewer are left
    static constexpr int kMostRenewed = 12;  // ids of an earlier run that the start asks to renew
    static constexpr int ReqMaxCount = 10;   // result re-asks of one order
    static constexpr float IntervalTime = 2;

    static Ref<HttpPaymentCtrl> Instance() { return _instance; }

    // `giftShowPlace` names the gift window that the purchase began in, or is empty; nothing reads it.
    static void Pay(TPayMsg request, std::string giftShowPlace);

    // The attempt for a request: its price in fen, rounded half to even.
    static PayAttr ParsePayAttr(const TPayMsg& tPaymsg);

    // ---- The pool (HttpPaymentCtrl.cpp)

    // How many ids the pool lacks.
    int _NeedOrder() const;
    // The next unused id, or empty; may start a refill.
    std::string _TryUnuseOrder();
    void GetOrderList(int iNeedOrderNum);
    void FindOrder();
    void GetReward(const OrderTableInfo& order);
    const std::optional<LocalOrder>& Pool() const { return _localOrder; }
    // The pool's file in the folder of the current player.
    static std::string PoolPath();

    // ---- A purchase (HttpPaymentCtrl_Pay.cpp)

    void ReadyToPay(const TPayMsg& tPayMsg);
    // The purchase once nothing stands in its way: an order id, and the channel.
    void PayWithAnOrder(const TPayMsg& tPayMsg);
    void GoPay(std::optional<PayAttr> payAttr);
    static void TalkingDataChargeRequest(const PayAttr& payAttr);
    // The channel's answer: 0 and the order id once paid.
    void _SDkCallBack(int state, const std::string& msg);
    // After a pack sold once was not paid for: the server may hold it as sold to another copy of the player,
    // which refused this payment. What the server holds as paid or delivered to the player is granted here,
    // and the pack is offered no more.
    void LearnWhatWasSold();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine Start();
    void _LoadBase();
    void _LoadLocalOrder();
    void _AutoSaveLocalOrder();
    // Keeps a pool that was issued to another player id beside the new one, and starts an empty one.
    void SetAsideIfAnothers();
    // Offers none of the ids that the pool's file holds from an earlier run, and has the start's refill ask
    // the server to renew them.
    void ForgetEarlierRunsIds();

    // The delivery steps of one paid order.
    void Deliver(const std::string& orderId, const std::string& productId, const SoldOrder& sold);
    void SaveOrderDeliveryCompleted(const std::string& orderId);
    void NoticeDeliveryCompleted(const std::string& orderId);

    void AskPayResult(std::string orderId, int reAsks);
    Routine PayResult(OrderTableInfo order, int reAsks);

    // The channel's pay action, with the logins and store orders that some channels need first.
    void RunPayAction(const PayAttr& attr);
    Routine SpecialCheckLogin(PayAttr attr);
    void TryLogin(Callback<bool> act);
    void _TryVivoOrder(PayAttr attr);
    void PayHuawei(const PayAttr& attr);
    void OnQihooAnswer(const PayAttr& attr, int state, const std::string& msg);

    static inline Ref<HttpPaymentCtrl> _instance;

    std::optional<LocalOrder> _localOrder;
    HttpHeaders _hashPostHeader;
    Callback<const PayAttr&> ActGoPay;  // the channel's, set by every purchase
    int _UserId = 0;
    std::string _strIMEI;
    std::string _strChannelId;
    int m_playerIdListener = 0;
    std::vector<std::string> m_toRenew;  // the ids of an earlier run, for the start's refill to renew
    std::string m_payingProduct;         // of the attempt that the channel has now
};

}  // namespace nv
