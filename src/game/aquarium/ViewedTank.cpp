/*
 * Answers questions about tanks by reading the viewed id and the player's records afresh on each
 * call, so a change of tank shows at once. The TankId helpers cut an id by character position and
 * depend on its fixed layout.
 */
#include "game/aquarium/ViewedTank.h"

#include "engine/core/Format.h"
#include "game/aquarium/Data_AquaCur.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

constexpr std::size_t kStemLength = 7;  // Aq_0003

// A tank without a record yields one shared empty list, static so that the returned reference
// stays valid.
const AquaFishList& FishIn(std::string_view tank) {
    static const AquaFishList kNone;
    const AquaFishList* fish = UserInfo::AquaData().GetAquaData(tank);
    return fish ? *fish : kNone;
}

}  // namespace

const std::string& ViewedTank::Id() {
    return Data_AquaCur::CurAquaID();
}

const AquaFishList& ViewedTank::Fish() {
    return FishIn(Id());
}

int ViewedTank::Count() {
    return static_cast<int>(Fish().size());
}

UserAquaData::FishMoney ViewedTank::Worth(int slot) {
    return UserInfo::AquaData().GetFishMoney(Id(), slot).value_or(UserAquaData::FishMoney{});
}

std::string TankId::Base(std::string_view tank) {
    return Format("{0}_01", tank.substr(0, kStemLength));
}

// Takes the last digit of the stem: Aq_0003_02 gives AquaIcon3.
std::string TankId::Icon(std::string_view tank) {
    return Format("AquaIcon{0}", tank.substr(kStemLength - 1, 1));
}

std::string TankId::Occupancy(std::string_view tank) {
    return Format("{0}/{1}", static_cast<int>(FishIn(tank).size()), UserAquaData::GetAquaMaxSize(tank));
}

bool TankId::CanExpand(std::string_view tank) {
    return UserAquaData::GetAquaMaxSize(tank) < kLargestCapacity;
}

}  // namespace nv
