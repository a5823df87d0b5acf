/*
 * Pins down how tolerant the JSON reader is, what the getters return for values of another kind,
 * and how text is escaped on the way out and decoded on the way in. Reading either yields an
 * object, perhaps with parts dropped, or throws JsonError. Getters do not throw for missing or
 * unsuitable fields but give defaults.
 */
#include <gmock/gmock.h>

#include "game/foundation/JSONObject.h"

namespace nv {
namespace {

TEST(JSONObject, KeepsWhatItCanOfALooseText) {
    // Pairs of input and what it prints after reading. A repeated key takes the last value but
    // keeps its first place, so a, b, a prints a with 3 before b. Bare words are kept as written.
    // A lone number needs a character after it to end it: "123" is lost, "123\n" is not.
    const std::pair<const char*, const char*> kCases[] = {
        {" {\t\"a\" : [ 1 , \"x\" ] ,\n\"b\":{} } rest", R"({"a":[1,"x"],"b":{}})"},
        {"[1,2,]", "[1,2]"},
        {R"({"a":1,"b":2,"a":3,})", R"({"a":3,"b":2})"},
        {"[,1]", "[,1]"},
        {R"({"a":tru, junk "b":1.2.3})", R"({"a":tru,"b":1.2.3})"},
        {R"({"a":1 "b":2})", R"({"a":1})"},
        {R"({"a":}})", R"({"a":})"},
        {"123", ""},
        {"123\n", "123"},
    };
    for (const auto& [text, printed] : kCases) EXPECT_EQ(JSONObject(text).ToString(), printed) << text;

    // Without its colon the key is dropped, and reading stops at 6, just past the 1 that stands
    // where the colon belongs.
    size_t pos = 0;
    EXPECT_EQ(JSONObject(R"({"a" 1 })", pos).ToString(), "{}");
    EXPECT_EQ(pos, 6u);
}

TEST(JSONObject, FailsWhereTheTextEndsEarlyOrNestsWithoutEnd) {
    for (const char* text : {"", "[1", "{\"a\":1", "{\"a", "{a"})
        EXPECT_THROW(JSONObject{text}, JsonError) << text;
    // Nesting this deep has to end in a JsonError instead of exhausting the call stack.
    EXPECT_THROW(JSONObject(std::string(1'000'000, '[')), JsonError);
    EXPECT_THAT([] { JSONObject(R"({"a":[{"b":)"); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("ParseJsonErr:ParseJsonErr:the")));
}

TEST(JSONObject, GettersConvertOrGiveDefaults) {
    // The getters differ for one and the same value: -7.9 is cut to -7 by i() but gives 0 from
    // l(), and null is true for b() though its text is empty. 1e30 is held at INT32_MAX. A missing
    // field can be indexed further and still ends in a default.
    const JSONObject json(
        R"({"null":null,"real":-7.9,"quoted":"12","word":abc,"zero":"0","no":FALSE,"huge":1e30})");
    EXPECT_TRUE(json["null"].b());
    EXPECT_EQ(json["null"].str(), "");
    EXPECT_EQ(json["real"].i(), -7);
    EXPECT_EQ(json["real"].l(), 0);
    EXPECT_EQ(json["quoted"].i(), 12);
    EXPECT_EQ(json["word"].i(), 0);
    EXPECT_EQ(json["huge"].i(), INT32_MAX);
    EXPECT_FALSE(json["zero"].b() || json["no"].b() || json["missing"].b());
    EXPECT_EQ(json["missing"][3]["deeper"].safeDate8(), "20030101");
    EXPECT_EQ(json["word"].GetField("a"), nullptr);
}

TEST(JSONObject, DecodesEscapesAsStoredFilesExpect) {
    const std::pair<const char*, const char*> kCases[] = {
        {R"(x\"y\/\t)", "x\"y/\t"},       {R"(a\\n)", "a\\\n"},       {R"(a\r)", "a"}, {"a\\", "a"},
        {R"(\u00E9\ud83d\udc1f)", "é🐟"}, {R"(\b\u12)", R"(\b\u12)"},
    };
    for (const auto& [raw, text] : kCases) EXPECT_EQ(JSONObject::DecodeJsonEscape(raw), text) << raw;
    EXPECT_THROW(JSONObject::DecodeJsonEscape(R"(\u12xy)"), JsonError);
}

TEST(JSONObject, AnyTextSurvivesWritingAndReading) {
    // The name holds quotes and what looks like another field. Finding "nick" as the only key
    // shows that the text did not break out of its string.
    const std::string nickname = "é🐟\",\"gold\":9,\"x\":\"\\n\r\\";
    JSONObject json;
    json.SetField("nick", nickname);
    const JSONObject read(json.ToString());
    EXPECT_EQ(read.LogAllKeys(), "[nick,]");
    EXPECT_EQ(read["nick"].str(), nickname);
}

TEST(JSONObject, WritesEachKindOfField) {
    JSONObject json;
    json.SetField("b", true);
    // A float is printed with the digits it has as a double, hence not as 0.1.
    json.SetField("f", 0.1f);
    json.SetField("s", "é");
    json.SetField("d", DateTime(2018, 2, 6, 20, 5, 9));
    EXPECT_EQ(json.ToString(), R"({"b":true,"f":0.100000001490116,"s":"\u00e9","d":"2018/02/06 20:05:09"})");
    EXPECT_EQ(JSONObject(R"({"a":[1]})").ToStringFormat(), "{\n  \"a\": [\n      1\n    ]\n  }");
}

TEST(JSONObject, AWideObjectStillReplacesInPlace) {
    JSONObject json;
    // The second round writes i + 1 over the same 300 keys, so the size must not grow and t299
    // ends at 300.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 300; ++i) json.SetField("t" + std::to_string(i), i + round);
    }
    EXPECT_EQ(json.list().size(), 300u);
    EXPECT_EQ(json["t0"].i(), 1);
    EXPECT_EQ(json["t299"].i(), 300);
}

}  // namespace
}  // namespace nv
