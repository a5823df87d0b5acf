/*
 * Changes the player's save data in place when a cast starts, a fish is recorded or a key is
 * gained. The worn items come from the equipment set by uid, and the energy goes out through
 * LocalMsg or MsgManager. Two flags of TUI_WorldSphere, for the challenge and the Christmas
 * activity, decide what a cast uses up and whether a catch is recorded. Of these paths, the catch
 * is the one that asks for a save.
 */
#include "game/player/trades/StandardTrade.h"

#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/LocalMsg.h"
#include "game/player/trades/MsgManager.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/MarkMgr.h"

namespace nv {

NV_COMPONENT(StandardTrade);

namespace {

constexpr float kTradeLockSeconds = 0.5f;

// A point of durability, or one of a stack.
void UseOnce(int64_t uid) {
    // A uid of 0 is an empty slot. An item already at 0 stays there, so the count cannot go
    // negative, and a used-up item is not removed here.
    GeneralProp* item = uid != 0 ? UserInfo::Instance().GetProp(uid) : nullptr;
    if (!item || item->m_nCount < 1) return;
    --item->m_nCount;
    DataEyeSDK::ConsumeItem(item->m_strPropID, 1, "钓鱼-抛竿");
}

void ParseData_FishRecord(const ReqData_TryFishReward& req) {
    FishingRecord record;
    record.m_strFishID = req.m_strFishID;
    record.m_fFishLength = req.m_fFishLength;
    record.m_fFishWeight = req.m_fFishWeight;
    record.m_strDate = WexoUtil::GetDate8Now();
    if (DebugSwitch::GameLog) Log::Info("捕获钓鱼数据存档:{}", req.m_strFishID);

    // The record must be in the list before the save, or this catch would be missing from it.
    UserInfo::Instance().AppendFish(record);
    UserInfo::SaveNow("FightingEnd");
}

}  // namespace

void StandardTrade::LockIt() {
    ViewMask::LockSecond(kTradeLockSeconds);
}

void StandardTrade::Consumble() {
    SaveData_UserInfo& data = UserInfo::UserData();
    const SaveData_EquipOnEquip& set = data.m_EquipOnEquip;
    // Rod, reel and line wear in every mode, while bait and drugs are spared in a challenge.
    for (const int64_t uid : {set.m_nRodUID, set.m_nReelUID, set.m_nLineUID}) UseOnce(uid);
    if (!TUI_WorldSphere::sm_bChallenge) {
        for (const int64_t uid :
             {set.m_nBaitUID, set.m_nDrugUID_Place1, set.m_nDrugUID_Place2, set.m_nDrugUID_Place3}) {
            UseOnce(uid);
        }
    } else if (DebugSwitch::sm_bChallengeLog) {
        Log::Info("挑战模式的鱼饵和糖果不再消耗了");
    }

    if (TUI_WorldSphere::sm_bChristmasActivities) {
        LocalMsg::AddChristmasEnergy(-1);
    } else {
        MsgManager::AddEnergy("钓鱼开始", -1);
    }
    // Counts the day's casts under the date followed by "consume".
    ++data.DicDaily[WexoUtil::SafeDate8(DateTime::Now()) + "consume"];
}

void StandardTrade::Judge_FishingResult(const ReqData_TryFishReward& req, const Action& ActResult) {
    if (TUI_WorldSphere::sm_bChallenge || TUI_WorldSphere::sm_bChristmasActivities) return;
    ParseData_FishRecord(req);
    ActResult();
}

void StandardTrade::JudgeGotAKey() {
    SaveData_UserInfo& data = UserInfo::UserData();
    data.SetBoxKey_Copper(data.BoxKey_Copper() + 1);
    MarkMgr::Instance()->SetAlive_NumMarkUp(NumMarkType::TreasureChest);
}

}  // namespace nv
