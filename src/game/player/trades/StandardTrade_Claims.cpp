// The rewards of quests and of the handbook.
#include <algorithm>
#include <utility>

#include "engine/core/Text.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/tables/GameData.h"
#include "game/handbook/HandBookInfo.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/player/trades/StandardTrade.h"
#include "game/rewards/S_Reward.h"

namespace nv {
namespace {

// Answers claims in two ways: a quest claim hands back an action that pays the reward when it is
// run, while a handbook claim is paid, recorded and saved before its answer. Both run as routines
// that wait for the next frame and then work through without a pause. The rewards come from the
// tables in GameData; the request gives the id and, for a quest, the price of finishing at once.
constexpr int kMainQuest = 1;
constexpr const char* kHandBookLabel = "图鉴";

// ---- Quests

// The price of finishing at once comes off the reward's jewels, which may then be negative.
Action PrepareQuestReward(const QuestData& quest, int price) {
    const bool isMain = quest.m_iType == kMainQuest;
    const char* label = isMain ? "主线任务" : "每日任务";
    const auto reward = [&](RewardType type, int count, std::string id = {}) {
        return RewardItem{.m_eRewardType = type, .m_iCount = count, .m_strItemId = id, .m_strEvtDesc = label};
    };
    // A reward of 20 jewels at a price of 50 gives -30, so the one jewel entry both pays and
    // charges.
    const int jewels = quest.m_iRewardJewel - price;
    const std::vector rewards{
        reward(RewardType::exp, quest.m_iRewardExp),
        reward(RewardType::gold, quest.m_iRewardGold),
        reward(RewardType::jewel, jewels),
        reward(RewardType::EtcItem, ToInt(quest.m_strRewardItemCount), quest.m_strRewardItem),
        reward(RewardType::EtcItem, ToInt(quest.m_strRewardItemCont1), quest.m_strRewardItem1),
    };
    // The report goes out while the reward is being prepared; the grant itself waits for the
    // returned action.
    GoUtil::Money(quest.m_iRewardGold, jewels, isMain ? "MainQuestComplete" : "DailyQuestComplete");
    // The list is captured by value because the action runs after this function has returned.
    return [rewards] { S_Reward::Judge(rewards); };
}

// Grants and charges nothing itself. On success the receiver must run ActEvtComplete, which gives
// the reward and takes the price in one go.
Routine ClaimQuest(ReqData_SomeEvtReward req, Callback<ResData_SomeEvtRward> answer) {
    co_await NextFrame();
    const QuestData* quest =
        GameData::IsQuest(req.m_strEventID) ? GameData::GetQuest(req.m_strEventID) : nullptr;
    if (!quest) co_return;

    ResData_SomeEvtRward res;
    // A negative price counts as 0; otherwise -5 would add 5 jewels to the reward.
    const int price = std::max(req.m_iCashPrice, 0);
    // The balance must cover the full price, without counting the reward's own jewels: with 40
    // jewels, a price of 50 is refused even if the quest gives 30.
    if (price > 0 && UserInfo::UserData().Jewel() < price) {
        res.m_iReturnCode = StandardMsg::Code_TradeEnoughJewel;
    } else {
        res.m_iReturnCode = StandardMsg::Code_TradeSuccess;
        res.ActEvtComplete = PrepareQuestReward(*quest, price);
    }
    answer(res);
}

// ---- The handbook

template <class Row>
std::optional<ResData_HandBookReward> RewardOf(const Row* row) {
    // A missing row becomes an empty optional, on which ClaimHandBook ends without an answer.
    if (!row) return std::nullopt;
    ResData_HandBookReward res;
    res.m_nReturnCode = StandardMsg::Code_TradeSuccess;
    res.m_strRewardItemID = row->m_strRewardID;
    res.m_nRewardItemCount = row->m_iRewardCount;
    return res;
}

std::optional<ResData_HandBookReward> _GiveResData(const std::string& entryId, BookRewardType type) {
    if (DebugSwitch::HandBookLog) Log::Info("strSubHandBookId  : {}", entryId);
    return type == BookRewardType::RT1_SubGrade ? RewardOf(GameData::GetSubGradeBook(entryId))
                                                : RewardOf(GameData::GetHandBook(entryId));
}

// One paid record settles the whole species, so a later catch without the mark does not open the
// claim again. A species with no record counts as unpaid.
bool IsPaidFor(std::string_view fishId) {
    return std::ranges::any_of(UserInfo::UserData().m_listRecord, [&](const FishingRecord& record) {
        return record.m_bRewardDone && EqualsIgnoreCase(record.m_strFishID, fishId);
    });
}

void GrantHandBookReward(ResData_HandBookReward& res) {
    const std::string& id = res.m_strRewardItemID;
    const int count = res.m_nRewardItemCount;
    if (DebugSwitch::HandBookLog) Log::Info("isGold : {}   strRewardItemId:  {}", GameData::IsGold(id), id);

    if (GameData::IsGold(id)) {
        res.m_nAddGold = count;
        MsgManager::AddGold(kHandBookLabel, count);
        GoUtil::Money(count, 0, "FishBookClickFish");
    } else if (GameData::IsCash(id)) {
        res.m_nAddCash = count;
        MsgManager::AddJewel(kHandBookLabel, count);
        GoUtil::Money(0, count, "FishBookClickFish");
    } else if (GameData::IsKey(id)) {
        UserInfo::UserData().SetBoxKey_Copper(UserInfo::UserData().BoxKey_Copper() + count);
    } else {
        // An item the player already has grows in its stack, and the answer then carries that
        // stack's uid.
        if (GeneralProp* owned = UserInfo::Instance().FindItem(id)) {
            owned->m_nCount += count;
            res.m_nItemUID = owned->m_nPropUID;
        } else {
            UserInfo::Instance().AddItem_Enhance({id, count}, true);
        }
        DataEyeSDK::GetItem(id, count, kHandBookLabel);
    }
}

void RecordHandBookClaim(const ReqData_HandBookReward& req) {
    SaveData_UserInfo& data = UserInfo::UserData();
    const std::string& id = req.m_strSubBookFishID;
    // There is no early exit: after three catches of one species, all three records are marked.
    for (FishingRecord& record : data.m_listRecord) {
        if (!EqualsIgnoreCase(record.m_strFishID, id)) continue;
        record.m_bRewardDone = true;
        if (DebugSwitch::HandBookLog) Log::Info("req.m_strSubBookFishID {}  领取奖励完毕 bRead = true", id);
    }

    const auto entry = std::ranges::find_if(
        data.m_listHandBook, [&](const GeneralKV& known) { return EqualsIgnoreCase(known.m_strID, id); });
    if (entry == data.m_listHandBook.end()) {
        data.m_listHandBook.emplace_back(id, std::to_string(req.m_iRewardGrade));
    } else {
        entry->m_strValue = std::to_string(req.m_iRewardIdx);
    }
}

// Nothing waits between the check, the grant and the mark, so a second claim for the same first
// catch that is started in the same frame already finds it paid.
Routine ClaimHandBook(ReqData_HandBookReward req, BookRewardType type,
                      Callback<ResData_HandBookReward> answer) {
    co_await NextFrame();
    std::optional<ResData_HandBookReward> res = _GiveResData(req.m_strSubBookFishID, type);
    if (!res) {
        Log::Error("data == null");
        co_return;
    }

    if (type == BookRewardType::RT1_SubFish && IsPaidFor(req.m_strSubBookFishID)) {
        // The answer still holds the reward's id and count here, so a receiver must go by the
        // return code.
        res->m_nReturnCode = ResData_HandBookReward::ReturnCode_Fail_Data;
    } else {
        // The save comes last so that it holds both the reward and its mark. The handbook data is
        // rebuilt after the claim is recorded, so that it can take the new state into account.
        GrantHandBookReward(*res);
        RecordHandBookClaim(req);
        HandBookInfo::Instance().InitHandBookDataInfo();
        UserInfo::SaveNow("BookReward");
    }
    answer(*res);
}

}  // namespace

void StandardTrade::Judge_RenwuComplete(ReqData_SomeEvtReward req, Callback<ResData_SomeEvtRward> func) {
    StartRoutine(ClaimQuest(std::move(req), std::move(func)));
}

void StandardTrade::Judge_HandBookComplete(ReqData_HandBookReward req,
                                           Callback<ResData_HandBookReward> ActComplete,
                                           BookRewardType eRewardType) {
    // The request and the callback move into the routine, as it goes on after this call returns.
    StartRoutine(ClaimHandBook(std::move(req), eRewardType, std::move(ActComplete)));
}

}  // namespace nv
