/*
 * Turns the last roll into a catch and carries out what the player decides about it. OfLastRoll
 * copies the roll's values and collects the stamps; SellOrKeep or _ChallengeComplete then pays
 * what is due and, outside some modes, ends in SendFishReward, which files the result and saves.
 * Values come from three places: the catch's own fields, the roll in UserInfo::m_lastFishRes and
 * the fight's figures in TargetFishInfo. The last two are read again at the decision, so they must
 * still belong to this catch by then.
 */
#include "game/fishing_ui/CatchResult.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "game/activities/TimedEvents.h"
#include "game/aquarium/FishingAquarium.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/LocalMsg.h"
#include "game/player/trades/MsgManager.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/SceneMode.h"
#include "game/quests/AchievementInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/MarkMgr.h"

namespace nv {
namespace {

constexpr int kLandingEnergy = 4;
constexpr int kFishLanding = 1;
constexpr int kKeyLanding = 2;
constexpr int kLitterLanding = 3;
constexpr float kRecordLockSeconds = 1;

// Both callers have already added the gold through MsgManager when they come here.
void ReportSale(int gold, const std::string& why) {
    if (OldDataEyesCtrl::OldDataEyes) DataEyeSDK::SendDataEyeEvent("钓鱼成功-出售");
    GoUtil::Money(gold, 0, why);
    UmengSDK::GetVirtualProp(UmengSDK::gold, gold, 0, VirMoneySource::SellFish);
}

// Joins the rolled weight, gold and grade with the growth limits of the fish's table row, so
// result.fish must be set. The gold needed to grow depends on the grade too, so it is worked out
// here instead of being copied from the row.
FishingAquaFish TankRecordOf(const CatchResult& result, const std::string& tankId) {
    const FishData& fish = *result.fish;
    FishingAquaFish record;
    record.m_strFishID = result._strFishID;
    record.m_fFishWeight = result._fFishWeight;
    record.m_strAquaID = tankId;
    record.m_strWordMapID = ScenePlaceData::GetMapName();
    record.m_iGoldFish = result._iFishGold;
    record.m_iGradeFish = result._iFishGrade;
    record.m_nAquaFishUID = fish.m_iRareRate;
    record.m_bIsGoldBoos = fish.m_iGrowthCompleteCash < 1;
    record.m_strFishMoveDate = WexoUtil::GetLeftTimeDateStr(0);
    record.m_iTimeFishNeedGrow = fish.m_iGrowthMinute;
    record.m_iGrowMax = fish.m_iGrowthMax;
    record.m_iGoldFishNeedGrow = GameData::GetGrowthGoldPerGrade(result._iFishGrade, &fish);
    record.m_strStartDate = WexoUtil::GetDate8Now();
    return record;
}

}  // namespace

void CatchResult::PayForLanding() {
    if (!TUI_WorldSphere::sm_bChristmasActivities) MsgManager::AddEnergy("landing", -kLandingEnergy);
    // Counted even in the Christmas activity, where the landing takes no energy.
    UserInfo::UserData().DicDaily[WexoUtil::SafeDate8(DateTime::Now()) + "consume"] += kLandingEnergy;
}

CatchResult CatchResult::OfLastRoll() {
    // There must have been a roll: the pointer is followed without a check.
    const ResData_TryFish& roll = *UserInfo::m_lastFishRes;
    CatchResult result;
    result.fish = TargetFishInfo::CurFishData();
    result._strFishID = roll.m_strFishID;
    result.shownFishID =
        TUI_WorldSphere::sm_bChristmasActivities ? LocalMsg::GetChristmasFishID() : roll.m_strFishID;
    result._fFishWeight = roll.m_fFishWeight;
    result._iFishRare = result.fish->m_iRareRate;
    result._iFishGrade = roll.m_iFishGrade;
    // A key or litter keeps experience and gold at 0 and gets no stamps. Recycle therefore reads
    // its payment from the roll.
    if (result.IsKey() || result.IsSpecialItem()) return result;

    result._iFishExp = roll.m_iRewardExp;
    result._iFishGold = roll.m_iRewardGold;
    if (!TUI_WorldSphere::sm_bChallenge && !SceneMode::IsCompetition()) result.FindStamps();
    return result;
}

void CatchResult::FindStamps() {
    const float heaviest = UserInfo::Instance().GetFishMaxWeight(_strFishID);
    // A record of 0 stands for a fish not caught before, so a first catch is new but not also a
    // record. With a record of 2.0, a catch of 2.5 is a new record, and one of exactly 2.0 earns
    // neither stamp.
    if (heaviest == 0) {
        stamps.push_back(FishStampType::FishReward_New);
    } else if (heaviest < _fFishWeight) {
        stamps.push_back(FishStampType::FishReward_NewRecord);
    }
    // These three are independent of each other and of the record, so one catch can carry several
    // stamps.
    if (TargetFishInfo::m_bBig) stamps.push_back(FishStampType::FishReward_Big);
    if (TargetFishInfo::m_bSpecial) stamps.push_back(FishStampType::FishReward_Special);
    if (TargetFishInfo::m_bBoss) stamps.push_back(FishStampType::FishReward_Boss);
}

bool CatchResult::IsFish() const {
    return fish->m_iLandingType == kFishLanding;
}

bool CatchResult::IsKey() const {
    return fish->m_iLandingType == kKeyLanding;
}

bool CatchResult::IsSpecialItem() const {
    return fish->m_iLandingType == kLitterLanding;
}

bool CatchResult::Has(FishStampType stamp) const {
    return std::ranges::find(stamps, stamp) != stamps.end();
}

int CatchResult::FullGrownGold() const {
    // Growth adds the gold per step times the number of steps: a catch worth 100 that gains 5 in
    // each of 20 steps comes to 200.
    return _iFishGold +
           GameData::GetGrowthGoldPerGrade(TargetFishInfo::m_nFishGrade, fish) * fish->m_iGrowthMax;
}

std::string CatchResult::DescriptionKey() const {
    // The id is lowered first so that the searches ignore case. They look at the rolled id, while
    // the fallback uses the shown one, so the text matches the fish on the screen.
    const std::string id = ToLower(_strFishID);
    if (id.find("painegg") != std::string::npos) return "painegg_desc";
    if (id.find("key") != std::string::npos) return "key_desc";
    return shownFishID + "_BookDesc";
}

void CatchResult::SellOrKeep(bool isSell) const {
    // Keys and litter leave before the experience is added, as they carry none.
    if (IsKey()) return TakeKey();
    if (IsSpecialItem()) return Recycle();
    MsgManager::AddExp(_iFishExp);
    isSell ? Sell() : Keep();
}

void CatchResult::TakeKey() const {
    StandardTrade::JudgeGotAKey();
    MarkMgr::Instance()->ShowMarkNew_Yes(NumMarkType::TreasureChest);
    // Both marks are set the first time a key is taken; later keys find First_KeyArrow and leave
    // them alone.
    if (!UserInfo::GetFirstEnter("First_KeyArrow")) {
        UserInfo::Instance().AppendFirstEnter("First_KeyArrow");
        UserInfo::Instance().AppendFirstEnter("First_GotKey");
    }
    SendFishReward();
}

// The record comes last, so that its save holds the payment too.
void CatchResult::Recycle() const {
    const int gold = UserInfo::m_lastFishRes->m_iRewardGold;
    const int jewels = UserInfo::m_lastFishRes->m_iRewardCash;
    if (gold > 0) {
        MsgManager::AddGold("recycling", gold);
        UmengSDK::GetVirtualProp(UmengSDK::gold, gold, 0, VirMoneySource::enviroment);
    }
    if (jewels > 0) {
        MsgManager::AddJewel("recycling", jewels);
        UmengSDK::GetVirtualMoney(jewels, VirMoneySource::enviroment);
    }
    GoUtil::Money(gold, jewels, "SellSpeliceItem");
    SendFishReward();
}

void CatchResult::Keep() const {
    // Lives until the method returns, so it spans both the tank request and the record, on the
    // early return too.
    const UserInfo::AquaWithNextSave withItsCatch;
    // The counter stirs, and a quest to earn gold counts one. What the 1 added is taken away: a full wallet
    // gains nothing, and loses nothing.
    const int held = UserInfo::UserData().Gold();
    MsgManager::AddGold("keeping", 1);
    // With 500 held, the first call makes 501 and this one adds -1. A wallet that is full at 500
    // stays there, and this one adds 0.
    MsgManager::AddGold("keeping", held - UserInfo::UserData().Gold());
    if (OldDataEyesCtrl::OldDataEyes) DataEyeSDK::SendDataEyeEvent("钓鱼成功-放入水族箱");

    // An empty id means that no tank can take the fish. The player is told so, and the catch is
    // still recorded below.
    if (const std::string tankId = MsgManager::GetPutAquaID(); !tankId.empty()) {
        MsgManager::RequesetPutAqua(tankId, TankRecordOf(*this, tankId));
    } else {
        ViewTiny_Common::InstantiateSimple("_Aqua_PushFull");
    }
    // In these two modes the record is left to _ChallengeComplete, which sends it itself.
    if (TUI_WorldSphere::sm_bChallenge || TUI_WorldSphere::sm_bChristmasActivities) return;
    SendFishReward();
    AchievementInfo::RefreshAchvAquaFish();
}

void CatchResult::Sell() const {
    // While the event runs, a fish worth 80 pays 160.
    MsgManager::AddGold("selling", TimedEvents::IsGoldDouble ? 2 * _iFishGold : _iFishGold);
    ReportSale(_iFishGold, "FightingWinSellFish");
    if (!SceneMode::IsCompetition()) SendFishReward();
}

void CatchResult::_ChallengeComplete() const {
    // Pays from the roll and not from the catch's fields, which stay at 0 for a key or litter.
    const ResData_TryFish& roll = *UserInfo::m_lastFishRes;
    MsgManager::AddExp(roll.m_iRewardExp);
    MsgManager::AddGold("completing", roll.m_iRewardGold);
    ReportSale(roll.m_iRewardGold,
               TUI_WorldSphere::sm_bChristmasActivities ? "ChristmasComplete" : "ChallengeComplete");
    SendFishReward();
}

void CatchResult::SendFishReward() const {
    // The stamps come from this catch, but weight, length, score, grade and rewards come from the
    // fight's state in TargetFishInfo. A new fight must not overwrite that state before this is
    // sent.
    const ReqData_TryFishReward request{
        .m_bStampBigFish = Has(FishStampType::FishReward_Big),
        .m_bStampBoss = Has(FishStampType::FishReward_Boss),
        .m_bStampNewFish = Has(FishStampType::FishReward_New),
        .m_bStampNewRecord = Has(FishStampType::FishReward_NewRecord),
        .m_bStampSpecial = Has(FishStampType::FishReward_Special),
        .m_fFightingTime = TargetFishInfo::m_fHookTotalTime,
        .m_fFishScore = static_cast<float>(TargetFishInfo::m_nFishScore),
        .m_iAddExp = TargetFishInfo::m_nFishExp,
        .m_iAddGold = TargetFishInfo::m_nFishGold,
        .m_iFishGrade = TargetFishInfo::m_nFishGrade,
        .m_strFishID = fish->m_strID,
        .m_fFishLength = TargetFishInfo::m_fFishLen,
        .m_fFishWeight = TargetFishInfo::m_fFishWeight,
    };
    StandardTrade::Judge_FishingResult(request, [] {
        // Saving waits for the trade to call back, so whatever was paid into the user data before
        // then is written along with the result.
        UserInfo::Save();
        ViewMask::LockSecond(kRecordLockSeconds);
    });
}

}  // namespace nv
