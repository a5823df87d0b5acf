/*
 * Joins each trade's payment to what it buys, and reports it to the statistics services. Purchases
 * run through SpendMoney, which compares the balance, debits it and only then runs the action that
 * hands over the goods; LocalMsg does the actual writing and checks no balance itself. Everything
 * in that chain happens before the call returns. Selling fish goes the other way: the tank must
 * give up the fish before any money is added.
 */
#include "game/player/trades/MsgManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "game/aquarium/UserAquaData.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/EquipInfo.h"
#include "game/items/PropCommon.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/LocalMsg.h"
#include "game/player/trades/TradeRecords.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr std::string_view kNoReward = "0";

// The open question of ConfirmConsumeCash.
Ref<ViewTiny_Common> m_viewConfirm;

void Play(UI_SOUND sound) {
    VoiceCtrl_UI::Instance()->PlayUISound(sound);
}

int Balance(bool bCash) {
    return bCash ? LocalMsg::Jewel() : LocalMsg::Gold();
}

// Takes the amount as a positive number and turns it into a negative addition.
void Debit(std::string_view reason, bool bCash, int amount) {
    (bCash ? MsgManager::AddJewel : MsgManager::AddGold)(reason, -amount);
}

void ReportSpent(bool bCash, int price, const char* reason) {
    // Gold comes first and jewels second; the currency that was not used is reported as 0.
    GoUtil::Money(bCash ? 0 : -price, bCash ? -price : 0, reason);
}

bool IsBagItem(std::string_view id) {
    return std::ranges::any_of(PropCommon::m_arrPropType_other,
                               [&](PropType kind) { return PropCommon::IsExistProp(kind, id); });
}

void GrantAchievementItem(const std::string& id, int count) {
    UserInfo& user = UserInfo::Instance();
    if (const GeneralProp* owned = user.FindItem(id)) {
        // An owned item grows its stack: 3 owned and 2 granted are stored as 5.
        user.SetItemCount(owned->m_nPropUID, owned->m_nCount + count);
    } else {
        GeneralProp item(id, count);
        // Only a new rod or reel draws its random attribute, by its star; stacking onto an owned
        // one keeps the attribute it has.
        if (PropCommon::IsRodOrReel(id))
            item.m_strAttr = PropCommon::GetRandomRodOption(PropCommon::GetPropStar(id));
        user.AddItem_Enhance(item, true);
    }
    DataEyeSDK::GetItem(id, count, "成就");
}

// Jewels and gold are told by id before the bag is searched. An id that fits none of the three
// grants nothing.
void GrantAchievementReward(const std::string& id, int count) {
    if (GameData::IsCash(id)) {
        Play(UI_SOUND::GetJewelGold);
        MsgManager::AddJewel("成就", count);
        GoUtil::Money(0, count, "AchieveGet");
        UmengSDK::GetVirtualMoney(count, VirMoneySource::Achievement);
    } else if (GameData::IsGold(id)) {
        Play(UI_SOUND::GetJewelGold);
        MsgManager::AddGold("成就", count);
        GoUtil::Money(count, 0, "AchieveGet");
        UmengSDK::GetVirtualProp("金币", count, 0, VirMoneySource::Achievement);
    } else if (IsBagItem(id)) {
        Play(UI_SOUND::ChestOpen);
        GrantAchievementItem(id, count);
    }
}

}  // namespace

// ---- Balances

bool MsgManager::AddGold(std::string_view, int nAdd) {
    // The reason is not used on this path; the answer is false only for an amount of 0.
    return LocalMsg::AddGold(nAdd);
}

bool MsgManager::AddJewel(std::string_view, int nAdd) {
    return LocalMsg::AddCash(nAdd);
}

bool MsgManager::AddEnergy(std::string_view, int nAdd) {
    return LocalMsg::AddEnergy(nAdd);
}

bool MsgManager::AddExp(int nAdd) {
    return LocalMsg::AddExp(nAdd);
}

bool MsgManager::SetLevel(int nLevel) {
    // A failure is logged and answered with false. If it comes from the report, the level has
    // already been set.
    try {
        LocalMsg::SetLevel(nLevel);
        DataEyeSDK::SetLevel(nLevel);
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

// ---- Spending

void MsgManager::SpendMoney(std::string_view strReason, bool bCash, int nPrice, const Action& OKCall) {
    // A balance equal to the price is enough and ends at 0. The debit precedes the callback, so
    // whatever the callback shows or saves already has the price taken off.
    if (Balance(bCash) >= nPrice) {
        Debit(strReason, bCash, nPrice);
        OKCall();
    } else if (bCash) {
        // Passes on the missing amount: a price of 50 against 30 jewels gives 20.
        ViewTiny_Common::FastType_NotEnoughCash(nPrice - Balance(bCash));
    } else {
        PreStart::WeXo_GoldMark();
    }
}

void MsgManager::ConfirmConsumeCash(int nCash, Action CancelCallBack, Action OkCallBack) {
    // While one question is open, another is dropped and neither of its callbacks runs.
    if (m_viewConfirm) return;
    m_viewConfirm = ViewTiny_Common::InstantiateIt();
    m_viewConfirm->ContentText(LocalizationFish::Get("_ConfirmPayWithJewel", nCash), false);
    // The callbacks are copied into the handler, since the answer comes after this function has
    // returned.
    m_viewConfirm->ActJudge1 = [=](Ref<ViewTiny_Common> dialog, bool yes) {
        dialog->Hide();
        (yes ? OkCallBack : CancelCallBack)();
        // Cleared only after the callback, so a callback that asks a new question at once finds
        // the old one still open.
        m_viewConfirm = nullptr;
    };
    m_viewConfirm->Show();
}

void MsgManager::BuyEnergy(int nAdd, int nPrice, const Action& CallBack) {
    // Capturing by reference is fine because SpendMoney runs the action before it returns, or not
    // at all.
    SpendMoney("购买体力", true, nPrice, [&] {
        AddEnergy("购买体力", nAdd);
        if (CallBack) {
            CallBack();
            // This report is made only when there is a callback; the one below is made for every
            // purchase.
            ReportSpent(true, nPrice, "CashBuyEneryUse");
        }
        UmengSDK::UseVirtualMoney("BuyEnergy_jewel", nAdd, nPrice);
    });
}

void MsgManager::BuyGold(int nAddGold, int nPrice, const Action& CallBack, std::string_view dataeyestr) {
    SpendMoney("购买金币", true, nPrice, [&] {
        // With a dataeyestr only the price is taken here and no gold is added. The callback runs
        // either way and must be set, as it is not checked.
        if (dataeyestr.empty()) AddGold("购买金币", nAddGold);
        CallBack();
    });
}

// ---- Fish and achievements

void MsgManager::RequestFish(Callback<std::shared_ptr<ResData_TryFish>> func) {
    const SaveData_EquipOnEquip& set = UserInfo::UserData().m_EquipOnEquip;
    const EquipAbilityInfo& bonus = EquipInfo::m_lastEquipAttrSet;
    // Rod and reel bonuses are fractions, while lure and bread bonuses are percentages and are
    // divided by 100: 0.05, 10 and 5 add up to 0.2.
    const ReqFishData request{
        .m_nRodUID = set.m_nRodUID,
        .m_nReelUID = set.m_nReelUID,
        .m_nLureUID = set.m_nBaitUID,
        .m_fTotalRare = bonus.m_fRodReelRareAdd + bonus.m_fLureRareAdd / 100 + bonus.m_fBreadRare / 100,
        .m_fTotalBig =
            bonus.m_fRodReelWeightAdd + bonus.m_fLureWeightAdd / 100 + bonus.m_fBreadWeightAdd / 100,
    };
    LocalMsg::RequestFish(request, std::move(func));
}

void MsgManager::RequestAchieve(const ReqData_SomeEvtReward& req, const Action& res) {
    const AchvData* row = GameData::GetAchivData(req.m_strEventID);
    // An unknown event does nothing at all: no entry, no callback, no sound.
    if (!row) return;

    // Recorded before the callback, which may save.
    const bool rewarded = row->m_strRewardId != kNoReward;
    if (rewarded) GrantAchievementReward(row->m_strRewardId, row->m_nRewardNum);
    UserInfo::UserData().m_listAchvDone.emplace_back(row->m_strCjId, "");
    // An achievement without a reward is still recorded and still plays the sound, but the
    // callback is left out.
    if (rewarded) res();
    Play(UI_SOUND::ChestOpen);
}

// ---- Tanks

void MsgManager::BuyAqua(std::string strAquaID, bool bCash, int nPrice, const Action& OkCall) {
    // Must be declared before SpendMoney, so that it spans the debit, the SaveX_Aqua inside
    // LocalMsg::BuyAqua and the callback.
    const UserInfo::AquaWithNextSave withItsPrice;
    SpendMoney("购买水族箱", bCash, nPrice, [&] {
        LocalMsg::BuyAqua(strAquaID);
        if (!OkCall) return;
        OkCall();
        ReportSpent(bCash, nPrice, "BuyAquaUse");
    });
}

void MsgManager::IncreaseAquaSize(std::string strAquaID, bool bCash, int nPrice,
                                  const Callback<std::string>& OkCall) {
    constexpr std::string_view kReason = "扩充水族箱";
    // A negative price would pass SpendMoney's comparison and add money. Here it takes the whole
    // balance of that currency down to 0 and enlarges nothing.
    if (nPrice < 0) return Debit(kReason, bCash, Balance(bCash));
    // Checked before any money moves, so an unknown tank costs nothing.
    if (!UserInfo::AquaData().GetAquaData(strAquaID)) return;

    const UserInfo::AquaWithNextSave withItsPrice;
    SpendMoney(kReason, bCash, nPrice, [&] {
        const std::string next = LocalMsg::IncreaseAquaSize(strAquaID);
        if (!OkCall) return;
        OkCall(next);
        ReportSpent(bCash, nPrice, "IncreaseAquaUse");
    });
}

bool MsgManager::SaleAllFish(std::string_view strAqua, const std::vector<int>& ListIndex, int nTotalGold,
                             int nTotalCash) {
    // A refused sale has changed no tank, so it ends here without pay, save or report.
    if (!LocalMsg::SaleAllFish(strAqua, ListIndex)) return false;
    AddGold("出售鱼", nTotalGold);
    AddJewel("出售鱼", nTotalCash);
    // One save holds the tanks and the purse, so an interruption leaves the fish or their price, never both.
    UserInfo::SaveNow();

    // Reported only once the save has been made.
    GoUtil::Money(nTotalGold, nTotalCash, "SaleFish");
    UmengSDK::GetVirtualMoney(nTotalCash, VirMoneySource::SellFish);
    UmengSDK::GetVirtualProp("金币", nTotalGold, 0, VirMoneySource::SellFish);
    return true;
}

bool MsgManager::ChangeFishPos(std::string_view strCurAqua, int nIndex, std::string_view strNewAqua) {
    // Moving is free, and LocalMsg saves the tanks itself.
    return LocalMsg::ChangeFishPos(strCurAqua, nIndex, strNewAqua);
}

void MsgManager::RequesetPutAqua(std::string_view strID, const FishingAquaFish& objAquaFish) {
    LocalMsg::RequesetPutAqua(strID, objAquaFish);
}

std::string MsgManager::GetPutAquaID() {
    return LocalMsg::GetPutAquaID();
}

void MsgManager::SetMainAqua(std::string strAquaID) {
    LocalMsg::SetMainAqua(std::move(strAquaID));
}

}  // namespace nv
