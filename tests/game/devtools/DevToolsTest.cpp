// The fishing simulation's reports, the test switches' settings file and the test fish choice.

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/devtools/CSVOperation.h"
#include "game/devtools/DevSwitch.h"
#include "game/devtools/TestFishForTopBar.h"
#include "game/devtools/TestFishingData.h"
#include "game/devtools/TestSwitch.h"
#include "game/foundation/tables/FishManager.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/player/trades/TradeRecords.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

using Rows = CSVOperation::Rows;

// Starts a game from the level7 save and goes fishing before the simulation tool is added. The
// members are destroyed in reverse order, so the reference to the tool is gone before the pilot
// that runs the game.
class DevTools : public testing::Test {
protected:
    DevTools() {
        pilot.Run("gofishing 2");
        tool = Node::Create("TestFishing")->AddComponent<TestFishingData>();
    }

    Rows Read(const std::string& name) { return CSVOperation::ReadCSV(TestFishingData::Folder() / name); }

    // Maps each file name to its content, for comparison before and after a run. Only the top
    // level of the save folder is listed, and an entry that cannot be read counts as empty text.
    std::map<std::string, std::string> SaveFiles() {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(UserInfo::RootPath()))
            files[entry.path().filename().string()] = Files::Read(entry.path()).value_or("");
        return files;
    }

    Pilot pilot{{.save = PreparedSave::Named("level7")}};
    Ref<TestFishingData> tool;
};

TEST_F(DevTools, ASimulationOfNoCastsWritesHeadersAndZeros) {
    tool->BeginTestFishing(0);
    // A detail file is named after the number of casts and the number of the run. Its columns are
    // stars, grade, fish id, length, gold, experience and score; the tests below rely on stars
    // being column 0 and gold column 4.
    EXPECT_EQ(Read("0--1.csv"), (Rows{{"星级", "评分", "鱼ID", "长度", "金币", "经验", "得分"}}));
    EXPECT_EQ(Read("0-评分表.csv").back(), (std::vector<std::string>(7, "0")));
    EXPECT_EQ(Read("0-星级.csv").back(), (std::vector<std::string>(8, "0")));
    // Read as raw text, because the bare line breaks are what is being checked.
    const std::optional<std::string> kinds = Files::Read(TestFishingData::Folder() / "0-种类.csv");
    EXPECT_EQ(kinds, "\n\n") << "an empty title row and an empty value row";
}

// Two runs of one tool: a detail file each, one header and a row a run in each summary, and the save as it
// was.
TEST_F(DevTools, EachRunWritesItsOwnDetailAndARowOfEachSummaryAndSavesNothing) {
    const auto saved = SaveFiles();
    const int gold = UserInfo::UserData().Gold();
    const TestFishingData::Report first = tool->BeginTestFishing(100);
    tool->BeginTestFishing(100);
    // Compared after both runs: the gold that the reports count must reach neither the files nor
    // the player in memory.
    EXPECT_EQ(SaveFiles(), saved);
    EXPECT_EQ(UserInfo::UserData().Gold(), gold);

    const Rows detail = Read("100--1.csv");
    // One header and a row for each of the 100 casts.
    ASSERT_EQ(detail.size(), 101);
    EXPECT_TRUE(std::filesystem::exists(TestFishingData::Folder() / "100--2.csv"));
    int64_t gold100 = 0;
    for (size_t row = 1; row < detail.size(); ++row) {
        gold100 += std::stoll(detail[row][4]);
        // Starts at the second cast, since the row before the first is the header and its text
        // would make stoi throw.
        if (row > 1) EXPECT_LE(std::stoi(detail[row - 1][0]), std::stoi(detail[row][0])) << "sorted by stars";
    }
    EXPECT_EQ(gold100, first.gold);
    for (const char* summary : {"100-评分表.csv", "100-星级.csv", "100-种类.csv"}) {
        // A header and one row for each of the two runs; a second header would make it four.
        EXPECT_EQ(Read(summary).size(), 3) << summary;
    }
    const Rows stars = Read("100-星级.csv");
    // Row 1 is the first run, and its column 5 holds the run's total gold.
    EXPECT_EQ(stars[1][5], std::to_string(first.gold));
    int counted = 0;
    const Rows kinds = Read("100-种类.csv");
    // Each column counts one kind of fish, so the counts of the first run must add up to its
    // casts.
    for (const std::string& count : kinds[1]) counted += std::stoi(count);
    EXPECT_EQ(counted, 100);
    EXPECT_THAT(Read("100-种类.csv")[0][0], testing::HasSubstr("(星级:"));
}

// A fish whose row gives it stars that no counter holds is left out of every report, with a warning, and the
// run goes on.
TEST_F(DevTools, ARollThatNoCounterHoldsIsSkippedWithAWarning) {
    const std::string odd = FishManager::Instance().GetFishList().back();
    FishData& row = **GameData::m_dicFish.Find(odd);
    // The fish table is shared by the whole process, so the old star count is kept here and put
    // back below.
    const int stars = std::exchange(row.m_iRareRate, 6);
    TestFishForTopBar::_strCurrFishId = odd;
    TestFishForTopBar::bEnhanceTestFishId = true;
    // The chosen fish is rolled only while the id, the flag and this switch are all set, which
    // makes each of the three casts roll the altered fish.
    DevSwitch::Set("betafish", true);
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    const TestFishingData::Report report = tool->BeginTestFishing(3);
    // The listener writes to a local vector, so it must be removed before the test ends.
    Log::RemoveListener(listener);
    DevSwitch::Set("betafish", false);
    TestFishForTopBar::bEnhanceTestFishId = false;
    row.m_iRareRate = stars;

    EXPECT_EQ(report.skipped, 3);
    EXPECT_EQ(report.gold, 0);
    EXPECT_EQ(Read("3--1.csv").size(), 1) << "the header alone";
    EXPECT_EQ(Read("3-星级.csv").back(), (std::vector<std::string>(8, "0")));
    // One warning for each skipped cast, not one for the run.
    ASSERT_EQ(warnings.size(), 3);
    EXPECT_THAT(warnings[0], testing::HasSubstr(odd + " has 6 stars"));
}

TEST_F(DevTools, ASummaryThatHoldsItsHeaderAlreadyGetsNoSecond) {
    // No run has been made yet, so the folder may not exist and must be there before the file is
    // written.
    std::filesystem::create_directories(TestFishingData::Folder());
    CSVOperation::WriteCSV(TestFishingData::Folder() / "5-评分表.csv",
                           {{"D", "C", "B", "A", "S", "SS", "SSS"}});
    tool->BeginTestFishing(5);
    const Rows grades = Read("5-评分表.csv");
    // The header put there beforehand and the row of this run.
    ASSERT_EQ(grades.size(), 2);
    EXPECT_EQ(grades[0][0], "D");
}

TEST_F(DevTools, TheSettingsFileSetsAFlagOnlyWithOne) {
    // The flags are bTestOn, bTestFishing and whether the simulation component is added. In the
    // second case 2 leaves bTestOn off, as 0 would.
    const struct {
        const char* text;
        bool on, fishing, tool;
    } cases[] = {
        {nullptr, false, true, true},  // no file: the defaults, and the simulation comes along
        {R"({"bTestOn": 2, "bTestFishing": 0})", false, false, false},
        {R"({"bTestOn": 1, "bTestFishing": 1, "Cast": [{"fFactor": 0.5}]})", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        // Both flags are static and keep what the previous case set, so each case starts from the
        // defaults.
        TestSwitch::bTestOn = false;
        TestSwitch::bTestFishing = true;
        std::filesystem::remove(TestSwitch::SettingsFile());
        if (c.text) {
            std::filesystem::create_directories(TestSwitch::SettingsFile().parent_path());
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the component below reads it.
            std::ofstream(TestSwitch::SettingsFile()) << c.text;
        }
        const Ref<TestSwitch> settings = Node::Create("Settings")->AddComponent<TestSwitch>();
        EXPECT_EQ(TestSwitch::bTestOn, c.on);
        EXPECT_EQ(TestSwitch::bTestFishing, c.fishing);
        // In all three cases the simulation sits on the settings node exactly when bTestFishing is
        // on.
        EXPECT_EQ(static_cast<bool>(settings->GetNode().GetComponent<TestFishingData>()), c.tool);
        settings->UpdateFishID();
        EXPECT_EQ(settings->GetFishID(), FishManager::Instance().GetFishList().front());
    }
}

TEST_F(DevTools, TheListOfTestModelsKeepsABlankPartAndDropsAnEmptyOne) {
    const Ref<TryFishOnBeta> models = Node::Create("Models")->AddComponent<TryFishOnBeta>();
    models->SetFishText("Fish_01_01_01, ,Fish_01_01_02");
    // The part with a single space is trimmed to an empty text and keeps its place, unlike the
    // part between two adjoining commas.
    EXPECT_EQ(models->_listFishAlready, (std::vector<std::string>{"Fish_01_01_01", "", "Fish_01_01_02"}));
    models->SetFishText("Fish_01_01_01,,Fish_01_01_02");
    EXPECT_EQ(models->_listFishAlready.size(), 2);
    EXPECT_TRUE(TryFishOnBeta::IsAreadyFish("Fish_01_01_02"));
}

// The shipped game ignores the test panel's choice; the beta switch lets the next fish be chosen.
TEST_F(DevTools, TheChosenFishIsRolledOnlyWithTheBetaSwitch) {
    const std::string chosen = FishManager::Instance().GetFishList().back();
    TestFishForTopBar::_strCurrFishId = chosen;
    TestFishForTopBar::bEnhanceTestFishId = true;
    const auto roll = [] {
        std::string id;
        // The id is returned right after the request, so this works only because the answer
        // arrives before RequestFish returns.
        MsgManager::RequestFish([&](std::shared_ptr<ResData_TryFish> fish) { id = fish->m_strFishID; });
        return id;
    };
    int hits = 0;
    for (int i = 0; i < 20; ++i) hits += roll() == chosen;
    // Without the switch the roll is random and may hit the chosen fish at times, so the test asks
    // for fewer than 20 hits rather than none.
    EXPECT_LT(hits, 20);
    DevSwitch::Set("betafish", true);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(roll(), chosen);
    DevSwitch::Set("betafish", false);
    TestFishForTopBar::bEnhanceTestFishId = false;
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// What a designer runs after editing the fish tables: ten thousand casts at the ninth place of a late save.
TEST(Simulation, TenThousandCastsAtTheNinthPlaceWriteTheirReportsAndLeaveTheSaveAsItWas) {
    Pilot pilot({.save = PreparedSave::Named("late")});
    pilot.Run("gofishing 9");
    const auto files = [] {
        std::map<std::string, std::string> read;
        for (const auto& entry : std::filesystem::directory_iterator(UserInfo::RootPath()))
            read[entry.path().filename().string()] = Files::Read(entry.path()).value_or("");
        return read;
    };
    // Taken after going to the fishing place, so that only what the simulation writes could make a
    // difference.
    const auto before = files();
    std::ostringstream out;
    pilot.Run("simulate 10000", out);
    EXPECT_THAT(out.str(), testing::HasSubstr("simulated 10000 casts"));
    EXPECT_EQ(files(), before);
    EXPECT_EQ(CSVOperation::ReadCSV(TestFishingData::Folder() / "10000--1.csv").size(), 10001);
    const CSVOperation::Rows stars = CSVOperation::ReadCSV(TestFishingData::Folder() / "10000-星级.csv");
    // The header and the row of a single run.
    ASSERT_EQ(stars.size(), 2);
    EXPECT_GT(std::stoll(stars[1][5]), 0);
}

}  // namespace
}  // namespace nv
