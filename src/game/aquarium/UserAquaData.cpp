/*
 * Keeps the player's tanks and fish and works out what a fish is worth and when it is grown. A
 * tank has a record with its fish in m_ListData, while m_ListUser lists the ids that are owned;
 * buying and enlarging must keep the two in step. Growth is not stored: it is computed at each
 * call from the fish's date, the clock and the growth speed of the tank on view.
 */
#include "game/aquarium/UserAquaData.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/aquarium/Data_AquaCur.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

constexpr int kGrown = 100;  // percent
// A tank id ends in this many digits for its size; the part before them stays when the tank grows.
constexpr size_t kSizeDigits = 2;

TimeSpan Age(const FishingAquaFish& fish) {
    return DateTime::Now() - WexoUtil::SafeDateParse(fish.m_strFishMoveDate);
}

int64_t WholeMinutes(TimeSpan span) {
    return span.Ticks() / TimeSpan::kTicksPerMinute;
}

float MinutesAtNormalSpeed(const FishingAquaFish& fish) {
    // Multiplied in 64 bits, since the product of two ints could overflow.
    return int64_t{fish.m_iTimeFishNeedGrow} * fish.m_iGrowMax;
}

int MinutesToGrow(const FishingAquaFish& fish) {
    // Rounded up, so a started minute counts: 100 minutes at speed 1.5 become 67.
    return CeilToInt(MinutesAtNormalSpeed(fish) * (1 / UserAquaData::GetCurAquaData_GrowthSpeed()));
}

int JewelsWhenGrown(const FishingAquaFish& fish) {
    const FishData* species = GameData::GetFish(fish.m_strFishID);
    return species ? species->m_iGrowthCompleteCash : 0;
}

}  // namespace

// ---- Tanks

const AquaFishList* UserAquaData::GetAquaData(std::string_view tank) const {
    // Null means that the tank has no record, which differs from a record with an empty list.
    const auto record = std::ranges::find(m_ListData, tank, &FishingAquarium::m_strAquaID);
    return record == m_ListData.end() ? nullptr : &record->m_listAquaFish;
}

AquaFishList* UserAquaData::GetAquaData(std::string_view tank) {
    return const_cast<AquaFishList*>(std::as_const(*this).GetAquaData(tank));
}

std::shared_ptr<FishingAquaFish> UserAquaData::GetFish(std::string_view tank, int index) const {
    // A tank without a record counts zero fish, so the range test also keeps the null list from
    // being dereferenced.
    return index >= 0 && index < FishCount(tank) ? (*GetAquaData(tank))[index] : nullptr;
}

int UserAquaData::FishCount(std::string_view tank) const {
    const AquaFishList* fish = GetAquaData(tank);
    return fish ? static_cast<int>(fish->size()) : 0;
}

// Compares base ids, so owning a tank in one size counts as owning it in another. An id that the
// table lacks is never owned.
bool UserAquaData::IsUserInclude(std::string_view tank) const {
    const Data_Aquarium* asked = GameData::GetAquarium(tank);
    return asked && std::ranges::any_of(m_ListUser, [&](const std::string& owned) {
               const Data_Aquarium* row = GameData::GetAquarium(owned);
               return row && row->m_strAquaBaseID == asked->m_strAquaBaseID;
           });
}

int UserAquaData::GetAquaMaxSize(std::string_view tank) {
    const Data_Aquarium* row = GameData::GetAquarium(tank);
    return row ? row->m_iMaxCount : 0;
}

bool UserAquaData::IsFullCurAqua(std::string_view tank) const {
    // A tank without a record counts as full, because AddFish would drop the fish there.
    return !GetAquaData(tank) || FishCount(tank) >= GetAquaMaxSize(tank);
}

bool UserAquaData::IsFullAqua() const {
    return GetAquaForLandingFish().id.empty();
}

UserAquaData::Room UserAquaData::GetAquaForLandingFish() const {
    const std::string* chosen = nullptr;
    for (const std::string& tank : m_ListUser) {
        // The first tank with room is taken, and only the main tank can displace it. With room in
        // A, B and C and B as the main tank, A is chosen, then B, and C changes nothing. An empty
        // id in the result means no room, which IsFullAqua relies on.
        if (!IsFullCurAqua(tank) && (!chosen || tank == m_strMainAquaID)) chosen = &tank;
    }
    return chosen ? Room{*chosen, FishCount(*chosen), GetAquaMaxSize(*chosen)} : Room{};
}

void UserAquaData::SetMainAqua(std::string tank) {
    m_strMainAquaID = std::move(tank);
    // Saved at once, whereas BuyAqua, IncreaseAquaSize, AddFish and RemoveFish do not save.
    UserInfo::Instance().SaveX_Aqua();
}

// A part read from an older save may lack the record of a tank bought now: it gets an empty one, or the
// tank could hold no fish.
void UserAquaData::BuyAqua(std::string tank) {
    if (!GetAquaData(tank)) AddRecord(tank);
    m_ListUser.push_back(std::move(tank));
}

// Renames the tank in its record, among the owned ids and as the main tank, and returns the new
// id, or an empty one with nothing changed if there is no record. The id is taken by value, so
// erasing it from m_ListUser cannot invalidate it. The new id goes to the end of that list, which
// also moves the tank back in the search of GetAquaForLandingFish.
std::string UserAquaData::IncreaseAquaSize(std::string tank) {
    const auto record = std::ranges::find(m_ListData, tank, &FishingAquarium::m_strAquaID);
    if (record == m_ListData.end()) {
        Log::Error("UserAquaData  IncreaseAquaSize strNextAqua == null ");
        return {};
    }

    const std::string next = GetNextAquaID(tank);
    if (m_strMainAquaID == tank) m_strMainAquaID = next;
    std::erase(m_ListUser, tank);
    m_ListUser.push_back(next);
    record->m_strAquaID = next;
    return next;
}

std::string UserAquaData::GetNextAquaID(std::string_view tank) {
    // An id ending in _02 keeps everything up to the underscore and gets 03; 09 becomes 10. The
    // min keeps an id shorter than two characters from underflowing.
    const size_t stem = tank.size() - std::min(tank.size(), kSizeDigits);
    return Format("{0}{1:00}", tank.substr(0, stem), ToInt(tank.substr(stem)) + 1);
}

void UserAquaData::AddFish(std::string_view tank, std::shared_ptr<FishingAquaFish> fish) {
    // Without a record nothing is added and the fish is left untouched. Room is not tested here;
    // IsFullCurAqua answers that.
    AquaFishList* list = GetAquaData(tank);
    if (!list) return;
    fish->m_strAquaID = tank;
    list->push_back(std::move(fish));
}

void UserAquaData::RemoveFish(std::string_view tank, std::shared_ptr<FishingAquaFish> fish) {
    AquaFishList* list = GetAquaData(tank);
    if (!list) return;
    // The first only: a fish being moved within one tank is in it twice.
    if (const auto found = std::ranges::find(*list, fish); found != list->end()) list->erase(found);
}

// ---- Growth

float UserAquaData::GetCurAquaData_GrowthSpeed() {
    const Data_Aquarium* viewed = Data_AquaCur::m_CurrData;
    // Without a row, or with a bonus of zero or less, the speed is 1, so MinutesToGrow never
    // divides by zero.
    return viewed && viewed->m_fGrowthBonus > 0 ? viewed->m_fGrowthBonus : 1;
}

std::optional<UserAquaData::FishMoney> UserAquaData::GetFishMoney(std::string_view tank, int index) const {
    const auto fish = GetFish(tank, index);
    if (!fish) return std::nullopt;

    // Speed scales the age here, not the time needed. At speed 1.5, 41 minutes count as 61. With 4
    // steps of 30 minutes, 120 are needed and progress is 50 percent; at 10 gold a step the gain
    // is 20.
    const float minutes = TruncToInt(GetCurAquaData_GrowthSpeed() * WholeMinutes(Age(*fish)));
    const float needed = MinutesAtNormalSpeed(*fish);
    const bool grown = minutes >= needed;
    // A fish that pays jewels does so only once grown; until then it is valued in gold like the
    // others.
    if (grown && !fish->m_bIsGoldBoos) return FishMoney{true, JewelsWhenGrown(*fish), kGrown};

    const int progress = grown ? kGrown : TruncToInt(minutes * kGrown / needed);
    const int gain = TruncToInt(fish->m_iGrowMax * (fish->m_iGoldFishNeedGrow * (progress / float{kGrown})));
    // A date in the future gives negative progress, and the max keeps the worth from falling below
    // that at the catch.
    return FishMoney{false, fish->m_iGoldFish + std::max(gain, 0), progress};
}

// The worth at full growth, whatever the fish's age, so neither the clock nor the speed enters.
std::optional<UserAquaData::FishMoney> UserAquaData::GetTotalMoney(std::string_view tank, int index) const {
    const auto fish = GetFish(tank, index);
    if (!fish) return std::nullopt;
    if (!fish->m_bIsGoldBoos) return FishMoney{true, JewelsWhenGrown(*fish), kGrown};
    return FishMoney{false, fish->m_iGoldFish + fish->m_iGoldFishNeedGrow * fish->m_iGrowMax, kGrown};
}

std::optional<UserAquaData::TimeLeft> UserAquaData::GetCurTimeLeft(std::string_view tank, int index) const {
    const auto fish = GetFish(tank, index);
    if (!fish) return std::nullopt;

    const TimeSpan age = Age(*fish);
    const int64_t minutes = MinutesToGrow(*fish) - WholeMinutes(age);
    // The current minute is split into seconds: with 10 minutes to grow and an age of 3:20, 7
    // minutes remain by whole minutes, shown as 6 minutes and 40 seconds. A grown fish gets an
    // empty TimeLeft.
    return minutes > 0 ? TimeLeft{TruncToInt(minutes - 1), 60 - age.Seconds()} : TimeLeft{};
}

bool UserAquaData::IsMaxFish(std::string_view tank, int index) const {
    const std::optional<FishMoney> worth = GetFishMoney(tank, index);
    return worth && worth->progress == kGrown;
}

int UserAquaData::GetMaxFishCount(std::string_view tank) const {
    int grown = 0;
    // Runs over the tank's capacity; a place without a fish has no worth and adds zero.
    for (int index = 0; index < GetAquaMaxSize(tank); ++index) grown += IsMaxFish(tank, index);
    return grown;
}

float UserAquaData::GetMaxFishTimeForPushNoti() const {
    float longest = 0;
    for (const FishingAquarium& tank : m_ListData) {
        for (const auto& fish : tank.m_listAquaFish) {
            const TimeSpan age = Age(*fish);
            // The same sum as in GetCurTimeLeft, in seconds: 7 whole minutes less 20 seconds are
            // 400. Grown fish come out at zero or below, so the result is 0 when nothing is left
            // to grow.
            const float seconds = (MinutesToGrow(*fish) - WholeMinutes(age)) * 60 - age.Seconds();
            longest = std::max(longest, seconds);
        }
    }
    return longest;
}

}  // namespace nv
