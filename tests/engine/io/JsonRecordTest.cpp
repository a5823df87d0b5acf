/*
 * Turns records into JSON text and back through the field lists that the macros declare, including
 * a record with a base, optional fields and a map. Reading goes by name, gives no value for blank
 * or null text and throws JsonRecordError for what does not fit.
 */
#include <gmock/gmock.h>

#include "engine/core/OrderedMap.h"
#include "engine/io/JsonRecord.h"

namespace nv {
namespace {

enum class Kind { Gold = 1, Jewel = 2 };

struct Reward {
    Kind kind = Kind::Gold;
    float share = 0.1f;
    JSON_FIELDS(kind, share)
};

struct Reply {
    int State = 7;
    JSON_FIELDS(State)
};

struct Gift : Reply {
    int64_t UID = 0;
    std::string Title = "gift";
    std::optional<std::string> Nick;
    std::optional<std::vector<Reward>> Rewards;
    OrderedMap<std::string, std::string> Dic;
    // Members left out of this list, such as reads, are neither written nor read.
    JSON_FIELDS_AND_BASE(Reply, UID, Title, Nick, Rewards, Dic)

    int reads = 0;
    // Called after a read; the counter shows that it runs once, although the base has fields too.
    void OnRead() { ++reads; }
};

TEST(JsonRecord, WritesOwnFieldsFirstAndNullForWhatIsAbsent) {
    Gift gift;
    gift.Rewards = {Reward{}};
    // "z" comes before "a" to show that insertion order is kept.
    gift.Dic = {{"z", "鱼"}, {"a", ""}};
    const std::string text = R"({"UID":0,"Title":"gift","Nick":null,"Rewards":[{"kind":1,"share":0.1}],)"
                             R"("Dic":{"z":"鱼","a":""},"State":7})";
    EXPECT_EQ(ToJsonText(gift), text);
    EXPECT_EQ(ToJsonText(FromJsonText<Gift>(text)), text);
}

TEST(JsonRecord, ReadsByNameAndKeepsDefaults) {
    const Gift gift =
        FromJsonText<Gift>(R"({"Other":[1],"Nick":"","UID":"9007199254740993","Title":null})").value();
    // This is 2^53 + 1, which a double cannot hold, so the digits must reach the integer directly.
    // A null Title becomes empty, while the absent State keeps its 7.
    EXPECT_EQ(gift.UID, 9007199254740993);
    EXPECT_EQ(gift.Nick, "");
    EXPECT_EQ(gift.Title, "");
    EXPECT_FALSE(gift.Rewards);
    EXPECT_EQ(gift.State, 7);
    EXPECT_EQ(gift.reads, 1);
    EXPECT_FALSE(FromJsonText<Gift>(" "));
    EXPECT_FALSE(FromJsonText<Gift>("null"));
}

TEST(JsonRecord, RefusesWhatDoesNotFit) {
    // Messages lead with the path to the field. 4294967296 is 2^32, too large for an int.
    const std::pair<std::string, std::string> kCases[] = {
        {R"({"Rewards":[{"kind":"x"}]})", "Rewards: kind: expected a whole number"},
        {R"({"State":4294967296})", "State: expected a smaller number"},
        {R"({"Nick":{}})", "Nick: expected a text"},
        {"[]", "expected an object"},
        {"{\"UID\":", "parse error"},
        {std::string(100'000, '['), "nests too deeply"},
    };
    for (const auto& [text, message] : kCases) {
        EXPECT_THAT([&] { FromJsonText<Gift>(text); },
                    testing::ThrowsMessage<JsonRecordError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace nv
