/*
 * Applies changes of balance, level and tanks to the player's record behind UserInfo. A balance
 * change reads the present amount, adds to it and hands the new total to a setter. Buying,
 * enlarging and moving within the tanks, and putting in a landed fish, go on to SaveX_Aqua, while
 * a sale and a new main tank leave the saving to the caller. Buying and enlarging also notify the
 * quests, after the save.
 */
#include "game/player/trades/LocalMsg.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "game/aquarium/UserAquaData.h"
#include "game/player/UserInfo.h"
#include "game/quests/RenwuSystemManager.h"

namespace nv {

int LocalMsg::Sum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // One operand is widened to 64 bits first, so the addition cannot overflow before the clamp:
    // 2147483647 + 1 gives 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

bool LocalMsg::AddGold(int nAdd) {
    // Zero skips the setter and answers false; a negative amount is a debit.
    if (nAdd != 0) UserInfo::UserData().SetGold(Sum(Gold(), nAdd));
    return nAdd != 0;
}

bool LocalMsg::AddCash(int nAdd) {
    if (nAdd != 0) UserInfo::UserData().SetJewel(Sum(Jewel(), nAdd));
    return nAdd != 0;
}

bool LocalMsg::AddEnergy(int nAdd) {
    if (nAdd != 0) UserInfo::UserData().SetEnergy(Energy() + nAdd);
    return true;
}

bool LocalMsg::AddChristmasEnergy(int nAdd) {
    if (nAdd != 0) UserInfo::UserData().SetChristmasEnergy(ChristmasEnergy() + nAdd);
    return true;
}

bool LocalMsg::AddExp(int nAdd) {
    if (nAdd != 0) UserInfo::UserData().SetExp(UserInfo::UserData().Exp() + nAdd);
    return true;
}

bool LocalMsg::SetLevel(int nLevel) {
    UserInfo::Instance().SetLevel(nLevel);
    return true;
}

int LocalMsg::Gold() {
    return UserInfo::UserData().Gold();
}

int LocalMsg::Jewel() {
    return UserInfo::UserData().Jewel();
}

int LocalMsg::Energy() {
    return UserInfo::UserData().Energy();
}

int LocalMsg::ChristmasEnergy() {
    return UserInfo::UserData().ChristmasEnergy();
}

std::string LocalMsg::GetPutAquaID() {
    return UserInfo::AquaData().GetAquaForLandingFish().id;
}

void LocalMsg::RequesetPutAqua(std::string_view strAquaID, const FishingAquaFish& objAquaFish) {
    // The tank gets its own copy of the fish, so the caller's object may go away afterwards.
    UserInfo::AquaData().AddFish(strAquaID, std::make_shared<FishingAquaFish>(objAquaFish));
    UserInfo::Instance().SaveX_Aqua();
}

void LocalMsg::SetMainAqua(std::string strAquaID) {
    UserInfo::AquaData().SetMainAqua(std::move(strAquaID));
}

bool LocalMsg::BuyAqua(std::string strAquaID) {
    UserInfo::AquaData().BuyAqua(strAquaID);
    UserInfo::Instance().SaveX_Aqua();
    RenwuSystemManager::Instance().UpdateQuest_AquaBuy(strAquaID);
    return true;
}

std::string LocalMsg::IncreaseAquaSize(std::string strAquaID) {
    const std::string next = UserInfo::AquaData().IncreaseAquaSize(strAquaID);
    // An empty id means that the tank did not grow, so nothing is saved and no quest advances.
    if (next.empty()) return {};
    UserInfo::Instance().SaveX_Aqua();
    // The quest is told the id from before the enlargement, not the new one.
    RenwuSystemManager::Instance().UpdateQuest_AquaAddSlot(strAquaID);
    return next;
}

bool LocalMsg::SaleAllFish(std::string_view strAqua, const std::vector<int>& ListIndex) {
    UserAquaData& tanks = UserInfo::AquaData();
    if (!tanks.GetAquaData(strAqua)) return false;

    AquaFishList sold;
    for (const int index : ListIndex) {
        const auto fish = tanks.GetFish(strAqua, index);
        // A position given twice finds the same fish again: {2, 2} is refused at the second 2,
        // while the tank is still untouched.
        if (!fish || std::ranges::find(sold, fish) != sold.end()) return false;
        sold.push_back(fish);
    }
    // Fish leave by pointer and not by position, so a removal cannot make a later one hit the
    // wrong fish.
    for (const auto& fish : sold) tanks.RemoveFish(strAqua, fish);
    return true;
}

bool LocalMsg::ChangeFishPos(std::string_view strCurAqua, int nIndex, std::string_view strNewAqua) {
    UserAquaData& tanks = UserInfo::AquaData();
    const auto fish = tanks.GetFish(strCurAqua, nIndex);
    if (!fish || tanks.IsFullCurAqua(strNewAqua)) return false;

    const std::string source(strCurAqua);  // it may view the fish's own tank id, which is about to change
    tanks.AddFish(strNewAqua, fish);
    tanks.RemoveFish(source, fish);
    UserInfo::Instance().SaveX_Aqua();
    return true;
}

}  // namespace nv
