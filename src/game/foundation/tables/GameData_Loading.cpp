// How GameData reads the game-data text: one JSON object whose members are the tables.

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <memory>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/JSONObject.h"
#include "game/foundation/tables/CommonValue.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GameDataLoadSecond.h"
#include "game/items/PropCommon.h"

namespace nv {
namespace {

// Values of m_nLv by which ReadItems picks out coupons; a chest coupon must also have an
// m_nGoldBuy of 1.
constexpr int kChestCouponLevel = 7;
constexpr int kUpgradeCouponLevel = 8;
constexpr int kQuestPeckPoint = 6;

// Owns the records of every table; the containers only point at them.
std::vector<std::shared_ptr<void>> s_records;

// Stores the record behind a shared_ptr<void>, which still destroys it as a Record. Growth of
// s_records moves the owners and not the records, so the returned pointer holds until EmptyTables
// clears the vector.
template <class Record>
Record* Keep(Record record) {
    auto owned = std::make_shared<Record>(std::move(record));
    s_records.push_back(owned);
    return owned.get();
}

// Types derived from PropData are built blank, stored and then filled by ReadProp; other types are
// built straight from the row. If ReadProp throws, the blank record stays owned by s_records but
// reaches no container.
template <class Record>
Record* MakeRecord(const Json::Value& row) {
    if constexpr (std::is_base_of_v<PropData, Record>) {
        Record* item = Keep(Record());
        item->ReadProp(row);
        return item;
    } else {
        return Keep(Record(row));
    }
}

// Makes a record of each row of a table and hands it to `file`. What that throws becomes a fault of the row.
template <class Record>
void ReadTable(const JSONObject& document, std::string_view table, auto file) {
    // Rows are counted from 1 in the fault message, so the first row of a table is row 1.
    int number = 0;
    for (const Json::Value& row : document.GetList(table)) {
        ++number;
        // Covers the filing as well as the construction, so an exception thrown by a lambda or by
        // CodeIn also names its table and row. The fault ends the whole load, not just this row.
        try {
            file(MakeRecord<Record>(row));
        } catch (const std::exception& failure) {
            throw GameDataFault(
                fmt::format("game data, table {}, row {}: {}", table, number, failure.what()));
        }
    }
}

template <class Record>
void ReadList(const JSONObject& document, std::string_view table, GameData::List<Record>& list) {
    using Mutable = std::remove_const_t<Record>;
    // A list may hold pointers to const records, but the record has to be built and filled as a
    // mutable one first.
    ReadTable<Mutable>(document, table, [&](Mutable* record) { list.push_back(record); });
}

// For the tables in which a repeated id is no fault: the first row wins.
template <class Record>
void FileUnlessRepeated(Record* record, const std::string& id, GameData::ById<Record>& byId,
                        GameData::List<Record>& list, std::string_view complaint) {
    // The rejected record is still owned by s_records; it just appears in neither container.
    if (byId.Contains(id)) {
        Log::Error("{}{}", complaint, id);
        return;
    }
    byId.Add(id, record);
    list.push_back(record);
}

// Characters at a fixed position of an id, which must be long enough to have them.
std::string_view CodeIn(std::string_view id, size_t start, size_t length) {
    // Without this check substr would quietly return a shorter piece when the id ends early, and
    // the comparison would fail with no word about the malformed id. Inside ReadTable the
    // exception becomes a fault of the row.
    if (id.size() < start + length) {
        throw std::invalid_argument(fmt::format("\"{}\" is shorter than {} characters", id, start + length));
    }
    return id.substr(start, length);
}

template <class... Containers>
void Empty(Containers&... containers) {
    ((containers = Containers()), ...);
}

// The containers are emptied before the records are freed, so none of them is left pointing at a
// destroyed record. A container newly filled by this loader has to be added here, or a second load
// would find the old pointers in it. Pointers that callers kept from an earlier load end here too.
void EmptyTables() {
    using G = GameData;
    Empty(G::m_dicFish, G::ListFish, G::ListChristmas, G::dicFishMaxLen, G::ListCreateFishRare, G::m_dicPlace,
          G::m_listPlace, G::m_listPlaceFish, G::dicPresent, G::ListLevel, G::m_listChallengeScene,
          G::m_DicRewardShowID, G::m_DicRewardShowNum, G::m_DicRewardName);
    Empty(G::dicAquarium, G::ListAquarium, G::dicAquaFish, G::ListAquaFish);
    Empty(G::dicQuest, G::ListQuest, G::ListMainQuest, G::dicQuestPrev, G::dicMapQuestList, G::m_dicDailyData,
          G::questPeck, G::questPecka, G::ListDailyQuestRest, G::m_dicAchvData, G::m_listAchivData,
          G::ListHandBook, G::dicHandBook, G::_dicSubGradeBook);
    Empty(G::dicBoxData, G::dicFireWorkData, G::ListDiscountCouponData, G::_dicFortuneWheelData,
          G::ListPropAward, G::ListSign, G::listSignJewel, G::listSignJewel7, G::m_ListXinChun,
          G::m_ListRedPack);
    Empty(G::dicInvenExtend, G::dicGift, G::m_dicLimitShop, G::DicPayOnline, G::DicPayOnline_Ori,
          G::DicPayDanji, G::_dicPayIos, G::dicGameEntry, G::m_dicNpcDmgRank, G::m_dicNpcDmgPARM);

    using P = PropCommon;
    Empty(P::m_dicPropLure, P::m_listPropLure, P::m_dicPropOther, P::m_listPropOther, P::m_listPropCouponBox,
          P::m_listPropCouponUpgrade, P::m_dicPropRod, P::m_listPropRod, P::m_dicPropReel, P::m_listPropReel,
          P::m_dicPropLine, P::m_listPropLine, P::m_listRodOption, P::m_dicUPG);
    s_records.clear();
}

void ReadFish(const JSONObject& document) {
    ReadTable<FishData>(document, "FishData", [](FishData* fish) {
        GameData::m_dicFish.Add(fish->m_strID, fish);
        GameData::ListFish.push_back(fish);
        // A habitat of "0" is tested first because it is too short for CodeIn and would fault the
        // row. Any other habitat needs at least 8 characters, and the fifth to eighth decide:
        // "10000191" puts the fish on ListChristmas as well.
        if (fish->m_strHabitat != "0" && CodeIn(fish->m_strHabitat, 4, 4) == "0191") {
            GameData::ListChristmas.push_back(fish);
        }
    });
}

void ReadItems(const JSONObject& document) {
    ReadTable<PropData_Lure>(document, "ItemBaitData", [](PropData_Lure* lure) {
        PropCommon::m_dicPropLure.Add(lure->m_strID, lure);
        PropCommon::m_listPropLure.push_back(lure);
    });
    ReadTable<PropData_Other>(document, "ItemEtcData", [](PropData_Other* item) {
        PropCommon::m_dicPropOther.Add(item->m_strID, item);
        PropCommon::m_listPropOther.push_back(item);
        if (item->m_nLv == kUpgradeCouponLevel) {
            PropCommon::m_listPropCouponUpgrade.push_back(item);
        } else if (item->m_nLv == kChestCouponLevel && item->m_nGoldBuy == 1) {
            PropCommon::m_listPropCouponBox.push_back(item);
        }
    });
    // Puts a null entry at index 0, even when no coupon was found, so the coupons start at index
    // 1. Code that walks this list has to expect the null.
    PropCommon::m_listPropCouponBox.insert(PropCommon::m_listPropCouponBox.begin(), nullptr);

    ReadTable<PropData_Rod>(document, "ItemRodData", [](PropData_Rod* rod) {
        FileUnlessRepeated(rod, rod->m_strID, PropCommon::m_dicPropRod, PropCommon::m_listPropRod,
                           "ItemRodData m_strId error: ");
    });
    ReadTable<PropData_Reel>(document, "ItemReelData", [](PropData_Reel* reel) {
        FileUnlessRepeated(reel, reel->m_strID, PropCommon::m_dicPropReel, PropCommon::m_listPropReel,
                           "ItemReelData  error ");
    });
    ReadTable<PropData_Line>(document, "ItemLineData", [](PropData_Line* line) {
        PropCommon::m_dicPropLine.Add(line->m_strID, line);
        PropCommon::m_listPropLine.push_back(line);
    });
    // SortLinePriority gives a three-way result, negative when the first line comes earlier. The
    // sort is not stable, so lines of equal priority may end up in any order.
    std::ranges::sort(PropCommon::m_listPropLine, [](const PropData_Line* a, const PropData_Line* b) {
        return PropCommon::SortLinePriority(*a, *b) < 0;
    });
}

void FileChallengeRewards(const ChallengeSceneData* scene) {
    std::vector<std::string> ids;
    std::vector<int> counts;
    // Entries are parted by '|' and an id from its count by '@': "a@3|b@5" gives the ids a, b and
    // the counts 3, 5. An entry without '@' adds an id but no count, so the two lists match by
    // position only while the entries carry counts.
    for (const std::string& reward : Split(scene->m_strShowReward, '|')) {
        const std::vector<std::string> fields = Split(reward, '@');
        ids.push_back(fields[0]);
        if (fields.size() > 1) {
            const std::optional<int> count = ParseInt(fields[1]);
            if (!count) {
                throw std::invalid_argument(fmt::format("the count in \"{}\" is no whole number", reward));
            }
            counts.insert(counts.end(), fields.size() - 1, *count);
        }
    }
    GameData::m_DicRewardShowID.Add(scene->m_strMap, std::move(ids));
    GameData::m_DicRewardShowNum.Add(scene->m_strMap, std::move(counts));
    GameData::m_DicRewardName.Add(scene->m_strMap, Split(scene->m_strReward, '|'));
}

void ReadPlaces(const JSONObject& document) {
    ReadTable<MapData>(document, "MapData", [](MapData* place) {
        // Accepts numbers up to 12 and from 15 to 36. Rows numbered 13, 14 or above 36 are read
        // but not filed, so a place with a new number stays out of both containers until this
        // range is widened.
        const bool inUse = place->m_iNO <= 12 || (place->m_iNO >= 15 && place->m_iNO <= 36);
        if (inUse) {
            GameData::m_dicPlace.Add(place->m_strID, place);
            GameData::m_listPlace.push_back(place);
        }
    });
    ReadTable<ChallengeSceneData>(document, "ChallengeSceneData", FileChallengeRewards);
    ReadTable<MapFishData>(document, "MapFishData", [](MapFishData* placeFish) {
        GameData::m_listPlaceFish.push_back(placeFish);
        // The key is the fish alone, without the place, so the rows of a fish that lives in
        // several places share one entry.
        GameData::dicFishMaxLen.Set(placeFish->m_strFishID, placeFish->m_fFishMaxSize);
    });
}

void FileQuest(QuestData* quest) {
    GameData::dicQuest.Add(quest->m_strID, quest);
    GameData::ListQuest.push_back(quest);
    // Daily quests are grouped by place and leave here, which keeps them out of ListMainQuest and
    // so from becoming the head of a chain in ReadQuests.
    if (quest->m_iType == QuestData::kDailyType) {
        GameData::m_dicDailyData[quest->m_strMap].push_back(quest);
        return;
    }
    GameData::ListMainQuest.push_back(quest);
    // dicQuestPrev maps a quest to the one before it: if A names B as next, A is filed under B. A
    // quest that names itself is left out, as it would become its own predecessor.
    if (quest->m_strNextQuestID != quest->m_strID) {
        GameData::dicQuestPrev.Add(quest->m_strNextQuestID, quest);
    } else if (DebugSwitch::bOn) {
        Log::Error("skip, next and prev quest id is same: {}", quest->m_strID);
    }
}

// The quests that follow `head` within its place. A chain that leads back into itself ends there.
GameData::List<QuestData> ChainFrom(QuestData* head) {
    GameData::List<QuestData> chain{head};
    // The chain ends when the next id belongs to no quest, when the next quest lies in another
    // place, or when it is already in the chain. Starting with `head` in the list keeps back()
    // valid from the first round.
    while (GameData::IsQuest(chain.back()->m_strNextQuestID)) {
        QuestData* next = GameData::GetQuest(chain.back()->m_strNextQuestID);
        if (next->m_strMap != head->m_strMap) {
            break;
        }
        // With A leading to B and B back to A, the chain stays A, B and the row of B is logged. A
        // quest that names itself stops here as well. Without this test the loop would not end.
        if (std::ranges::count(chain, next) > 0) {
            // ListQuest receives every row of the table in order, so index plus one is the row
            // number that ReadTable would report.
            const auto row =
                std::ranges::find(GameData::ListQuest, chain.back()) - GameData::ListQuest.begin() + 1;
            Log::Error("game data, table QuestData, row {}: {} leads back to {}", row, chain.back()->m_strID,
                       next->m_strID);
            break;
        }
        chain.push_back(next);
    }
    return chain;
}

void ReadQuests(const JSONObject& document) {
    ReadTable<QuestData>(document, "QuestData", FileQuest);
    // Runs after the whole table is filed, because ChainFrom looks up quests that may stand in
    // later rows. The first main quest of a place in table order becomes the head of its chain,
    // and later ones of that place start none, so row order matters.
    for (QuestData* quest : GameData::ListMainQuest) {
        if (!GameData::dicMapQuestList.Contains(quest->m_strMap)) {
            GameData::dicMapQuestList.Add(quest->m_strMap, ChainFrom(quest));
        }
    }
    ReadTable<AchvData>(document, "AchvData", [](AchvData* achievement) {
        FileUnlessRepeated(achievement, achievement->m_strCjId, GameData::m_dicAchvData,
                           GameData::m_listAchivData, "---GameData--strCjId---error");
    });
}

void ReadTanks(const JSONObject& document) {
    ReadTable<Data_Aquarium>(document, "AquariumData", [](const Data_Aquarium* tank) {
        GameData::dicAquarium.Add(tank->m_strAquaID, tank);
        GameData::ListAquarium.push_back(tank);
    });
    ReadTable<Data_AquaFish>(document, "AquaFishData", [](Data_AquaFish* fish) {
        GameData::dicAquaFish.Add(fish->m_strFishID, fish);
        GameData::ListAquaFish.push_back(fish);
    });
}

void ReadDraws(const JSONObject& document) {
    ReadTable<GachaData>(document, "GachaData",
                         [](GachaData* box) { GameData::dicBoxData.Add(box->m_strID, box); });
    ReadTable<GachaItemData>(document, "GachaItemData", [](GachaItemData* prize) {
        // Needs GachaData to be filed already. A prize whose box is unknown joins no box and
        // raises no fault; one with the ACT_XINCHUN id goes into dicFireWorkData whether or not
        // such a box exists.
        if (GachaData** box = GameData::dicBoxData.Find(prize->m_strKingBoxID)) {
            (*box)->m_listItem.push_back(prize);
        }
        if (prize->m_strKingBoxID == CommonValue::ACT_XINCHUN) {
            GameData::dicFireWorkData.push_back(prize);
        }
    });
    ReadTable<FortuneWheelData>(document, "FortuneWheelData", [](const FortuneWheelData* sector) {
        Log::Info("{}", sector->m_iconId);
        GameData::_dicFortuneWheelData.Add(sector->m_index, sector);
    });
    ReadTable<ItemCouponData>(document, "ItemCouponData", [](const ItemCouponData* coupon) {
        // A coupon type that equals a box id puts the coupon into that box, any other type into
        // the general discount list. Both branches are lvalues of one type, so push_back changes
        // the chosen list itself and not a copy.
        GachaData** box = GameData::dicBoxData.Find(coupon->m_strCouponType);
        (box ? (*box)->m_listCouponInBox : GameData::ListDiscountCouponData).push_back(coupon);
    });
}

void ReadHandbook(const JSONObject& document) {
    ReadList(document, "HandBookMainData", GameData::ListHandBook);
    ReadTable<HandBookSubData>(document, "HandBookSubData", [](HandBookSubData* entry) {
        GameData::dicHandBook.Add(entry->m_strSubBookFishID, entry);
        for (HandBookMainData* book : GameData::ListHandBook) {
            // Compares characters 9 to 13 of the book id with characters 6 to 10 of the fish id:
            // "BOOK000000123" and "FISH000123" both yield "00123". The ids need at least 13 and 10
            // characters; a book id that is too short shows up as a fault of a HandBookSubData
            // row, since it is checked only here.
            if (CodeIn(book->m_strHandBookID, 8, 5) == CodeIn(entry->m_strSubBookFishID, 5, 5)) {
                book->m_subDataList.push_back(entry);
            }
        }
    });
}

void ReadCalendars(const JSONObject& document) {
    ReadList(document, "SignData", GameData::ListSign);
    ReadList(document, "SignJewelData7", GameData::listSignJewel7);
    Log::Info("listSignJewel7 count : {}", GameData::listSignJewel7.size());
    ReadList(document, "SignJewelData", GameData::listSignJewel);
    Log::Info("listSignJewel count : {}", GameData::listSignJewel.size());
}

void FilePayPoint(PayData* point) {
    if (point->m_iType == PayData::kOnline) {
        GameData::DicPayOnline.Set(point->m_iIdx, point);
        // The second dictionary gets a record of its own, so a later change to the entry in
        // DicPayOnline leaves the values as read in DicPayOnline_Ori.
        GameData::DicPayOnline_Ori.Set(point->m_iIdx, Keep(*point));
    } else if (point->m_iType == PayData::kOffline) {
        GameData::DicPayDanji.Set(point->m_iIdx, point);
    } else if (point->m_iType == PayData::kIos) {
        GameData::_dicPayIos.Set(point->m_iIdx, point);
    }
}

// Later tables refer to earlier ones, and a fault leaves everything after it empty.
void ReadTables(const JSONObject& document) {
    ReadFish(document);
    ReadItems(document);
    ReadPlaces(document);
    ReadList(document, "LevelData", GameData::ListLevel);
    ReadQuests(document);
    ReadList(document, "XinChunData", GameData::m_ListXinChun);
    ReadList(document, "RedPackData", GameData::m_ListRedPack);
    ReadList(document, "CreateFishRareData", GameData::ListCreateFishRare);
    ReadTanks(document);
    ReadDraws(document);
    ReadHandbook(document);
    ReadList(document, "RodOptionData", PropCommon::m_listRodOption);
    ReadTable<UpgradeData>(document, "UpgradeData", [](const UpgradeData* stage) {
        PropCommon::m_dicUPG.Add(stage->m_nStage, stage);
    });
    ReadList(document, "DailyQuestResetData", GameData::ListDailyQuestRest);
    ReadTable<InvenExtendData>(document, "InvenExtendData", [](const InvenExtendData* step) {
        GameData::dicInvenExtend.Set(step->m_iBeforeBagSize, step);
    });
    ReadCalendars(document);
    ReadTable<PayData>(document, "PayData", FilePayPoint);
    ReadTable<GiftData>(document, "GiftData",
                        [](const GiftData* gift) { GameData::dicGift.Add(gift->GiftLevel, gift); });
    ReadTable<GameEntryItemData>(document, "GameEntryItemData", [](const GameEntryItemData* entry) {
        // The key is the sum of both numbers: session 100 with index 3 is filed under 103. Rows
        // must differ in that sum to have keys of their own.
        GameData::dicGameEntry.Add(entry->m_iSession + entry->m_idx, entry);
    });
    ReadList(document, "LimitTheShop", GameData::m_dicLimitShop);
    ReadList(document, "QuestDataPeck", GameData::questPecka);
    // Reads QuestData a second time and makes new records, so the quests in questPeck are not the
    // objects in ListQuest. The second pass does not reach them, and their texts keep the case of
    // the table.
    ReadTable<QuestData>(document, "QuestData", [](QuestData* quest) {
        if (quest->m_iDailyRandomPoint == kQuestPeckPoint) {
            GameData::questPeck.push_back(quest);
        }
    });
    ReadTable<PresentData>(document, "PresentData", [](const PresentData* present) {
        GameData::dicPresent.Add(present->m_RewardId, present);
    });
    ReadList(document, "PropawardData", GameData::ListPropAward);
    ReadList(document, "NpcDmgRank", GameData::m_dicNpcDmgRank);
    ReadList(document, "NpcDmgPARM", GameData::m_dicNpcDmgPARM);
}

// The record type selects the Proc overload, so a further table in the second pass needs an
// overload of its own. The list must hold mutable records and no null entries.
template <class Record>
void RunSecondPass(const GameData::List<Record>& records) {
    for (Record* record : records) {
        GameDataLoadSecond::Proc(*record);
    }
}

// Takes seconds. The limits belong to the slower class: exactly 0.5 is logged as a warning and
// exactly 1 as an error.
void ReportDuration(float seconds) {
    if (seconds < 0.5f) {
        Log::Info("[Fast] LoadGameFromJson: elapse={}", FloatText(seconds));
    } else if (seconds < 1) {
        Log::Warning("[Slow] LoadGameFromJson: elapse={}", FloatText(seconds));
    } else {
        Log::Error("[Very.Slow] LoadGameFromJson: elapse={}", FloatText(seconds));
    }
}

}  // namespace

// Replaces all tables: parse, empty, read, then the second pass. When ReadTables throws, the
// second pass does not run, so the tables read up to then lack their derived fields.
void GameData::LoadData(std::string_view text) {
    const auto start = std::chrono::steady_clock::now();
    // Parsing comes before EmptyTables, so text that makes the parser throw leaves the previous
    // tables in place.
    const JSONObject document = text.empty() ? JSONObject() : JSONObject(text);
    EmptyTables();
    ReadTables(document);

    // Starts only once every table is read, since places and place fish look into other tables.
    // Places store pointers to the place fish rows, so the fish data set on those rows by the next
    // call is seen through the places too.
    RunSecondPass(ListFish);
    RunSecondPass(m_listPlace);
    RunSecondPass(m_listPlaceFish);
    RunSecondPass(ListAquaFish);
    RunSecondPass(ListQuest);
    RunSecondPass(m_listAchivData);

    // The measured time spans parsing, reading and the second pass; steady_clock keeps a change of
    // the system time from distorting it.
    if (DebugSwitch::bOn) {
        ReportDuration(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
    }
}

std::vector<int> GameData::MakeArrayInt(std::string_view text) {
    std::vector<int> numbers;
    std::string token;
    // A token that is no number is kept, and spoils the ones after it.
    const auto takeToken = [&] {
        const std::optional<float> number = ParseFloat(token);
        // Bounds the value before the cast, because converting a float outside the int range is
        // undefined; NaN fails the comparison too. The cast drops the fraction, so "3.9" gives 3,
        // and whole numbers above 16777216 may be rounded by the float.
        if (number && std::abs(*number) < static_cast<float>(INT_MAX)) {
            numbers.push_back(static_cast<int>(*number));
            token.clear();
        }
    };
    for (const char character : text) {
        // The four characters are equal separators with no nesting, so "[1,2:3]" gives 1, 2, 3.
        if (std::string_view("[],:").find(character) == std::string_view::npos) {
            token += character;
        } else {
            takeToken();
        }
    }
    // Takes the last number when no separator follows it, as the 3 in "1,2,3".
    takeToken();
    return numbers;
}

// Axes for which no number is read stay 0.
Vec3 GameData::MakeVector3(std::string_view text) {
    Vec3 vector{0, 0, 0};
    const std::vector<std::string> numbers = Split(text, ',');
    for (int axis = 0; axis < 3 && axis + 1 < std::ssize(numbers); ++axis) {
        vector[axis] = ToFloat(numbers[axis]);
    }
    return vector;
}

// Scans the whole of m_listPlaceFish on each call and keeps the table order, so MapFishData must
// be read first. A place without rows gets an empty list. The pointers belong to s_records and end
// with the next load.
GameData::List<const MapFishData> GameData::MakeMapFishArray(std::string_view placeId) {
    List<const MapFishData> rows;
    for (const MapFishData* row : m_listPlaceFish) {
        if (row->m_strMapID == placeId) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Lowercases the category and the condition entirely, but the place only when it spells "all" in
// some case; other place ids keep theirs. ReadQuests has grouped the quests by place before this
// runs, so those keys keep the spelling of the table.
void GameData::SettingQuestData(QuestData& quest) {
    quest.m_strCategory = ToLower(quest.m_strCategory);
    quest.m_strPerformCondition = ToLower(quest.m_strPerformCondition);
    if (EqualsIgnoreCase(quest.m_strMap, "all")) {
        quest.m_strMap = "all";
    }
}

}  // namespace nv
