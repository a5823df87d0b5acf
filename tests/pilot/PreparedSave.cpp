/*
 * Writes the save files of a player who has come a given way, so that a run can start from there.
 * A PreparedSave is taken by name or filled in by the caller, and Write turns its few numbers into
 * complete records with the help of the game's own tables, which it loads first if need be. The
 * main and play records are built and adjusted before the first file is written; tanks,
 * achievements and settings follow with their defaults. Each file is waited for, and a failure
 * throws, leaving those already written in place.
 */
#include "pilot/PreparedSave.h"

#include <algorithm>
#include <stdexcept>

#include "engine/io/Assets.h"
#include "game/aquarium/UserAquaData.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "game/player/DataProtect.h"
#include "game/player/RecordKeys.h"
#include "game/player/SaveFile.h"
#include "game/player/UserInfo.h"
#include "game/quests/AchievementInfo.h"

namespace nv {
namespace {

// Spare item i gets this number plus i, so 40 items take 2,000,001 to 2,000,040 and no two share
// one.
constexpr int64_t kFirstItemUid = 2'000'001;

// A field that is not named keeps the default of PreparedSave. Designated initializers must follow
// the order in which the fields are declared.
const OrderedMap<std::string, PreparedSave> kNamed{
    {"returning", {.level = 3, .gold = 800, .jewels = 20}},
    {"level7", {.level = 7, .gold = 3000, .jewels = 50, .species = 6, .placesEntered = 2}},
    {"rich",
     {.level = 20, .gold = 5'000'000, .jewels = 50'000, .catches = 200, .species = 30, .placesEntered = 4}},
    {"late",
     {.level = 50,
      .gold = 900'000,
      .jewels = 2000,
      .catches = 3000,
      .species = 140,
      .placesEntered = 10,
      .spareItems = 40}},
};

// Takes fish in table order until the list holds `species` records, counting those already in it;
// it must not start out longer than that. If the table runs out first, the list stays shorter,
// without an error.
void AddCatches(SaveData_UserInfo& main, int species) {
    for (const FishData* fish : GameData::ListFish) {
        if (std::ssize(main.m_listRecord) == species) return;
        if (!fish->m_strID.starts_with("Fish")) continue;
        FishingRecord& record = main.m_listRecord.emplace_back();
        record.m_strFishID = fish->m_strID;
        record.m_fFishLength = fish->m_fGrade2;
        // The weight grows with the cube of the scaled length: a length of 30 with additions of
        // 0.1 and 0.02 gives 3, then 27, then 0.54.
        const float scaled = record.m_fFishLength * fish->m_fLengthAddition;
        record.m_fFishWeight = scaled * scaled * scaled * fish->m_fWidthAddition;
        record.m_strDate = WexoUtil::GetDate8Now();
    }
}

// Rods and reels in turn, through the catalogue after its starter items.
void AddSpareItems(SaveData_UserInfo& main, int count) {
    const auto add = [&](const auto& catalogue, int i) {
        // Row 0 is never taken, and i / 2 moves on once per pair of rod and reel. With 5 rows, i =
        // 0 to 7 takes rows 1 to 4 twice over, and i = 8 starts again at row 1. A catalogue needs
        // at least two rows, or the remainder divides by zero.
        const auto* row = catalogue[1 + i / 2 % (catalogue.size() - 1)];
        main.m_listProp.emplace_back(row->m_strID, row->m_nMaxNaiJiu, kFirstItemUid + i);
    };
    for (int i = 0; i < count; ++i)
        i % 2 == 0 ? add(PropCommon::m_listPropRod, i) : add(PropCommon::m_listPropReel, i);
    if (count > 0) main.m_nBagSlot = UserInfo::SlotSizeMax;
}

void Store(const char* file, const JSONObject& json) {
    if (!SaveFile::WriteAndWait(file, DataProtect::EncryptTextStr(json.ToString()))) {
        throw std::runtime_error("cannot write " + SaveFile::PathOf(file));
    }
}

// For records that fill a JSON object through their own Write; the main and play records go
// through RecordToJson instead.
void StoreWritten(const char* file, const auto& record) {
    JSONObject json = JSONObject::obj();
    record.Write(json);
    Store(file, json);
}

}  // namespace

// Returns a copy, so a caller may change fields or set `adjust` without touching the table.
PreparedSave PreparedSave::Named(std::string_view name) {
    const PreparedSave* save = kNamed.Find(name);
    if (!save) throw std::invalid_argument("no prepared save is called " + std::string(name));
    return *save;
}

std::vector<std::string> PreparedSave::Names() {
    return kNamed.Keys();
}

void PreparedSave::Write() const {
    // Comes first because the experience, places, fish and gear below are all read from these
    // tables. A process that has them already does not load them again.
    if (GameData::ListLevel.empty()) GameData::LoadData(Assets::Read("Android/other/data/data.json").value());

    SaveData_UserInfo main;
    main.SetLevel(level);
    // Whatever defaults this sets, the values assigned after it win, so new ones belong below it.
    main.SetDefaultData();
    main.SetChristmasEnergy(UserInfo::kInitChristmasEnergy);
    // One point past the level's minimum: a minimum of 500 gives 501.
    main.SetExp(GameData::GetMinExp(level) + 1);
    main.SetGold(gold);
    main.SetJewel(jewels);
    main.m_dateLastTime = main.m_dateChristmasLastTime = WexoUtil::GetDate8Now();
    main.m_bFirstInGame = false;
    main.m_bFirstShowGuideInGame = true;
    main.m_LoginDay = 2;  // the second run has a guide
    for (int place = 0; place < placesEntered; ++place) {
        // Asking for more places than the table has throws here, before any file is written.
        main.m_listFirstEnter.emplace_back(GameData::m_listPlace.at(place)->m_strID, "");
    }
    AddCatches(main, species);
    AddSpareItems(main, spareItems);

    FishingPlayData play;
    play.m_nCastingCnt = play.m_nCatchCnt = catches;
    // Runs last before storing, so it overrides everything set above; it reaches only these two
    // records.
    if (adjust) adjust(main, play);
    Store(SaveFile::kMain, RecordToJson(main));
    Store(SaveFile::kSub, RecordToJson(play));

    UserAquaData tanks;
    tanks.SetDefaultData();
    StoreWritten(SaveFile::kAqua, tanks);

    AchievementInfo achievements;
    achievements.SetDefaltData();
    StoreWritten(SaveFile::kAchv, achievements);

    SettingData settings;
    // A fixed name and avatar give `expect name` and `expect avatar` known values to check.
    settings.SetName("Marlow");
    settings.SetAvatar("001");
    StoreWritten(SaveFile::kSet, settings);
}

}  // namespace nv
