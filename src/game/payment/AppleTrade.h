#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/io/Http.h"
#include "engine/io/JsonRecord.h"
#include "engine/scene/Component.h"
#include "game/foundation/tables/PropData.h"
#include "game/rewards/RewardItem.h"
#include "game/rewards/windows/ViewTiny_CDKShow.h"

namespace nv {

struct PayData;

// The product index that the windows pass to the iOS side, and that it reports back.
enum class IosPayType {
    Jewel_30,
    Jewel_128,
    Jewel_6,
    Jewel_60,
    Jewel_328,
    Jewel_648,
    ChaoJi_6,
    Tuhao_30,
    TiYanGift,
    TengLongGift
};

struct IosPayResponse {
    int iState = 0;
    int iType = 0;
    std::string strData;
};

// What the server checks of one App Store purchase, members in this order.
struct IosVerifyReq {
    int Release = 0;
    int PayVersion = 0;
    int Index = 0;  // the IosPayType
    int Level = 0;
    int Amount = 0;
    std::string ApkVersion;
    std::string Encode;  // the signed receipt, Base64
    std::string UserID;
    std::string ProductID;
    JSON_FIELDS(Release, PayVersion, Index, Level, Amount, ApkVersion, Encode, UserID, ProductID)
};

// An answer of the check that nothing reads.
struct IosVerifyRes {
    bool bSuc = false;
    int iErrorCode = 0;
    std::string strMsg;
    void Read(const JsonValue& json);
};

// The purchases of the iOS build: the iOS side reports the state of each, the order server checks its
// receipt, and the goods are delivered here, with the same rules as the Android delivery's apart from what
// the iOS products are. A delivery grants, records the store's transaction and saves in one step, so a
// transaction that is reported again is not granted twice. Start-up places it on the managers' node on the
// iOS path only.
class AppleTrade : public Component {
public:
    static constexpr int IOS_SUCCESS = 0;
    static constexpr int IOS_FAILED = -1;
    // The release flag of the boot object: the receipts are checked as the App Store's, not the sandbox's.
    static inline bool PayReleaseIOS = true;

    struct ResPayResult {
        int Status = 0;  // 0 delivered, -1 rejected
        int Type = 0;
        std::string OrderID;
        std::string ProductID;
        std::optional<int> FullGift;  // the tag of the recharge gift's run that the purchase fell in
        JSON_FIELDS(Status, Type, OrderID, ProductID, FullGift)
    };

    static Ref<AppleTrade> Instance() { return _instance; }

    // The store reports to the bridge itself, so there is nothing to register.
    static void InitIosCallBack() {}

    // Fills AppleProducts from the iOS pay table and the gift ids.
    void LoadAppleProduct();

    // From the iOS side, by name: a purchase's state, and the network's.
    void IosPayCallBack(const std::string& strParam);
    void IosNetState(const std::string& strParam);

    // Delivers at once, as the editor and a beta build's shop do.
    void PayResult_Test(IosPayType eType);
    void _PayResult(IosPayType eType);

    void StartIosVerifyReq(IosVerifyReq req);
    // `gift`: the run of the recharge gift that the server's check of the receipt fell in.
    void PayResultIos(int status, const std::string& orderId, int type, const std::string& productId,
                      IosPayType iProductId, std::optional<int> gift = {});
    Routine GivePayResult(IosPayType eType, std::string orderId = {}, std::optional<int> gift = {});

    static void SetCommonText(std::vector<RewardItem> listRewardItem, bool goFishhing, bool bFromCallBoard);
    static void LockFalse();
    static bool CheckProductId(IosPayType eType, std::string& strProductId);
    static void ParsePaymentInfo(IosPayType eType,
                                 std::vector<ViewTiny_CDKShow::exchangeitem>& listExchangeItem,
                                 std::vector<RewardItem>& listRewardItem);
    static int GetAddCount(const PayData& pData);
    static int64_t GetBuyItemUidSp(const std::string& itemId);
    static int GetBuyFirstItemIdx(const std::string& itemId);
    static int64_t GetBuyItemUid(const std::vector<RewardItem>& list, PropType type);

    Routine _CheckOrderLost();
    Routine _PostRequst(std::string json, Callback<const std::optional<HttpRequest>&> act);
    static void TestIosVerifyReq();

    Action act_gobag;  // kept by the gift windows; nothing runs it

private:
    void OnCreate() override;
    // Grants what a type holds; false for a type without a product.
    bool Deliver(IosPayType eType, const std::string& orderId, std::optional<int> gift);

    static inline Ref<AppleTrade> _instance;
    std::string _strUrlSerDes;
    HttpHeaders _dicHashTable;
};

}  // namespace nv
