/*
 * Pins down the stored form of a player's progress at two levels: the text that DataProtect wraps
 * round a JSON string, and the keys that SaveData_UserInfo and SettingData read and write. The
 * record tests fill a record from literal JSON or through its setters, then look at its members,
 * its events or the JSON written back. Several expectations describe repairs made while reading,
 * so a record read from JSON need not write the same JSON again.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/io/Digest.h"
#include "game/player/AOA.h"
#include "game/player/DataProtect.h"
#include "game/player/RecordKeys.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/support/TestPlayer.h"

namespace nv {
namespace {

using testing::ElementsAre;

TEST(DataProtect, WritesDigestDigitsAndBase64AndRefusesAnyChange) {
    const std::string plain = R"({"t7":"钓鱼"})";
    const std::string stored = DataProtect::EncryptTextStr(plain);
    // The 32 hex digits of the plain text's MD5 and two more digits make up the first 34
    // characters. The 15 bytes of UTF-8 text then give 20 characters of Base64, with no padding.
    EXPECT_EQ(stored.substr(0, 34), Md5Hex(plain) + "37");
    EXPECT_EQ(stored.substr(34), "bKpJvU0tlj/UtQPLi2nC") << "existing saves would no longer load";
    EXPECT_EQ(DataProtect::DecryptTextStr(stored), plain);
    EXPECT_EQ(DataProtect::DecryptTextStr(DataProtect::EncryptTextStr("")), "");

    for (size_t i = 0; i < stored.size(); ++i) {
        std::string changed = stored;
        // A position that already holds '1' gets 'k' instead, so the text really differs at every
        // index.
        changed[i] = changed[i] == '1' ? 'k' : '1';
        EXPECT_FALSE(DataProtect::DecryptTextStr(changed)) << "changed at " << i;
        EXPECT_FALSE(DataProtect::DecryptTextStr(stored.substr(0, i))) << "cut at " << i;
    }
}

TEST(DataProtect, PlainJsonIsWrittenWhenSwitchedOffAndAlwaysRead) {
    // An opening brace alone marks text as plain: it comes back as it is, valid JSON or not. A
    // space before the brace is enough to have it refused.
    EXPECT_EQ(DataProtect::DecryptTextStr("{anything"), "{anything");
    EXPECT_FALSE(DataProtect::DecryptTextStr(" {}"));
    Node::Create("Switch")->AddComponent<AOA>()->bDataProtect = false;
    EXPECT_EQ(DataProtect::EncryptTextStr("{}"), "{}");
}

TEST(MainRecord, WritesItsKeysInOrder) {
    std::vector<std::string> expected;
    for (int number = 1; number <= 130; ++number) {
        if (number == 13) expected.push_back("tsign");
        if (number == 69) expected.push_back("EnAdCnt");
        // Numbers the record does not write. 69 is among them, so EnAdCnt stands in its place
        // between t68 and t70, while tsign is an extra key ahead of t13. The loop yields 114
        // numbered keys and these two, and the eight below bring the total to 124.
        const bool gap = (number >= 40 && number <= 49) || std::set{11, 52, 61, 69, 76, 85}.contains(number);
        if (!gap) expected.push_back("t" + std::to_string(number));
    }
    expected.push_back("t131");  // the products of the orders delivered
    expected.push_back("t132");  // the order up to which the server's list of them is held
    expected.push_back("t145");  // the competition's prizes paid
    expected.push_back("t150");  // the friends' energy days
    expected.push_back("t155");  // the binding's reward
    expected.push_back("t165");  // the gift codes sent and not yet settled
    expected.push_back("t171");  // the save version it was written under
    expected.push_back("t172");  // the player's server id
    EXPECT_EQ(RecordToJson(SaveData_UserInfo()).keys(), expected);
}

TEST(MainRecord, EveryScalarKeyHasAMemberOfItsOwn) {
    TestPlayer player;
    const JSONObject blank = RecordToJson(SaveData_UserInfo());
    const auto rewritten = [](const JSONObject& json) {
        SaveData_UserInfo record;
        record.DataSetFromJson(json);
        return RecordToJson(record);
    };
    // Reading fills in and repairs values, so the baseline is the blank record after one reading,
    // not the blank JSON itself.
    const JSONObject before = rewritten(blank);
    for (const std::string& key : blank.keys()) {
        const JSONObject& value = blank[key];
        const bool isText = value.type() == JSONObject::Type::STRING;
        if (!isText && value.type() != JSONObject::Type::VALUE) continue;
        if (std::set<std::string>{"t7", "t8", "t9", "t84"}.contains(key)) continue;

        JSONObject changed = blank;
        if (isText) {
            changed.SetField(key, std::string_view("2020-02-02"));
        } else if (value.str() == "true" || value.str() == "false") {
            changed.SetField(key, !value.b());
        } else {
            changed.SetField(key, 7);
        }
        // Just the one key may differ from the baseline. Two keys sharing a member, or a key that
        // is written but not read, would make the texts unequal.
        JSONObject expected = before;
        expected.SetField(key, changed[key]);
        EXPECT_EQ(rewritten(changed).ToString(), expected.ToString()) << key;
    }
}

TEST(MainRecord, ReadingRepairsWhatIsMissingOrRepeated) {
    TestPlayer player;
    SaveData_UserInfo record;
    record.DataSetFromJson(JSONObject(R"({"t5":-3,"t7":5,"t8":5,"t73":200,"t65":"abc","t57":{"t1":"x"},
        "t55":[{"t1":"A","t4":1},{"t1":"A","t4":1},{"t1":"A","t4":2}],
        "t56":[{"t1":"Fish_01_01_1","t3":2},{"t1":"Fish_01_01_01","t3":9},{"t1":"abc"}],
        "t83":[{"t1":"Tag","t2":1},{"t1":"Tag","t2":2}],"t121":[{"t1":"d","t2":1},{"t1":"d","t2":2}]})"));
    EXPECT_EQ(record.Energy(), 0);
    EXPECT_EQ(record.BoxKey_Copper(), 0);
    EXPECT_EQ(record.m_iSilverChestNum, 121);
    EXPECT_EQ(record.m_iKingChestNum, 200);
    EXPECT_EQ(record.m_strLastPlayAdDate, "2003-01-01");
    EXPECT_EQ(record.m_dateLastTime, "2027/03/01");
    EXPECT_TRUE(record.m_listHandBook.empty());
    // Two of the three t55 entries have the same t4 and count once; the third shares their t1 but
    // has its own t4, so it stays.
    EXPECT_EQ(record.m_listProp.size(), 2);
    ASSERT_EQ(record.m_listRecord.size(), 2);
    // The id Fish_01_01_1 is read as Fish_01_01_01, which makes the next entry a repeat. The first
    // one wins, hence the weight 2 and not 9; "abc" is kept as the second record.
    EXPECT_EQ(record.m_listRecord.front().m_strFishID, "Fish_01_01_01");
    EXPECT_EQ(record.m_listRecord.front().m_fFishWeight, 2);
    // Repeated keys are settled differently in the two dictionaries: here the first value stays,
    // in DicRedPack the last one does.
    EXPECT_EQ(record.DicDaily.At("Tag"), 1);
    EXPECT_EQ(record.DicRedPack.At("d"), 2);
}

TEST(MainRecord, ReadsTheOlderKeys) {
    TestPlayer player;
    SaveData_UserInfo record;
    // The older JSON below has nothing for this member, so the value must survive the reading.
    record.m_LoginDay = 4;
    record.CompatibleHistoryJson(JSONObject(R"({"m1":9,"m11":30,"m29":1,"m38":6,"52":true,"m6":{"m5":12},
        "m5":[{"m1":"Rod_0002_01","m2":3.9,"m4":12}],"m7":[{"m1":"Fish_01_01_01","m2":20}],"m71":[{}]})"));
    EXPECT_EQ(record.Level(), 9);
    EXPECT_EQ(record.Energy(), 30);
    EXPECT_EQ(record.BoxKey_Copper(), 6);
    EXPECT_TRUE(record.m_GiftBuy_tyrantGift_6);
    EXPECT_EQ(record.m_EquipOnEquip.m_nRodUID, 12);
    // The fraction of 3.9 is cut off, not rounded.
    EXPECT_EQ(record.m_listProp.front().m_nCount, 3);
    EXPECT_GT(record.m_listRecord.front().m_fFishWeight, 0);
    // The list is filled up to its full length, though no list in the JSON has more than one
    // entry.
    EXPECT_EQ(record.m_listChallengeCtrl.size(), 24);
    EXPECT_EQ(record.m_LoginDay, 4);
}

TEST(MainRecord, SettersRaiseTheirEventsOnAChange) {
    SaveData_UserInfo record;
    std::vector<std::string> seen;
    record.OnGoldChange.Add([&](int gold) { seen.push_back(fmt::format("gold {}", gold)); });
    record.OnEnergyChange.Add([&](int energy) { seen.push_back(fmt::format("energy {}", energy)); });
    record.OnEnergyChristmasChange.Add(
        [&](int energy) { seen.push_back(fmt::format("festive {}", energy)); });
    // The handler reads the energy cap itself, so 93 shows that the cap for level 10 is in place
    // before the event is raised.
    record.OnLevelChange.Add([&] { seen.push_back(fmt::format("cap {}", UserInfo::DefaultEnergy)); });

    record.SetGold(-5);
    record.SetGold(-5);
    record.SetLevel(10);
    record.SetEnergy(-5);
    record.SetChristmasEnergy(2);
    // This switch decides which energy reports its changes. While it is off, the festive 2 passes
    // silently; once on, the ordinary 9 does, and the festive 3 is reported.
    TUI_WorldSphere::sm_bChristmasActivities = true;
    record.SetEnergy(9);
    record.SetChristmasEnergy(3);
    EXPECT_THAT(seen, ElementsAre("gold -5", "cap 93", "energy 0", "festive 3"));
}

TEST(SettingData, ReadingMendsTheAvatarAndTheName) {
    TestPlayer player;
    SettingData settings;
    settings.Read(JSONObject(R"({"t1":true,"t6":"F12"})"));
    EXPECT_EQ(settings.Avatar(), "009");
    EXPECT_FALSE(settings.Name().empty());

    JSONObject json;
    settings.Write(json);
    // There is no t5 among the keys, and all the others are written even though only t1 and t6
    // were read.
    EXPECT_THAT(json.keys(), ElementsAre("t1", "t2", "t3", "t4", "t6", "t7", "t8", "t9", "t10", "t11"));
}

}  // namespace
}  // namespace nv
