#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/player/trades/TradeRecords.h"
#include "game/rewards/FishingReqGacha.h"

namespace nv {

struct FishData;
enum class DataEyeSDKType;
enum class PropType;

// The first catch of a species, or a grade of a book.
enum class BookRewardType { RT1_SubFish, RT1_SubGrade };

// The rule-book of every exchange: what a cast uses up, and what a catch, a purchase, a chest or a claim
// costs and gives. All is decided on the device. Except for the fishing result, an answer never comes within
// the call that asked for it, so bind callbacks to their window. It lives for the whole run.
class StandardTrade : public Component {
public:
    // No id stands for nothing.
    struct Drop {
        std::string itemId;
        int count = 0;
    };

    using ActTradeIn = Callback<ResData_TradeIn>;

    static Ref<StandardTrade> Instance() { return s_instance; }
    static void LockIt();

    // ---- The fishing trip (StandardTrade.cpp)

    // Wears the equipment and takes a point of energy. It does not save.
    static void Consumble();
    // Records the catch and saves. In a challenge or the Christmas activity it does nothing, nor calls back.
    static void Judge_FishingResult(const ReqData_TryFishReward& req, const Action& ActResult = {});
    static void JudgeGotAKey();

    // ---- Drops and chests (StandardTrade_Drops.cpp)

    // The drop of one cast. Leaves the coupon's kind and rule in UserInfo.
    static Drop RandomDropItem(const FishData& fishData);
    static Drop JudgeRandomDropItem(const FishData& fishData);  // an item, in place of a coupon
    static Drop XinChunCouponDrop();
    static Drop RandomFireWorkData();
    // Grants and shows the drop of the last catch.
    static void JudgeGetDropItem();

    void Judge_TreasureChest(FishingReqGacha req, bool iskey, Callback<FishingResGacha> callBack,
                             bool freeCopperChest = false);
    // The callback also gets the ten prizes, to show.
    void Judge_TreasureChest10(std::array<FishingReqGacha, 10> reqArr,
                               Callback<FishingResGacha, std::vector<GeneralProp>> callBack);
    static void RefreshCouponNum();
    static void _GiveOutSweet(bool isTen, std::string itemID);

    // ---- Buying and selling (StandardTrade_Shop.cpp)

    // An upgrade or refit is charged at once, but takes effect, and is answered, only when the server has
    // accepted the charge. Otherwise it is refunded. `upgradeSuccess` is from CalcUpgradeSuccess.
    void Judge_BuyItem(ReqData_TradeIn req, bool upgradeSuccess, ActTradeIn ActBuy, DataEyeSDKType dee = {});
    void Judge_SellItem(ReqData_TradeOut req, Action ActEnd);
    // `UpgFailNum` is the number of failures since the last success.
    static bool CalcUpgradeSuccess(bool isGold, int upgradeNum, int UpgFailNum);
    // In percent, the chance that a gold upgrade to this level takes: certain for the first few levels.
    static float GoldUpgradeChance(int upgradeNum);
    // Turns an owned rod or reel into another. False when the player has no such item.
    static bool EvolutionEquip(PropType itemType, std::string_view OldItemID,
                               std::string_view EvolutionItemID, bool updateDurable);

    // ---- Claims (StandardTrade_Claims.cpp). An id without a row gets no answer.

    void Judge_RenwuComplete(ReqData_SomeEvtReward req, Callback<ResData_SomeEvtRward> func);
    // A first catch that has been paid for is answered with ReturnCode_Fail_Data.
    void Judge_HandBookComplete(ReqData_HandBookReward req, Callback<ResData_HandBookReward> ActComplete,
                                BookRewardType eRewardType);

    // The failure of an upload has been refunded already. A window clears it before each request.
    static inline bool IsReceiveErr = false;

private:
    void OnCreate() override { s_instance = this; }

    static inline Ref<StandardTrade> s_instance;
};

}  // namespace nv
