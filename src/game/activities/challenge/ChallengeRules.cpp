/*
 * Maps challenge chapters to places, draws their chest rewards by weight and moves chapters
 * through their states. ClaimReward is the main path: it takes the chests of the chapter's place,
 * lets Draw pick an item from each, and has Grant put items into the bag while gold and jewels
 * gather in the claim to be paid in one sum. It then opens the next chapter, resets this one and
 * saves.
 */
#include "game/activities/challenge/ChallengeRules.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/AllPlaceSubData.h"
#include "game/foundation/tables/GachaData.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/net/GoUtil.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv::ChallengeRules {

std::string PlaceId(int chapter) {
    // A chapter number runs through the groups in turn: the quotient is the group and the
    // remainder the place within it, both from 0. SelectChapter splits it the same way, and the
    // two have to agree.
    return ScenePlaceData::GetChallengeMapName(chapter / kPlacesPerGroup, chapter % kPlacesPerGroup);
}

std::string ChapterName(int chapter) {
    // The text's key counts from 1 with two digits, so chapter 0 reads "_ChallengeChapter_01".
    return LocalizationFish::Get(Format("_ChallengeChapter_{0:00}", chapter + 1));
}

std::array<std::string, kChapters> PassName() {
    std::array<std::string, kChapters> names;
    for (int chapter = 0; chapter < kChapters; ++chapter) names[chapter] = ChapterName(chapter);
    return names;
}

void SelectChapter(int chapter) {
    // Two tables each hold the selected group and place, so both are set together with the map's
    // data to keep them on the same chapter.
    AllPlaceSubData::nSelGPlaceIdx = ScenePlaceData::nSelMapPage = chapter / kPlacesPerGroup;
    AllPlaceSubData::nSelLPlaceIdx = ScenePlaceData::nSelLocIndex = chapter % kPlacesPerGroup;
    MapInfo::SetPlaceDataByID(PlaceId(chapter));
}

const GachaItemData* IFeelLucky(const std::vector<GachaItemData*>& items) {
    float sum = 0;
    // A negative weight counts as 0 here and is skipped in the second loop, so the sum matches
    // what is walked.
    for (const GachaItemData* item : items) sum += std::max(item->m_fRatio, 0.f);
    if (sum <= 0) return nullptr;
    float rest = Random::Range(0.f, sum);
    const GachaItemData* lastWeighted = nullptr;
    for (const GachaItemData* item : items) {
        if (item->m_fRatio <= 0) continue;
        // With weights 1 and 3 and a draw of 2.5, the first item is passed, 1.5 remains, and that
        // falls within the second.
        if (rest < item->m_fRatio) return item;
        rest -= item->m_fRatio;
        lastWeighted = item;
    }
    return lastWeighted;  // the draw was the whole sum
}

std::vector<GachaItemData*> GachaList(const std::string& chestId) {
    const GachaData* found = nullptr;
    for (const GachaData* chest : GameData::GetAllChallengeGachaData()) {
        // The search goes on after a match, so the last chest of that id is the one used.
        if (chest->m_strID == chestId) found = chest;
    }
    return found ? found->m_listItem : std::vector<GachaItemData*>{};
}

std::optional<FishingReqGacha> Draw(const std::string& chestId) {
    const GachaItemData* item = IFeelLucky(GachaList(chestId));
    // An unknown chest, one without positive weights, and a drawn blank all end here as no reward.
    if (!item || item->m_strItemID == kEmpty) return std::nullopt;
    FishingReqGacha draw;
    draw.m_strGachaID = chestId;
    draw.m_strItemID = item->m_strItemID;
    if (PropCommon::IsRodOrReel(item->m_strItemID)) {
        const StoreBaseItem shop = StoreBaseItem::CreateStoreItemData(item->m_strItemID);
        // For rods and reels the count comes from the shop's record, not from the chest's range,
        // and the attributes are rolled for its grade.
        draw.m_iItemCount = shop.m_nBuyAmount;
        draw.m_strItemAttr = PropCommon::GetRandomRodOption(shop.m_nGrade);
    } else {
        // A maximum below the minimum is raised to it, so the range is never reversed.
        draw.m_iItemCount = Random::Range(item->m_iMinCount, std::max(item->m_iMaxCount, item->m_iMinCount));
    }
    return draw;
}

namespace {

// Pays one draw into the bag or the purse, and gives what the reward window shows of it.
GeneralProp Grant(const FishingReqGacha& draw, Claim& claim) {
    UserInfo& user = UserInfo::Instance();
    const std::string& id = draw.m_strItemID;
    if (id == kGold) {
        claim.gold += draw.m_iItemCount;
        return GeneralProp(id, draw.m_iItemCount);
    }
    if (id == kJewels) {
        claim.jewels += draw.m_iItemCount;
        return GeneralProp(id, draw.m_iItemCount);
    }
    // Rods and reels skip the lookup because each carries its own rolled attributes and cannot
    // join a stack.
    GeneralProp* held = PropCommon::IsRodOrReel(id) ? nullptr : user.FindItem(id);
    if (held) {
        // The window gets the drawn count, not the new total: with 5 held and 3 drawn it shows 3
        // while the bag holds 8.
        GeneralProp shown(id, draw.m_iItemCount, held->m_nPropUID);
        shown.m_strAttr = held->m_strAttr;
        held->m_nCount += draw.m_iItemCount;
        return shown;
    }
    GeneralProp item(id, draw.m_iItemCount, user.RandomTestUID());
    item.m_strAttr = draw.m_strItemAttr;
    GeneralProp shown = item;
    // The copy is taken before the item is moved into the bag, and then gets the id that the bag
    // returns.
    shown.m_nPropUID = user.AddItem_Enhance(std::move(item), true);
    return shown;
}

}  // namespace

std::optional<Claim> ClaimReward(int chapter) {
    UserInfo& user = UserInfo::Instance();
    // Only a completed chapter pays, and the change to Reset further down is what keeps a second
    // claim from paying again.
    if (chapter < 0 || chapter >= kChapters || user.m_listChallengeState[chapter] != FiveFishState::Complete)
        return std::nullopt;

    Claim claim;
    const std::vector<std::string>* chests = GameData::m_DicRewardName.Find(PlaceId(chapter));
    // A place without chests gives an empty claim, yet the chapter still moves on below.
    for (const std::string& chest : chests ? *chests : std::vector<std::string>{}) {
        if (const std::optional<FishingReqGacha> draw = Draw(chest))
            claim.shown.push_back(Grant(*draw, claim));
    }
    if (claim.gold > 0) {
        MsgManager::AddGold("挑战发金币", claim.gold);
        GoUtil::Money(claim.gold, 0, "ChallengeRewardGet");
        UmengSDK::GetVirtualProp("金币", claim.gold, 0, VirMoneySource::SellFish);
    }
    if (claim.jewels > 0) {
        MsgManager::AddJewel("挑战发钻石", claim.jewels);
        GoUtil::Money(0, claim.jewels, "ChallengeRewardGet");
        UmengSDK::GetVirtualProp("钻石", claim.jewels, 0, VirMoneySource::SellFish);
    }

    // Only a locked next chapter opens: one that is under way keeps its progress.
    if (chapter + 1 < kChapters && user.m_listChallengeState[chapter + 1] == FiveFishState::NullFish)
        user.StateSaveChanllenge(chapter + 1, FiveFishState::FishOne);
    user.StateSaveChanllenge(chapter, FiveFishState::Reset);
    UserInfo::SaveNow("challangeDone");
    return claim;
}

void ResetPass(int chapter) {
    UserInfo& user = UserInfo::Instance();
    user.StateSaveChanllenge(chapter, FiveFishState::FishOne);
    ResetPassState& right = user.m_listResetState[chapter];
    // Only a CanInto right is turned into Extension; any other state is left as it is.
    if (right == ResetPassState::CanInto) right = ResetPassState::Extension;
}

void SpendTodaysReset() {
    // The date is written before SaveNow, so that the save includes it.
    UserInfo::UserData().m_strChallengeResetDate = WexoUtil::SafeDate8Seprate();
    UserInfo::Instance().SaveAllResetTime(0, AllResetTime::NotTime);
    UserInfo::SaveNow("challangeDone");
}

}  // namespace nv::ChallengeRules
