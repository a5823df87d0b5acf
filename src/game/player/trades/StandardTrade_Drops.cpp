// What a landed fish drops, and what treasure chests cost and give.
#include <utility>

#include "engine/core/Random.h"
#include "game/activities/TimedEvents.h"
#include "game/activities/windows/ViewTiny_Energy.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "game/items/windows/ViewTiny_ItemShow.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/CameraSub.h"
#include "game/quests/AchievementInfo.h"
#include "game/rewards/S_Reward.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/GiftPriceData.h"

namespace nv {
namespace {

using Drop = StandardTrade::Drop;

// Rolls what a landed fish drops, grants and shows that drop later, and takes payment for chests
// and hands out their prizes. A roll leaves the kind of coupon and its rule in UserInfo, where the
// grant reads them again, so a catch's drop must be granted before the next roll. Chest prizes are
// already chosen in the request; the routines here wait a frame, charge, grant and then answer,
// whether or not the payment succeeded. The player's level picks the chest coupon's chance and the
// box that coupons and items are drawn from.
constexpr int kLandingThatDrops = 1;
constexpr float kSubCameraOnTop = 12;
constexpr const char* kEnergyBottle = "Manual bottle";

// The player's level decides the chance of a chest coupon, and how chests are reported.
struct LevelBand {
    int lowestLevel;
    const char* label;
    // A function and not a number, so that each roll reads the value of that moment.
    float (*chance)();
    int (*activityChance)();
};

// Must stay in rising order of level, as PlayersBand keeps the last band that fits.
constexpr LevelBand kBands[] = {
    {1, "1级", GiftPriceData::DPCV1, GiftPriceData::ACTDPCV1},
    {16, "16级", GiftPriceData::DPCV2, GiftPriceData::ACTDPCV2},
    {31, "31级", GiftPriceData::DPCV3, GiftPriceData::ACTDPCV3},
};

// At level 20 the first two bands fit and the third does not, which gives the band from 16. A
// level below 1 falls back to the first band.
const LevelBand& PlayersBand() {
    const LevelBand* reached = kBands;
    for (const LevelBand& band : kBands) {
        if (UserInfo::UserData().Level() >= band.lowestLevel) reached = &band;
    }
    return *reached;
}

// ---- Drops

// In percent.
float _GetChestCouponPR_Net() {
    const bool activity = TUI_WorldSphere::sm_bChristmasActivities;
    // Both kinds of chance come out as a float here, though the activity's functions give whole
    // numbers.
    const auto chance = [=](const LevelBand& band) {
        return activity ? band.activityChance() : band.chance();
    };
    if (DebugSwitch::ServLog) {
        for (int number = 1; const LevelBand& band : kBands) {
            Log::Info("{}DPC_Lv{}:{}", activity ? "ACT" : "", number++, chance(band));
        }
    }
    return chance(PlayersBand());
}

template <class Row>
Drop DrawByWeight(const std::vector<Row*>& pool) {
    if (pool.empty()) return {};
    // The ratios are relative weights and need not add up to 100.
    float sum = 0;
    for (const Row* row : pool) sum += row->m_fRatio;

    // The last row also takes what rounding leaves over.
    float rest = Random::Range(0.f, sum);
    const Row* winner = nullptr;
    // With weights 20, 30 and 50 and a draw of 45, the first row leaves 25 and the second brings
    // it to -5, so the second row wins.
    for (const Row* row : pool) {
        winner = row;
        rest -= row->m_fRatio;
        if (rest <= 0) break;
    }
    return {winner->m_strItemID, Random::Range(winner->m_iMinCount, winner->m_iMaxCount)};
}

// Looked up anew at the player's present level. It may be null, so callers test it before use.
const GachaData* CouponBox() {
    return GameData::GetCoupon_box(UserInfo::UserData().Level());
}

Drop _RandomChestCoupon() {
    if (!CouponBox()) return {};
    if (DebugSwitch::CouponLog) {
        for (const auto* coupon : CouponBox()->m_listCouponInBox)
            Log::Info("宝箱优惠券 ItemID {}", coupon->m_strItemID);
    }
    return DrawByWeight(CouponBox()->m_listCouponInBox);
}

// Notes the rule that has won, and gives its coupon's id.
std::string ChooseDiscountCoupon(const CouponDropData& rule) {
    UserInfo& user = UserInfo::Instance();
    // Set before the kind is checked. For an unknown kind the rule stays noted, but ECouponType
    // remains Null and the empty id stands for no drop.
    user.CurCouponData = rule;
    if (rule.strCouponType != "upgrade" && rule.strCouponType != "refit") {
        Log::Warning("unknown kind of coupon: {}", rule.strCouponType);
        return {};
    }

    const bool upgrade = rule.strCouponType == "upgrade";
    user.ECouponType = upgrade ? CouponType::Coupon_Upgrade : CouponType::Coupon_Refit;
    // The table's order matters: its first row is the upgrade coupon and its second the refit
    // coupon. A shorter table makes at() throw.
    const std::string& id = GameData::ListDiscountCouponData.at(upgrade ? 0 : 1)->m_strItemID;
    if (DebugSwitch::CouponLog) {
        Log::Info("ECouponType : {} ", EnumName(user.ECouponType));
        Log::Info("随机到的是强化打折券 Id： {}  discount : {} iPropbility: {}", id, rule.strDiscountNum,
                  rule.fPropbility);
    }
    return id;
}

// The id of the coupon that drops, if one does. That of a chest coupon is still to be drawn, and empty.
std::optional<std::string> _IsDropByProbabiNet() {
    UserInfo& user = UserInfo::Instance();
    // Clears what the previous cast left, so that a cast without a drop does not keep an old
    // coupon.
    user.ECouponType = CouponType::Null;
    user.CurCouponData.reset();

    const float chestChance = _GetChestCouponPR_Net();
    // All chances share one scale. With 10 for the chest and rules of 5 and 3, the total is 18: a
    // roll of 30 drops nothing, 8 gives the chest coupon, 12 the first rule and 17 the second.
    float total = 0;
    for (const CouponDropData& rule : user.m_ListCouponDropData) total += rule.fPropbility;
    total += chestChance;

    float roll = Random::Range(1, 100);
    if (DebugSwitch::CouponLog) Log::Info("fRatioRandom : {}", roll);
    if (roll > total) {
        if (DebugSwitch::CouponLog) Log::Info("没有物品掉落");
        return std::nullopt;
    }

    // The chest's share comes first, and what is left of the roll is then measured against the
    // rules in their order.
    roll -= chestChance;
    if (roll <= 0) {
        user.ECouponType = CouponType::Coupon_Chest;
        user.CurCouponData = CouponDropData{"Coupon_box", "10", 0};
        if (DebugSwitch::CouponLog) Log::Info("随机到的是宝箱打折券");
        return "";
    }
    for (const CouponDropData& rule : user.m_ListCouponDropData) {
        roll -= rule.fPropbility;
        if (roll <= 0) return ChooseDiscountCoupon(rule);
    }
    // Reached when rounding leaves a trace of the roll after the last rule. ECouponType is still
    // Null, so this counts as no drop.
    return "";
}

// Gives the attribute text to show with the item: its attributes, or a coupon's discount.
std::string GrantDrop(const Drop& drop) {
    UserInfo& user = UserInfo::Instance();
    GeneralProp item(drop.itemId, drop.count);
    std::string shown;
    // A single rod or reel gets freshly rolled attributes, based on its stars, and is added as an
    // item of its own instead of raising the count of one already owned.
    if (PropCommon::IsRodOrReel(drop.itemId) && drop.count == 1) {
        shown = item.m_strAttr = PropCommon::GetRandomRodOption(PropCommon::GetPropStar(drop.itemId));
        user.AddItem_Enhance(item, true);
    } else if (GameData::IsCoupon(drop.itemId)) {
        user.AddItem_Enhance(item, true);
        // The discount is not part of the drop; it comes from the state left by the roll. A chest
        // coupon shows no text.
        const bool discounts =
            user.ECouponType == CouponType::Coupon_Upgrade || user.ECouponType == CouponType::Coupon_Refit;
        if (discounts && user.CurCouponData) shown = user.CurCouponData->strDiscountNum;
    } else if (GeneralProp* owned = user.FindItem(drop.itemId)) {
        owned->m_nCount += drop.count;
    } else {
        user.AddItem_Enhance(item, true);
    }
    DataEyeSDK::GetItem(drop.itemId, drop.count, "鱼身上掉落");
    return shown;
}

void ShowDrop(const Drop& drop, const std::string& attr) {
    const Ref<ViewTiny_ItemShow> popup = SingleView<ViewTiny_ItemShow>::New();
    popup->ActJudge = [] { CameraSub::SetDepth(kSubCameraOnTop); };
    popup->Init(drop.itemId, drop.count, drop.count, attr, ItemShow::Bag);
    // The button is off until the popup has come in, so it cannot be pressed during the entrance.
    // The handler has to be set before BringIn starts that entrance.
    popup->SetSureEnabled(false);
    popup->SetOnceAct_BringIn(Bind(popup, [popup] { popup->SetSureEnabled(true); }));
    popup->BringIn();
}

// ---- Chests

Ref<ViewTiny_Chest> OpenChestWindow() {
    // Null outside the treasure chest scene, so callers must allow for having no window.
    return UISceneManager::IsTreasureChest() ? SingleView<ViewTiny_Chest>::Existing() : nullptr;
}

void ReportChest(const char* what) {
    // At level 20 the ten-chest report reads "16级金宝箱成功十连抽".
    DD::L("宝箱功能", std::string(PlayersBand().label) + what);
}

// Takes the price, and gives the result code. Too few keys, or no price in jewels, leave that at 0.
int PayForOneChest(const FishingReqGacha& req, bool iskey) {
    SaveData_UserInfo& data = UserInfo::UserData();
    if (iskey) {
        // A key price below 1 is refused, since 0 would open the chest for nothing and a negative
        // one would add keys.
        if (req.m_iJewelKeyPrice < 1) return FishingResGacha::ReturnCode_Fail_NotEnough_GachaCashTicket;
        if (data.BoxKey_Copper() < req.m_iJewelKeyPrice) return 0;
        data.SetBoxKey_Copper(data.BoxKey_Copper() - req.m_iJewelKeyPrice);
        ReportChest("金宝箱成功单抽_钥匙");
    } else {
        if (req.m_iCashPrice <= 0) return 0;
        // The balance has to be checked here, because AddJewel does not look at it.
        if (data.Jewel() < req.m_iCashPrice) return FishingResGacha::ReturnCode_Fail_NotEnough_Cash;
        MsgManager::AddJewel("1连抽", -req.m_iCashPrice);
        ReportChest("金宝箱成功单抽_钻石");
        GoUtil::Money(0, -req.m_iCashPrice, "kingbox-1");
    }
    return StandardMsg::Code_TradeSuccess;
}

// The price is for the whole draw and is taken once, before a prize is granted.
int PayForTenChests(int price) {
    if (UserInfo::UserData().Jewel() < price) return FishingResGacha::ReturnCode_Fail_NotEnough_Cash;
    MsgManager::AddJewel("宝箱-金色10连", -price);
    ReportChest("金宝箱成功十连抽");
    if (const Ref<ViewTiny_Chest> window = OpenChestWindow()) {
        // The report's name carries the coupon chosen in the window, if there is one.
        const auto& coupon = window->m_currCouponBoxData;
        GoUtil::Money(0, -price, coupon ? "kingbox-10_" + coupon->m_strCouponID : "kingbox-10");
    }
    AchievementInfo::RefreshAchvKingBoxTen();
    return StandardMsg::Code_TradeSuccess;
}

// Gives the prize as it is to be shown: with the id of its bag item, but only the count that was won.
GeneralProp GrantPrize(const FishingReqGacha& req, const char* reason) {
    UserInfo& user = UserInfo::Instance();
    GeneralProp prize(req.m_strItemID, req.m_iItemCount);
    // Rods and reels are not looked up, as each carries its own attributes and must not merge into
    // a stack.
    GeneralProp* stack = PropCommon::IsRodOrReel(req.m_strItemID) ? nullptr : user.FindItem(req.m_strItemID);
    if (stack) {
        // A stack of 30 that wins 5 goes to 35, while the returned prize still says 5.
        stack->m_nCount += req.m_iItemCount;
        prize.m_nPropUID = stack->m_nPropUID;
        prize.m_strAttr = stack->m_strAttr;
    } else {
        // The id is set before the item is added, so that the returned copy and the bag item share
        // it.
        prize.m_nPropUID = user.RandomTestUID();
        prize.m_strAttr = req.m_strItemAttr;
        user.AddItem_Enhance(prize, true);
    }
    DataEyeSDK::GetItem(req.m_strItemID, req.m_iItemCount, reason);
    return prize;
}

// The prize is fixed in the request, so this just settles payment and grant. A free chest skips
// the payment, and with it the balance checks.
Routine OpenOneChest(FishingReqGacha req, bool iskey, bool free, Callback<FishingResGacha> answer) {
    co_await NextFrame();
    FishingResGacha res = req.NewRes();
    res.m_iReturnCode = free ? StandardMsg::Code_TradeSuccess : PayForOneChest(req, iskey);
    if (!res.IsCodeFail()) {
        GrantPrize(req, "1连抽");
        if (OldDataEyesCtrl::OldDataEyes)
            DD::L("抽奖", req.m_strKeyTpye == EnumName(ChestType::King) ? "金钥匙" : "");
    } else if (DebugSwitch::GameLog) {
        Log::Warning("金宝箱开启失败");
    }
    answer(res);
}

Routine OpenTenChests(std::array<FishingReqGacha, 10> requests,
                      Callback<FishingResGacha, std::vector<GeneralProp>> answer) {
    co_await NextFrame();
    FishingResGacha res;
    // The price of all ten is read from the second request alone.
    res.m_iReturnCode = PayForTenChests(requests[1].m_iCashPrice);
    std::vector<GeneralProp> prizes;
    if (!res.IsCodeFail()) {
        // Comes after the payment, so a refused draw does not use up a coupon.
        StandardTrade::RefreshCouponNum();
        const Ref<ViewTiny_Chest> window = SingleView<ViewTiny_Chest>::Existing();
        for (const FishingReqGacha& req : requests) {
            // Counts and prizes are appended in the order of the requests, so they match by
            // position. Without a window the prizes are still granted.
            if (window) window->m_listItemCount.push_back(req.m_iItemCount);
            prizes.push_back(GrantPrize(req, "宝箱-金色宝箱十连抽"));
        }
    } else if (DebugSwitch::GameLog) {
        Log::Warning("金宝箱开启失败");
    }
    // After a failed payment the list of prizes is empty.
    answer(res, prizes);
}

}  // namespace

Drop StandardTrade::RandomDropItem(const FishData& fishData) {
    if (fishData.m_iLandingType != kLandingThatDrops) return {};
    // Must run before ECouponType is read below, because it sets it. A chest coupon then needs a
    // second draw, for which of the box's coupons it is.
    const std::optional<std::string> coupon = _IsDropByProbabiNet();
    if (!coupon) {
        if (DebugSwitch::CouponLog) Log::Info("说明什么也不掉落，哈哈");
        return {};
    }
    return UserInfo::Instance().ECouponType == CouponType::Coupon_Chest ? _RandomChestCoupon()
                                                                        : Drop{*coupon, 1};
}

Drop StandardTrade::JudgeRandomDropItem(const FishData& fishData) {
    if (fishData.m_iLandingType != kLandingThatDrops || !CouponBox()) return {};
    // With a chance of 5, a roll of 4 drops an item and a roll of 5 does not. This path leaves the
    // coupon state in UserInfo alone.
    if (Random::Range(0, 100) >= _GetChestCouponPR_Net()) return {};

    // A copy, because removing the rods and reels from the list itself would change the shared
    // table. If nothing is left, the draw gives an empty drop.
    std::vector<GachaItemData*> pool = CouponBox()->m_listItem;
    std::erase_if(pool, [](const GachaItemData* row) { return PropCommon::IsRodOrReel(row->m_strItemID); });
    return DrawByWeight(pool);
}

Drop StandardTrade::XinChunCouponDrop() {
    return _RandomChestCoupon();
}

Drop StandardTrade::RandomFireWorkData() {
    return DrawByWeight(GameData::dicFireWorkData);
}

void StandardTrade::JudgeGetDropItem() {
    const auto& fish = UserInfo::m_lastFishRes;
    Drop drop = fish ? Drop{fish->m_strDropItemID, fish->m_iDropItemCount} : Drop{};
    if (drop.count == 0 || drop.itemId.empty()) {
        Log::Info("并没有奖励道具可以领取");
        // Without a drop, the player still gets one bottle while either energy flag is on. It then
        // takes the same way as a real drop.
        if (!ViewTiny_Energy::IsEnergy && !ViewTiny_Energy::IsEnergySS) return;
        drop = {kEnergyBottle, 1};
    }
    // The grant is an argument, so it is finished before the popup is made.
    ShowDrop(drop, GrantDrop(drop));
}

void StandardTrade::Judge_TreasureChest(FishingReqGacha req, bool iskey, Callback<FishingResGacha> callBack,
                                        bool freeCopperChest) {
    IsReceiveErr = false;
    StartRoutine(OpenOneChest(std::move(req), iskey, freeCopperChest, std::move(callBack)));
}

void StandardTrade::Judge_TreasureChest10(std::array<FishingReqGacha, 10> reqArr,
                                          Callback<FishingResGacha, std::vector<GeneralProp>> callBack) {
    IsReceiveErr = false;
    StartRoutine(OpenTenChests(std::move(reqArr), std::move(callBack)));
}

// A draw of ten uses one coupon, not ten. Without an open chest window or a chosen coupon nothing
// changes, and an entry that reaches 0 stays in the list.
void StandardTrade::RefreshCouponNum() {
    const Ref<ViewTiny_Chest> window = OpenChestWindow();
    if (!window || !window->m_currCouponBoxData) return;
    for (CouponQuanData& held : UserInfo::UserData().m_listCouponData) {
        if (held.m_strCouponID == window->m_currCouponBoxData->m_strCouponID) --held.m_iCouponNum;
    }
}

void StandardTrade::_GiveOutSweet(bool isTen, std::string itemID) {
    const RewardItem sweet{
        .m_eRewardType = RewardType::EtcItem, .m_iCount = 1, .m_strItemId = std::move(itemID)};
    // Ten sweets are passed as ten rewards of one each, not as one reward of ten.
    S_Reward::Judge(std::vector(isTen ? 10 : 1, sweet));
}

}  // namespace nv
