// Purchases, paid services and sales.
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "game/net/DoFile.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/UmengSDK.h"
#include "game/player/LocalFile.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/player/trades/StandardTrade.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {

using namespace StandardMsg;

namespace {

// A gold upgrade is certain up to this level; after it, its percent chance falls with each level.
constexpr int kLastCertainUpgrade = 3;
constexpr float kCertainChance = 100;
constexpr float kUpgradeChanceBase = 80;
constexpr float kUpgradeChancePerLevel = 2.5f;

// How the purchase of each kind of item is reported. The first kind that holds the id counts.
struct ShopKind {
    PropType type;
    const char* statistic;
    const char* label;
};

constexpr ShopKind kShopKinds[] = {
    {PropType::PT_Rod, "BuyRod", "购买鱼竿"},   {PropType::PT_Reel, "BuyReel", "购买卷线轮"},
    {PropType::PT_Drug, "BuyDrug", "购买药水"}, {PropType::PT_Line, "BuyLine", "购买鱼线"},
    {PropType::PT_Lure, "BuyLure", "购买鱼饵"}, {PropType::PT_Other, "BuyOther", "购买道具"},
};

const ShopKind* KindOf(std::string_view id) {
    const auto* kind = std::ranges::find_if(
        kShopKinds, [&](const ShopKind& k) { return PropCommon::IsExistProp(k.type, id); });
    return kind == std::end(kShopKinds) ? nullptr : kind;
}

const char* UpgradeLabel(DataEyeSDKType dee) {
    switch (dee) {
        case DataEyeSDKType::NormalUpgrade: return "普通强化—强化成功";
        case DataEyeSDKType::OneKeyUpgrade: return "一键强化-强化成功";
        case DataEyeSDKType::HighUpgrade: return "高级强化-强化成功";
        default: return "";
    }
}

// One request, from its checks to its answer.
class Purchase {
public:
    Purchase(ReqData_TradeIn request, DataEyeSDKType source, StandardTrade::ActTradeIn answer)
        : req(std::move(request)), dee(source), m_answer(std::move(answer)) {}

    // Decides the code and the price, and changes nothing.
    void Judge();
    // Charges, and does all that needs no server.
    void ParseData_BuyItem(bool upgradeSuccess);
    // The event under which the server must accept the charge before the item changes; null for none.
    const char* UploadEvent() const;
    // Keeps the charge in the save, until the server's answer settles it.
    void HoldCharge() const;
    void OnUploadEnded(UpState state, bool versionWasRaised);
    void Answer() const { m_answer(res); }

private:
    bool Is(const char* tradeType) const { return req.m_strTradeType == tradeType; }
    GeneralProp* Item() const { return UserInfo::Instance().GetProp(req.m_nItemUID); }
    bool IsGuidedItem() const;
    bool IsFree() const;
    bool IsPossible() const;
    bool GetEvtSuccess() const;
    int JudgePrice();
    int TakeWholeBalance();

    void Charge(std::string_view label);
    void Refund();
    void ReportPrice(const std::string& reason) const;
    std::string WithCoupon(const char* reason, const char* logLine) const;

    void BuyItem();
    void BuyPlace();
    void Repair();
    void ExtendBag();
    void PayForUpgrade(bool upgradeSuccess);
    bool ChangeItem() const;

    ReqData_TradeIn req;
    ResData_TradeIn res;
    DataEyeSDKType dee;
    StandardTrade::ActTradeIn m_answer;

    // What a refund gives back.
    int m_goldPaid = 0;
    int m_jewelsPaid = 0;
    bool m_usedFreeUpgrade = false;
};

// ---- The checks

bool Purchase::IsGuidedItem() const {
    return !req.m_strItemID.empty() && req.m_strItemID == UserInfo::UserData().m_strBuyId;
}

// The main quest pays for the purchase, or the upgrades, that it asks for.
bool Purchase::IsFree() const {
    if (TUI_WorldSphere::sm_bChristmasActivities) return false;
    if (Is(Evt_Trade_BuyItem)) return IsGuidedItem();

    const SaveData_UserInfo& data = UserInfo::UserData();
    return Is(Evt_Trade_UpgradeItem) && Item() && Item()->m_strPropID == data.m_strUpGradeId &&
           data.m_iUpGradeCount >= 1;
}

bool Purchase::IsPossible() const {
    if (Is(Evt_Trade_RapairItem) || Is(Evt_Trade_UpgradeItem) || Is(Evt_Trade_BaptizeItem)) return Item();
    return !Is(Evt_Trade_ExtensionBag) || GameData::GetBuySlot(UserInfo::UserData().m_nBagSlot);
}

// Whether the trade goes ahead though the gold is short.
bool Purchase::GetEvtSuccess() const {
    return IsFree() && (Is(Evt_Trade_BuyItem) || dee == DataEyeSDKType::NormalUpgrade);
}

int Purchase::JudgePrice() {
    const SaveData_UserInfo& data = UserInfo::UserData();
    if (req.m_iJewelPrice != 0) {
        const bool waived = Is(Evt_Trade_BuyItem) && IsFree();
        if (data.Jewel() < req.m_iJewelPrice && !waived) return Code_TradeEnoughJewel;
        res.m_iJewel = req.m_iJewelPrice;
        if (dee == DataEyeSDKType::PopUnlockLevel)
            UmengSDK::UseVirtualMoney("Unlocklevel_jewel", 1, res.m_iJewel);
    } else {
        if (data.Gold() < req.m_iGoldPrice && !GetEvtSuccess()) return Code_TradeEnoughGold;
        res.m_iGold = req.m_iGoldPrice;
    }
    return TakeWholeBalance();
}

// That is what a negative price stands for.
int Purchase::TakeWholeBalance() {
    const SaveData_UserInfo& data = UserInfo::UserData();
    if (res.m_iGold < 0) {
        if (data.Gold() < 1 && !IsGuidedItem()) return Code_TradeEnoughGold;
        res.m_iGold = data.Gold();
    } else if (res.m_iJewel < 0) {
        if (data.Jewel() < 0 && !IsGuidedItem()) return Code_TradeEnoughJewel;
        res.m_iJewel = data.Jewel();
    }
    return Code_TradeSuccess;
}

void Purchase::Judge() {
    res.m_strTradeType = req.m_strTradeType;
    res.m_iReturnCode = IsPossible() ? JudgePrice() : ResData_TradeIn::ReturnCode_Fail_Impossible;
}

// ---- Money

void Purchase::Charge(std::string_view label) {
    if (IsFree()) {
        m_usedFreeUpgrade = Is(Evt_Trade_UpgradeItem);
        if (m_usedFreeUpgrade) --UserInfo::UserData().m_iUpGradeCount;
        return;
    }
    m_jewelsPaid = res.m_iJewel;
    m_goldPaid = res.m_iGold;
    MsgManager::AddJewel(label, -m_jewelsPaid);
    MsgManager::AddGold(label, -m_goldPaid);
}

void Purchase::Refund() {
    MsgManager::AddJewel("退还", m_jewelsPaid);
    MsgManager::AddGold("退还", m_goldPaid);
    if (m_usedFreeUpgrade) ++UserInfo::UserData().m_iUpGradeCount;
}

void Purchase::ReportPrice(const std::string& reason) const {
    GoUtil::Money(-req.m_iGoldPrice, -req.m_iJewelPrice, reason);
}

std::string Purchase::WithCoupon(const char* reason, const char* logLine) const {
    if (!req.m_bCouponDiscount) return reason;
    const float tenths = req.m_fCouponDiscount * 10;
    if (DebugSwitch::CouponLog) Log::Info("{}", Format(logLine, tenths));
    return Format("{0}_Coupon_{1}", reason, tenths);
}

// ---- The trades

void Purchase::ParseData_BuyItem(bool upgradeSuccess) {
    if (res.IsCodeFail()) return;
    res.m_strItemID = req.m_strItemID;
    res.m_nItemUID = req.m_nItemUID;
    res.m_strItemAttr = req.m_strItemAttr;

    if (Is(Evt_Trade_BuyItem)) BuyItem();
    if (Is(Evt_Trade_BuyPlace)) BuyPlace();
    if (Is(Evt_Trade_RefreshDaily)) Charge("刷新日常任务");
    if (Is(Evt_Trade_RapairItem)) Repair();
    if (Is(Evt_Trade_ExtensionBag)) ExtendBag();
    if (Is(Evt_Trade_UpgradeItem)) PayForUpgrade(upgradeSuccess);
    if (Is(Evt_Trade_BaptizeItem)) Charge("改装");
    // The buy quests hear of what was bought. A repair, an upgrade or a refit names an item that was
    // owned already, and must not count as buying it.
    if (!Is(Evt_Trade_RapairItem) && !Is(Evt_Trade_UpgradeItem) && !Is(Evt_Trade_BaptizeItem))
        RenwuSystemManager::Instance().SetLastBuyItemId(res.m_strItemID);
}

void Purchase::BuyItem() {
    UserInfo& user = UserInfo::Instance();
    const std::string& id = req.m_strItemID;
    if (res.m_nItemUID <= 0) res.m_nItemUID = user.RandomTestUID();
    res.m_iItemCount = req.m_iItemCount;

    const ShopKind* kind = KindOf(id);
    if (kind) ReportPrice(kind->statistic);
    Charge(kind ? kind->label : "");

    if (GeneralProp* owned = user.GetProp(res.m_nItemUID)) {
        owned->m_nCount += res.m_iItemCount;
    } else {
        GeneralProp item(id, res.m_iItemCount, res.m_nItemUID);
        item.m_strAttr = res.m_strItemAttr;
        // It may join a stack, and the window then needs that one's id.
        if (const int64_t uid = user.AddItem_Enhance(item, true)) res.m_nItemUID = uid;
    }
    if (m_jewelsPaid != 0) DataEyeSDK::BuyItem(id, res.m_iItemCount, m_jewelsPaid, "钻石", "商店");
    if (m_goldPaid != 0) DataEyeSDK::BuyItem(id, res.m_iItemCount, m_goldPaid, "金币", "商店");
}

void Purchase::BuyPlace() {
    Charge("钻石消耗-提前解锁关卡");
    UserInfo::Instance().AppendEvent(req.m_strItemID, WexoUtil::GetLeftTimeDateStr(0));
    UserInfo::SaveNow("buyplace");
    GoUtil::Money(0, -res.m_iJewel, "BuyPlace");
}

void Purchase::Repair() {
    res.m_iItemCount = req.m_iItemCount;
    ReportPrice("RepairItem");
    Item()->m_nCount = res.m_iItemCount;
    Charge("维修装备");
    UserInfo::SaveNow("RepairItem");  // the charge and the repair reach the disk together, as made
}

void Purchase::ExtendBag() {
    SaveData_UserInfo& data = UserInfo::UserData();
    res.m_iSlotSize = GameData::GetBuySlot(data.m_nBagSlot)->m_iAfterBagSize;
    ReportPrice("ExtensionBag");
    Charge("背包扩充");
    data.m_nBagSlot = res.m_iSlotSize;
    UserInfo::SaveNow("ExtensionBag");
}

// A failed roll costs the same.
void Purchase::PayForUpgrade(bool upgradeSuccess) {
    if (upgradeSuccess) ReportPrice(WithCoupon("UpgradeItem", "消耗{0}强化打折券一张"));
    res.m_bItemUpgradeFail = !upgradeSuccess;
    res.m_iItemUpgrade = upgradeSuccess ? req.m_iItemUpgrade : req.m_iItemUpgrade - 1;
    if (res.m_iItemUpgrade > PropCommon::GetMaxUpgCnt()) --res.m_iItemUpgrade;
    Charge(UpgradeLabel(dee));
}

// ---- Upgrades and refits wait for the server

const char* Purchase::UploadEvent() const {
    if (res.IsCodeFail()) return nullptr;
    if (Is(Evt_Trade_UpgradeItem)) return "upgradecost";
    return Is(Evt_Trade_BaptizeItem) ? "refitcost" : nullptr;
}

void Purchase::HoldCharge() const {
    UserInfo::Instance().HoldCharge(m_goldPaid, m_jewelsPaid, m_usedFreeUpgrade ? 1 : 0);
}

// True when it has saved.
bool Purchase::ChangeItem() const {
    GeneralProp* item = Item();
    if (!item) return false;
    item->m_strAttr = res.m_strItemAttr;
    if (Is(Evt_Trade_UpgradeItem)) {
        item->m_nUpgrade = res.m_iItemUpgrade;
        UserInfo::SaveNow("upgrade");
        return true;
    }
    GoUtil::Money(-res.m_iGold, -res.m_iJewel, WithCoupon("Refit", "使用{0}折改装打折券一张"));
    return false;
}

void Purchase::OnUploadEnded(UpState state, bool versionWasRaised) {
    UserInfo::Instance().ReleaseCharge(m_goldPaid, m_jewelsPaid, m_usedFreeUpgrade ? 1 : 0);
    bool saved = false;
    DoFile::UpCallBack(state, [&] { saved = ChangeItem(); });
    if (state != UpState::OK) {
        if (Is(Evt_Trade_UpgradeItem)) res.m_bItemUpgradeFail = true;
        if (!std::exchange(StandardTrade::IsReceiveErr, true)) {
            if (versionWasRaised) LocalFile::MinusLocalSaveVer();
            res.m_iReturnCode = ResData_TradeIn::ReturnCode_Fail_Upload;
            Refund();
        }
    }
    // The charge was on disk with its hold, so what settles it must be too: the change, or the refund.
    if (!saved) UserInfo::Instance().SaveMain({});
    Answer();
}

Routine Settle(Purchase purchase) {
    const char* event = purchase.UploadEvent();
    if (!event) {
        co_await NextFrame();
        purchase.Answer();
        co_return;
    }

    // A refusal can come within the call, and no answer may.
    const auto outcome = std::make_shared<std::optional<UpState>>();
    purchase.HoldCharge();
    const bool uploading =
        UserInfo::Instance().SaveMain(event, [outcome](UpState state) { *outcome = state; });
    if (!uploading) *outcome = UpState::NotGetInfo;  // the player has no server id yet
    do co_await NextFrame();
    while (!*outcome);
    purchase.OnUploadEnded(**outcome, uploading);
}

Routine SaveThenAnswer(Action answer) {
    co_await NextFrame();
    UserInfo::Save();
    co_await NextFrame();
    answer();
}

}  // namespace

void StandardTrade::Judge_BuyItem(ReqData_TradeIn req, bool upgradeSuccess, ActTradeIn ActBuy,
                                  DataEyeSDKType dee) {
    LockIt();
    Purchase purchase(std::move(req), dee, std::move(ActBuy));
    purchase.Judge();
    purchase.ParseData_BuyItem(upgradeSuccess);
    StartRoutine(Settle(std::move(purchase)));
}

void StandardTrade::Judge_SellItem(ReqData_TradeOut req, Action ActEnd) {
    LockIt();
    if (UserInfo::Instance().IsExistsProp(req.m_nItemUID)) {
        UserInfo::Instance().DeleteItem(req.m_nItemUID);
        MsgManager::AddGold("出售道具", req.m_iSellGoldPrice);
        GoUtil::Money(req.m_iSellGoldPrice, 0, "SellItem");
        // The item and its gold go to the disk together, as made: a mark for a later save would leave the
        // item sold and unpaid, or back in the bag, to a kill in between.
        UserInfo::SaveNow("SellItem");
    }
    StartRoutine(SaveThenAnswer(std::move(ActEnd)));
}

float StandardTrade::GoldUpgradeChance(int upgradeNum) {
    if (upgradeNum <= kLastCertainUpgrade) return kCertainChance;
    return kUpgradeChanceBase - kUpgradeChancePerLevel * static_cast<float>(upgradeNum);
}

bool StandardTrade::CalcUpgradeSuccess(bool isGold, int upgradeNum, int UpgFailNum) {
    if (!isGold || upgradeNum <= kLastCertainUpgrade) return true;
    const float chance = GoldUpgradeChance(upgradeNum);
    // Worse luck than the average ends with the next try.
    const int expectedTries = RoundToInt(100 / chance);
    return expectedTries < UpgFailNum || Random::Range(1, 100) < chance;
}

bool StandardTrade::EvolutionEquip(PropType itemType, std::string_view OldItemID,
                                   std::string_view EvolutionItemID, bool updateDurable) {
    GeneralProp* match = nullptr;
    for (GeneralProp& item : UserInfo::UserData().m_listProp) {
        if (item.m_strPropID == OldItemID && PropCommon::IsExistProp(itemType, OldItemID)) match = &item;
    }
    if (!match) return false;

    const bool isRod = itemType == PropType::PT_Rod;
    if (!PropCommon::IsRodOrReel(OldItemID) || !PropCommon::IsExistProp(itemType, EvolutionItemID)) {
        Log::Error("该道具不支持进化");
        return false;
    }
    match->m_strPropID = EvolutionItemID;
    if (updateDurable) {
        match->m_nCount = isRod ? PropCommon::GetPropRod(EvolutionItemID)->m_nMaxNaiJiu
                                : PropCommon::GetPropReel(EvolutionItemID)->m_nMaxNaiJiu;
    }
    UserInfo::SaveNow(isRod ? "EvolutionRod" : "EvolutionReel");
    return true;
}

}  // namespace nv
