/*
 * Draws the prizes for a piece of litter and hands them out. Draw leaves one slot of the row out
 * and rolls a count for each of the others; Grant then sends every award to the wallet, the energy
 * or the bag, saves once, and tells whether all of them fitted.
 */
#include "game/fishing_ui/LitterPrize.h"

#include <algorithm>
#include <span>

#include "engine/core/Random.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/PropAwardData.h"
#include "game/items/PropCommon.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"

namespace nv::LitterPrize {
namespace {

constexpr int kDoubtfulSlots = 3;
constexpr int kPercent = 100;

// The likelier a prize, the less often it is the one. The last slot serves only when the others are certain.
const stPropInfo& DrawLeftOut(const PropAwardData& row) {
    // The roll below goes up to 99 and must exceed the probability, so a slot at 99 can never be
    // left out. If all three were like that, the loop would not end.
    const auto isCertain = [](const stPropInfo& slot) { return slot.m_propIDProbability >= kPercent - 1; };
    if (std::ranges::all_of(std::span(row.propinfo).first(kDoubtfulSlots), isCertain))
        return row.propinfo.back();
    for (;;) {
        const stPropInfo& slot = row.propinfo[Random::Range(0, kDoubtfulSlots)];
        // A slot at 90 is passed over and drawn again for rolls of 0 to 90, and left out for 91 to
        // 99.
        if (Random::Range(0, kPercent) > slot.m_propIDProbability) return slot;
    }
}

bool IsSupply(std::string_view id) {
    return PropCommon::IsExistProp(PropType::PT_Drug, id) || PropCommon::HavePropLure(id) ||
           PropCommon::HavePropLine(id);
}

bool PutInBag(const Award& award) {
    // Adding to a stack needs no new slot, so this comes before the check for a full bag.
    if (GeneralProp* held = UserInfo::Instance().FindItem(award.itemId)) {
        held->m_nCount += award.count;
        return true;
    }
    const SaveData_UserInfo& user = UserInfo::UserData();
    if (std::ssize(user.m_listProp) >= user.m_nBagSlot) return false;
    UserInfo::Instance().AddItem_Enhance({award.itemId, award.count, WexoUtil::RandomTestUID()}, true);
    return true;
}

bool RewardItem(const Award& award) {
    const auto& [id, count] = award;
    if (GameData::IsGold(id)) {
        MsgManager::AddGold("litter", count);
        GoUtil::Money(count, 0, "Environment");
    } else if (GameData::IsCash(id)) {
        MsgManager::AddJewel("litter", count);
        GoUtil::Money(0, count, "Environment");
    } else if (GameData::IsEnergy(id)) {
        MsgManager::AddEnergy("litter", count);
    } else if (GameData::IsKey(id) || GameData::IsCoupon(id)) {
        UserInfo::Instance().AddItem_Enhance({id, count});
    } else if (IsSupply(id)) {
        return PutInBag(award);
    }
    return true;
}

}  // namespace

std::vector<Award> Draw(const PropAwardData& row) {
    const std::string& leftOut = DrawLeftOut(row).m_propID;
    std::vector<Award> awards;
    for (const stPropInfo& slot : row.propinfo) {
        // Compared by id, so a second slot with the same prize is dropped too.
        if (slot.m_propID != leftOut)
            awards.push_back({slot.m_propID, Random::Range(slot.m_propIDMinNum, slot.m_propIDMaxNum)});
    }
    return awards;
}

bool Grant(const std::vector<Award>& awards) {
    bool allFitted = true;
    // This operator does not short-circuit, so a full bag does not stop the awards that follow.
    for (const Award& award : awards) allFitted &= RewardItem(award);
    UserInfo::Save();
    return allFitted;
}

}  // namespace nv::LitterPrize
