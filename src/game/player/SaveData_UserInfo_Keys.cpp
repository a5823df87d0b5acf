// The main record's JSON form: one table, in the order of the file, and the repairs made while reading it.

#include <array>
#include <set>

#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/ChallengeKeys.h"
#include "game/player/RecordKeys.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"
#include "game/quests/RenwuItem.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/resources/BuildManager.h"

namespace nv {
namespace {

using Main = SaveData_UserInfo;
using Key = RecordKey<Main>;

// Limits only the quests made up for a save that has none. A longer list that was read from the
// save is kept whole.
constexpr size_t kDailyQuests = 8;

// Its rows use Mended, so this works on reading only: a member that is empty in memory is written
// as empty, and takes the current date when that save is read again.
std::string TodayIfEmpty(const std::string& date) {
    return date.empty() ? WexoUtil::SafeDate8Seprate() : date;
}

// Its rows use Date, so an empty date is replaced on reading and on writing, and the save gets
// "2003-01-01" in its place.
std::string NeverIfEmpty(const std::string& date) {
    return date.empty() ? Main::kNever : date;
}

// Stricter than NeverIfEmpty: text that IsDateFormatError rejects is replaced as well, so a
// damaged date counts as never instead of staying in the record.
std::string NeverUnlessDate(const std::string& date) {
    return date.empty() || WexoUtil::IsDateFormatError(date) ? Main::kNever : date;
}

// A count of 0 becomes 121, the value a new record starts with. Other counts pass through
// unchanged.
int PityIfZero(int count) {
    return count == 0 ? Main::kChestPity : count;
}

// What makes two entries of a list the same one.
std::string Identity(const auto& entry) {
    // Serves the entry types that have a Key() of their own. The overloads below take quests held
    // by shared pointer, and items, which need two fields to tell them apart.
    return entry.Key();
}
std::string Identity(const std::shared_ptr<FishingQuestParam>& quest) {
    return quest->Key();
}
std::string Identity(const GeneralProp& item) {
    // The unique id keeps two items of the same kind apart. The space keeps the two parts from
    // running together: without it, "1" with 23 and "12" with 3 would both give "123".
    return item.m_strPropID + " " + std::to_string(item.m_nPropUID);
}

// Fills the list through ReadValue, then drops entries whose Identity has come before. Any entry
// type used with it needs an Identity overload that fits.
void ReadWithoutRepeats(const JSONObject& json, auto& list, KeySet keys) {
    ReadValue(json, list, keys);
    // Entries from an older save are appended to what the list holds and kept as they are, repeats
    // included.
    if (keys == KeySet::Older) return;
    std::set<std::string> seen;
    // The insert reports false when the identity is in the set already, and that entry is erased.
    // The first one stays: A, B, A becomes A, B, with the order kept.
    std::erase_if(list, [&](const auto& entry) {
        const bool repeated = !seen.insert(Identity(entry)).second;
        if (repeated && Log::SaveFix) Log::Info("save main repeated key : {}", Identity(entry));
        return repeated;
    });
}

// The usual writer for rows that have a reader of their own. The member is a template argument, so
// each use is a plain function whose address fits RecordKey's write field.
template <auto Member>
void Write(const Main& record, JSONObject& json, const char* key) {
    WriteValue(json, key, record.*Member);
}

// ---- Kinds of row

template <auto Get, auto Set>
constexpr Key Property(const char* key, const char* olderKey = nullptr) {
    // Reads through the setter and not into the field, so that events, the energy floor and the
    // energy cap follow a load as they follow play. The key set is ignored because a number is
    // replaced either way. Only int properties fit, since the value is taken with i().
    return {
        key, olderKey, [](Main& record, const JSONObject& value, KeySet) { (record.*Set)(value.i()); },
        [](const Main& record, JSONObject& json, const char* name) { json.SetField(name, (record.*Get)()); }};
}

// A member that passes through `Mend` when it is read.
template <auto Member, auto Mend>
constexpr Key Mended(const char* key, const char* olderKey = nullptr) {
    // Member and Mend are template arguments, so the lambda captures nothing and converts to the
    // function pointer that RecordKey holds. A repair passed as an ordinary parameter would need a
    // capture, and the conversion would fail.
    const auto read = [](Main& record, const JSONObject& value, KeySet) {
        ReadValue(value, record.*Member);
        record.*Member = Mend(record.*Member);
    };
    return {key, olderKey, read, Write<Member>};
}

// A date that passes through `Mend` both ways.
template <auto Member, auto Mend>
constexpr Key Date(const char* key, const char* olderKey = nullptr) {
    // Takes the reader and both keys from Mended and replaces only the writer. The repair is made
    // on the value being written: the record is const there, so an empty date stays empty in
    // memory while the save gets the repaired text.
    Key row = Mended<Member, Mend>(key, olderKey);
    row.write = [](const Main& record, JSONObject& json, const char* name) {
        WriteValue(json, name, Mend(record.*Member));
    };
    return row;
}

// A list that keeps the first of any repeated entries.
template <auto Member>
constexpr Key Unique(const char* key, const char* olderKey = nullptr) {
    // The key set has to be passed on here, unlike in Mended, because it decides whether the list
    // is replaced and cleared of repeats or only appended to.
    const auto read = [](Main& record, const JSONObject& value, KeySet keys) {
        ReadWithoutRepeats(value, record.*Member, keys);
    };
    return {key, olderKey, read, Write<Member>};
}

// A list of texts, as an array of strings.
template <auto Member>
void ReadTexts(Main& record, const JSONObject& value, KeySet) {
    (record.*Member).clear();
    // The list was cleared before this test, so a value that is not an array leaves it empty and
    // does not keep the former texts.
    if (value.type() != JSONObject::Type::ARRAY) return;
    for (const JSONObject& item : value.list()) (record.*Member).push_back(item.str());
}

template <auto Member>
void WriteTexts(const Main& record, JSONObject& json, const char* name) {
    // Built by hand because RecordToJson handles records and lists of them, not texts.
    JSONObject array = JSONObject::arr();
    for (const std::string& text : record.*Member) array.Add(JSONObject::MakeString(text));
    json.SetField(name, std::move(array));
}

// One element of a festival array under a key of its own. Quest must be from 0 to 6, as the arrays
// have kXinChunQuests places and the index is not checked. The same row serves the int progress
// and the bool rewards, since ReadValue and WriteValue choose by the element's type.
template <auto Member, int Quest>
constexpr Key XinChun(const char* key) {
    return {key, nullptr,
            [](Main& record, const JSONObject& value, KeySet) { ReadValue(value, (record.*Member)[Quest]); },
            [](const Main& record, JSONObject& json, const char* name) {
                WriteValue(json, name, (record.*Member)[Quest]);
            }};
}

// ---- Rows of their own

void Unread(Main&, const JSONObject&, KeySet) {}

// WriteValue would not do here: it hands a record a JSON object to fill, while SaveData_TimeQuest
// adds its quests to an array. So the array is made first and then stored under the key.
void WriteTimeQuests(const Main& record, JSONObject& json, const char* key) {
    JSONObject quests = JSONObject::arr();
    record.m_TimeQuest.DataToJson(quests);
    json.SetField(key, std::move(quests));
}

// The version is asked of BuildManager at each write and the record has no member for it, so the
// number in a save is that of the build that wrote it, not of one that wrote it earlier.
void WriteInnerVersion(const Main&, JSONObject& json, const char* key) {
    WriteValue(json, key, BuildManager::_GetInnerVersion());
}

// The quest windows count on there being daily quests, so a save without any is given some.
void ReadDailyQuests(Main& record, const JSONObject& value, KeySet keys) {
    // A reference to the member itself, so the quests added below go straight into the record.
    auto& quests = record.m_listQuestDailyParam;
    ReadWithoutRepeats(value, quests, keys);
    if (!quests.empty()) return;
    // Only the m_param of an offered quest is kept, shared with the offer. Null offers are passed
    // over without using up a place: with ten good offers the first eight are taken, with five all
    // five.
    for (const auto& offered : RenwuSystemManager::CreatQuestDaily_RandomLv(UserInfo::MaxStageId())) {
        if (offered && quests.size() < kDailyQuests) quests.push_back(offered->m_param);
    }
    if (Log::SaveFix) Log::Info("the save held no daily quest; it now holds {}", quests.size());
}

// Older saves' challenge progress is not carried over: each of their entries becomes a set of blank ones.
void ReadChallenges(Main& record, const JSONObject& value, KeySet keys) {
    // Current entries are read as they are, without repeats. For older ones only their number
    // counts, and the blank entries are added after whatever the list holds.
    std::vector<GeneralKV>& entries = record.m_listChallengeCtrl;
    if (keys == KeySet::Current) {
        ReadWithoutRepeats(value, entries, keys);
        return;
    }
    // Read into a list of its own so that the older entries themselves never reach the record.
    std::vector<GeneralKV> older;
    ReadValue(value, older, keys);
    // One turn adds an entry for each switch, two for each stage and one for the reset time, all
    // with empty values. Three older entries therefore add every key three times.
    for (size_t i = 0; i < older.size(); ++i) {
        for (const char* key : ChallengeKeys::kSwitches) entries.emplace_back(key, "");
        for (const ChallengeKeys::Stage& stage : ChallengeKeys::kStages) {
            entries.emplace_back(stage.pass, "");
            entries.emplace_back(stage.reset, "");
        }
        entries.emplace_back(ChallengeKeys::ResetTime, "");
    }
}

// The JSON holds a list of id and value pairs, which is read in full before the map is cleared and
// refilled. The row has no older key, so the key set is Current here. That matters because
// ReadWithoutRepeats leaves repeats in for Older, and each counter then goes to Add.
void ReadDailyCounters(Main& record, const JSONObject& value, KeySet keys) {
    std::vector<GeneralKVI> counters;
    ReadWithoutRepeats(value, counters, keys);
    record.DicDaily.Clear();
    for (const GeneralKVI& counter : counters) record.DicDaily.Add(counter.ID, counter.Val);
}

// Unlike the daily counters, a repeated date is not dropped: it is logged and its value still goes
// to Set.
void ReadRedPackets(Main& record, const JSONObject& value, KeySet) {
    std::vector<GeneralKVI> packets;
    ReadValue(value, packets);
    record.DicRedPack.Clear();
    for (const GeneralKVI& packet : packets) {
        if (record.DicRedPack.Contains(packet.ID)) Log::Warning("save main DicRedPack key : {}", packet.ID);
        record.DicRedPack.Set(packet.ID, packet.Val);
    }
}

// Reads the same list form as the red packets, but a repeated friend id is passed to Set without a
// log line.
void ReadFriendDays(Main& record, const JSONObject& value, KeySet) {
    std::vector<GeneralKVI> days;
    ReadValue(value, days);
    record.m_dicFriendEnergyDay.Clear();
    for (const GeneralKVI& day : days) record.m_dicFriendEnergyDay.Set(day.ID, day.Val);
}

// Turns a map of counters into the list of id and value pairs that the readers above expect,
// because WriteValue takes lists of records and not maps. A map with a = 2 and b = 5 is saved as
// an array of two entries. A change to this form has to be made in those readers too.
template <auto Member>
void WriteCounters(const Main& record, JSONObject& json, const char* key) {
    std::vector<GeneralKVI> counters;
    for (const auto& [name, count] : record.*Member) counters.emplace_back(name, count);
    WriteValue(json, key, counters);
}

// The three kinds of chest key once had a count each. Now they share one, and "t9" decides it.
constexpr Key kKeys[] = {
    Property<&Main::Level, &Main::SetLevel>("t1", "m1"),
    Property<&Main::Exp, &Main::SetExp>("t2", "m2"),
    Property<&Main::Jewel, &Main::SetJewel>("t3", "m3"),
    Property<&Main::Gold, &Main::SetGold>("t4", "m4"),
    Property<&Main::Energy, &Main::SetEnergy>("t5", "m11"),
    Stored<&Main::m_nBagSlot>("t6", "m25"),
    Property<&Main::BoxKey_Copper, &Main::SetBoxKey_Copper>("t7", "m29"),
    Property<&Main::BoxKey_Copper, &Main::SetBoxKey_Copper>("t8", "m37"),
    Property<&Main::BoxKey_Copper, &Main::SetBoxKey_Copper>("t9", "m38"),
    Mended<&Main::m_dateLastTime, TodayIfEmpty>("t10", "m12"),
    Stored<&Main::m_iSignKeeypDay>("t12", "m43"),
    Stored<&Main::m_TodaySign>("tsign", "msign"),
    Date<&Main::m_strLastSignDate, NeverIfEmpty>("t13", "m44"),
    Stored<&Main::m_bFirstChestBuy>("t14", "m45"),
    Stored<&Main::m_bGiftBuy_GameFail_1>("t15", "m47"),
    Stored<&Main::m_bGiftBuy_GameFail_16>("t16", "m48"),
    Stored<&Main::m_bFirstStagePresent>("t17", "m49"),
    Date<&Main::m_TimeChestLastBuyDate, NeverIfEmpty>("t18", "m50"),
    Stored<&Main::m_bTimeChestAlreadyBuy>("t19", "m51"),
    Stored<&Main::m_GiftBuy_tyrantGift_6>("t20", "52"),
    Stored<&Main::m_GiftBuy_JewelGift>("t21", "53"),
    Stored<&Main::m_bFirstShowGuideInGame>("t22", "m54"),
    Stored<&Main::m_fPointCount1>("t23"),
    Stored<&Main::m_fPointCount2>("t24"),
    Stored<&Main::m_GiftBuy_FristGift>("t25"),
    Stored<&Main::m_GiftComponAtion>("t26"),
    Stored<&Main::m_bCanRewardComponAtion>("t27"),
    Stored<&Main::m_iActivityVersion>("t28"),
    Stored<&Main::m_bGiftCheap>("t29"),
    Stored<&Main::m_bGiftUnionMonth>("t30"),
    Stored<&Main::m_bGiftBuy_GameFail_31>("t31"),
    Stored<&Main::m_iUpGradeCount>("t32"),
    Stored<&Main::m_strUpGradeId>("t33"),
    Stored<&Main::m_strBuyId>("t34"),
    Stored<&Main::m_bChestGuide>("t35"),
    Stored<&Main::m_strOpenChestId>("t36"),
    Stored<&Main::m_strComeAquaTime>("t37"),
    Stored<&Main::m_eFirstPayState>("t38"),
    Stored<&Main::m_bTengLongGift>("t39"),
    Stored<&Main::m_EquipOnEquip>("t50", "m6"),
    Key{"t51", nullptr, Unread, WriteTimeQuests},
    Unique<&Main::m_listQuestParam>("t53", "m20"),
    Key{"t54", nullptr, ReadDailyQuests, Write<&Main::m_listQuestDailyParam>},
    Unique<&Main::m_listProp>("t55", "m5"),
    Unique<&Main::m_listRecord>("t56", "m7"),
    Unique<&Main::m_listHandBook>("t57", "m30"),
    Unique<&Main::m_listAchvDone>("t58", "m41"),
    Unique<&Main::m_listFirstEnter>("t59", "m24"),
    Unique<&Main::m_listEventComplete>("t60", "m42"),
    Unique<&Main::m_listCollectReward>("t62"),
    Stored<&Main::m_fExpPercent>("t63"),
    Stored<&Main::m_bNewPlayerTag>("t64"),
    Date<&Main::m_strLastPlayAdDate, NeverUnlessDate>("t65"),
    Stored<&Main::m_iPlayedAdAmount>("t66"),
    Stored<&Main::m_iEvaluateState>("t67"),
    Date<&Main::m_strLastGuideEvaluateDate, NeverIfEmpty>("t68"),
    Stored<&Main::m_iPlayedEnergyAdAmount>("EnAdCnt"),
    Date<&Main::m_strChallengeResetDate, NeverIfEmpty>("t70", "m70"),
    Key{"t71", "m71", ReadChallenges, Write<&Main::m_listChallengeCtrl>},
    Mended<&Main::m_iSilverChestNum, PityIfZero>("t72"),
    Mended<&Main::m_iKingChestNum, PityIfZero>("t73"),
    Stored<&Main::m_GiftBuy_ExperienceGift>("t74"),
    Stored<&Main::m_iSpecialRepairsTime>("t75", "m75"),
    Stored<&Main::m_strExperiencePoppingDate>("t77"),
    Stored<&Main::m_CanOpenTenglGift>("t78"),
    Stored<&Main::m_bTengLongTwoGift>("t79"),
    Stored<&Main::m_listCouponData>("t80"),
    Mended<&Main::m_dateChristmasLastTime, TodayIfEmpty>("t81"),
    Property<&Main::ChristmasEnergy, &Main::SetChristmasEnergy>("t82"),
    Key{"t83", nullptr, ReadDailyCounters, WriteCounters<&Main::DicDaily>},
    Key{"t84", nullptr, Unread, WriteInnerVersion},
    Stored<&Main::m_bFirstInGame>("t86"),
    Stored<&Main::m_listFWRewardHistory>("t87"),
    Stored<&Main::m_LastSavedFortuneWheelFreeTurnDate>("t88"),
    Stored<&Main::m_zqwsave>("t89"),
    Stored<&Main::m_bdailyVitRewardMor>("t90"),
    Stored<&Main::m_bdailyVitRewardEve>("t91"),
    Mended<&Main::m_dateDailyVitRewardTime, TodayIfEmpty>("t92"),
    Mended<&Main::m_dateDailyLoginBgTime, TodayIfEmpty>("t93"),
    Stored<&Main::m_nextDailyLoginBg>("t94"),
    Mended<&Main::m_endDateDailyLoginBgTime, TodayIfEmpty>("t95"),
    Stored<&Main::m_SignjewelpDay>("t96"),
    Stored<&Main::m_oddsGift_6>("t97"),
    Stored<&Main::m_oddsGift_int>("t98"),
    Stored<&Main::m_oddsGift_time>("t99"),
    Stored<&Main::m_oddsGift_Buy>("t100"),
    Stored<&Main::m_iSignKeeypDay7>("t101"),
    Stored<&Main::m_LoginDay>("t102"),
    Stored<&Main::m_BoardVersion>("t103"),
    Stored<&Main::m_PrayCount>("t104"),
    Stored<&Main::m_LastSaveChestRefreshDate>("t105"),
    XinChun<&Main::m_XinChun, 0>("t106"),
    XinChun<&Main::m_XinChun, 1>("t107"),
    XinChun<&Main::m_XinChun, 2>("t108"),
    XinChun<&Main::m_XinChun, 3>("t109"),
    XinChun<&Main::m_XinChun, 4>("t110"),
    XinChun<&Main::m_XinChun, 5>("t111"),
    XinChun<&Main::m_XinChun, 6>("t112"),
    XinChun<&Main::m_XinChunReward, 0>("t113"),
    XinChun<&Main::m_XinChunReward, 1>("t114"),
    XinChun<&Main::m_XinChunReward, 2>("t115"),
    XinChun<&Main::m_XinChunReward, 3>("t116"),
    XinChun<&Main::m_XinChunReward, 4>("t117"),
    XinChun<&Main::m_XinChunReward, 5>("t118"),
    XinChun<&Main::m_XinChunReward, 6>("t119"),
    Stored<&Main::m_CountKnot>("t120"),
    Key{"t121", nullptr, ReadRedPackets, WriteCounters<&Main::DicRedPack>},
    Stored<&Main::m_CountFireWork>("t122"),
    Stored<&Main::m_listXinChunRewardHistory>("t123"),
    Stored<&Main::m_XinChunQuestCount>("t124"),
    Stored<&Main::m_ActivityCount>("t125"),
    Mended<&Main::m_dateXinChunRefreshTime, TodayIfEmpty>("t126"),
    Stored<&Main::m_iUnsettledGold>("t127"),
    Stored<&Main::m_iUnsettledJewel>("t128"),
    Stored<&Main::m_iUnsettledFreeUpgrades>("t129"),
    Key{"t130", nullptr, ReadTexts<&Main::m_listDeliveredOrders>, WriteTexts<&Main::m_listDeliveredOrders>},
    Stored<&Main::m_listDeliveredProducts>("t131"),
    Stored<&Main::m_strDeliveredThrough>("t132"),
    Stored<&Main::m_listGameEntryRewarded>("t145"),
    Key{"t150", nullptr, ReadFriendDays, WriteCounters<&Main::m_dicFriendEnergyDay>},
    Stored<&Main::m_strBindRewardPhone>("t155"),
    Stored<&Main::m_listGiftCodesSent>("t165"),
    Stored<&Main::m_lSaveVersion>("t171"),
    Stored<&Main::m_iPlayerId>("t172"),
};

}  // namespace

// The rows run from top to bottom and the setters raise their events on the way, so a listener can
// be called while later rows are still unread: the level is announced before the gold has been
// loaded. The level's row also comes before the energy's, so the cap is up to date by then.
void SaveData_UserInfo::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kKeys);
}

// The rows "t7", "t8" and "t9" all write the one shared key count, so the last of them, which
// decides on reading, gives back the same number.
void SaveData_UserInfo::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kKeys);
}

// Rows without an older key are skipped, so their members keep what the record held before, such
// as m_fPointCount1. Lists are appended to and not replaced: calling this twice on one record
// would put the older items in it twice. m_EquipOnEquip is read through its own
// CompatibleHistoryJson.
void SaveData_UserInfo::CompatibleHistoryJson(const JSONObject& json) {
    ReadOlderKeys(*this, json, kKeys);
}

}  // namespace nv
