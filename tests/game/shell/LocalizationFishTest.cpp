/*
 * Runs the text lookup over a small sample table and checks the strings that come out. LoadSample
 * picks a language, loads the shipped texts and then lays its own rows over them, so a test must
 * call it before it expects a translation. Get then finds the row for its key, takes the current
 * language's column and fills the markers. The unit, date and list tests cover the formatting that
 * sits beside that lookup.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "game/shell/LoadedTexts.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/resources/LocalizationFormatList.h"
#include "support/ExpectedErrors.h"

namespace nv {
namespace {

using enum Language;
using testing::ElementsAre;
using testing::HasSubstr;

// The sample has to load after the shipped texts, because a later row replaces an earlier one with
// the same t1. The doubled _Gold row relies on this too: "旧" and "old" must not come out.
void LoadSample(Language language) {
    LoadShippedTexts(language);
    LocalizationFish::LoadFont(R"({"StringData":[
        {"t1":"_Gold","t2":"旧","t3":"old"},
        {"t1":"_Gold","t2":"{0:n0}金币","t3":"{0:n0} gold"},
        {"t1":"_Nested","t3":"{_Gold} for {1}"}]})");
}

TEST(LocalizationFish, ReadsTheLanguagesColumnOfTheLastRow) {
    // No texts have been loaded by this test yet, so Get hands back its input with even {0}
    // unfilled.
    EXPECT_EQ(LocalizationFish::Get("_Gold {0}", 1), "_Gold {0}");
    // The format n0 groups thousands, so 1234567 becomes 1,234,567. The sample rows have no
    // Indonesian column, and that gives an empty string, not the key or another language's text.
    const std::pair<Language, const char*> kCases[] = {{Lan_Chinese, "1,234,567金币"},
                                                       {Lan_ChineseTrandition, "1,234,567金币"},
                                                       {Lan_English, "1,234,567 gold"},
                                                       {Lan_Indonesia, ""}};
    for (const auto& [language, text] : kCases) {
        LoadSample(language);
        EXPECT_EQ(LocalizationFish::Get("_Gold", 1234567), text);
    }
}

TEST(LocalizationFish, LeavesWhatItCannotFillAsWritten) {
    LoadSample(Lan_English);
    // {_Gold} is replaced by that key's text, but the {0:n0} it brings in is not filled in turn.
    EXPECT_EQ(LocalizationFish::Get("_Nested", 1, "you"), "{0:n0} gold for you");
    // Markers stay as written when the argument is missing, the format is unknown, the key is
    // absent or the braces are empty. An unclosed brace instead cuts the text off where it opens.
    EXPECT_EQ(LocalizationFish::Get("{0} {1} {0:q} {_None} {}", 5), "5 {1} {0:q} {_None} {}");
    EXPECT_EQ(LocalizationFish::Get("cut {0", 5), "cut ");
}

TEST(LocalizationFish, ReportsAMissingKeyButNotALiteral) {
    LoadSample(Lan_English);
    // An underscore alone does not make a key: cool_guy and Sam_99 come back without an error.
    for (const char* literal : {"", "_", "提示", "12/20", "cool_guy", "Sam_99"}) {
        EXPECT_EQ(LocalizationFish::Get(literal), literal);
    }
    ExpectedErrors errors;
    for (const char* key : {"_Absent", "Map_0009_01_Name"}) {
        EXPECT_EQ(LocalizationFish::Get(key), key);
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(key)));
    }
}

TEST(LocalizationFish, TranslatesLabelsThatWereThereBeforeIt) {
    // The label gets its key while no language is loaded, so loading has to go back and translate
    // labels that already exist.
    const Ref<Label> label = Node::Create("label")->AddComponent<Label>();
    label->SetKey("_Gold");
    LoadSample(Lan_Chinese);
    EXPECT_THAT(label->Text(), HasSubstr("金币"));

    ExpectedErrors errors;
    label->SetKey("Absent");
    EXPECT_EQ(label->Text(), "Absent");
    EXPECT_EQ(errors.Take().size(), 1u);
}

TEST(LocalizationFish, ConvertsToEachLanguagesUnits) {
    // 1.5 kg times about 2.205 is 3.31 pounds, and 1000 m times about 3.281 is 3,281 feet.
    // Indonesian mixes the systems: kilograms for weight, feet for distance.
    const std::tuple<Language, const char*, const char*> kCases[] = {{Lan_Chinese, "1.50 千克", "1,000米"},
                                                                     {Lan_English, "3.31 pd", "3,281ft"},
                                                                     {Lan_Indonesia, "1.50 kg", "3,281ft"}};
    for (const auto& [language, weight, distance] : kCases) {
        LoadSample(language);
        EXPECT_EQ(LocalizationFish::GetFishWeight(1.5f, true), weight);
        EXPECT_EQ(LocalizationFish::GetLengthOfLineDistanceInt(1000), distance);
    }
    // The loop leaves Indonesian selected, so 10 m reads as 32.8 feet; false leaves the unit off.
    EXPECT_EQ(LocalizationFish::GetLengthOfLineDistance(10, false), "32.8");
    EXPECT_EQ(LocalizationFish::GetLengthOfFish(0.325f, true), "32.50 cm");
    EXPECT_EQ(LocalizationFish::GetShortDate("20180216"), "2018/02/16");
    EXPECT_EQ(LocalizationFish::GetShortDate("2018-02-16 20:05"), "2018/02/16");
    EXPECT_EQ(LocalizationFish::GetShortDate(""), "");
}

TEST(LocalizationFormatList, FallsBackOnTheItemsBeforeTheFirstMarker) {
    LocalizationFormatList list;
    // The bar before @zh adds no empty item to the default list, while the one at the end does add
    // one to zh.
    list.Parsing("a|b|@zh|c|");
    EXPECT_THAT(*list.Get("zh"), ElementsAre("c", ""));
    EXPECT_THAT(*list.Get("en"), ElementsAre("a", "b"));
    // Parsing again drops the earlier default items. With nothing before the marker, Get still
    // returns a list that can be dereferenced.
    list.Parsing("@zh|c");
    EXPECT_TRUE(list.Get("en")->empty());
}

}  // namespace
}  // namespace nv
