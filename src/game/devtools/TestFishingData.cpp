/*
 * Rolls the live fish a set number of times and turns the results into CSV files. A button made in
 * OnStart, or a direct call, enters BeginTestFishing, which first gathers the rolls, then counts
 * them by stars, grade and fish, and then writes. The detail file gets a fresh number each run,
 * while three WriteFile objects append one row each to summaries that last between runs. OnCreate
 * must have set the folder before a run, and each WriteFile needs Init before AddFileLine.
 */
#include "game/devtools/TestFishingData.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/devtools/CSVOperation.h"
#include "game/devtools/DevGui.h"
#include "game/devtools/TestSwitch.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/trades/MsgManager.h"
#include "game/player/trades/TradeRecords.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

// Star and grade values run from 1 to these limits, and a counter sits at value - 1.
constexpr int kStars = 5;
constexpr int kGrades = 7;

// A fish missing from the tables gives 0 stars, which BeginTestFishing treats as out of range and
// skips.
int StarsOf(const std::string& fishId) {
    const FishData* fish = GameData::GetFish(fishId);
    return fish ? fish->m_iRareRate : 0;
}

std::string Text(auto number) {
    return fmt::format("{}", number);
}

}  // namespace

NV_COMPONENT(TestFishingData);

void TestFishingData::Describe(Fields& fields) {
    fields("m_nTime", m_nTime);
}

void TestFishingData::OnCreate() {
    s_instance = this;
    m_strFoldPath = Folder();
}

void TestFishingData::OnStart() {
    // A report that cannot be written throws out of BeginTestFishing; the catch here turns that
    // into a warning, so the exception does not leave the button's handler.
    m_button = DevGui::Button("Begin", {100, 100, 100, 100}, Bind(this, [this] {
                                  try {
                                      BeginTestFishing(m_nTime);
                                  } catch (const std::exception& error) {
                                      Log::Warning("the simulation's reports: {}", error.what());
                                  }
                              }));
}

void TestFishingData::OnDestroy() {
    if (m_button) m_button->Destroy();
}

std::filesystem::path TestFishingData::Folder() {
    return Files::DataDirectory() / "TempFiles" / "TestFiles" / "FishingData";
}

// Joins name and number with two dashes: "100" and 2 give "100--2.csv".
std::filesystem::path TestFishingData::GetFileName(const std::filesystem::path& strFolder,
                                                   const std::string& strFileName, int nCurNumber) {
    return strFolder / (strFileName + "--" + std::to_string(nCurNumber) + ".csv");
}

// Finds the first free number, counting up from 1. With files 1 and 2 present it returns 3; with 1
// and 3 present it returns 2, so a gap is filled first.
int TestFishingData::GetFileExistNumber(const std::filesystem::path& strFolder,
                                        const std::string& strFileName) {
    int k = 1;
    while (std::filesystem::exists(GetFileName(strFolder, strFileName, k))) ++k;
    return k;
}

// Gives an empty string while there is no TestSwitch.
std::string TestFishingData::GetFishID() {
    const auto settings = TestSwitch::Instance();
    return settings ? settings->GetFishID() : std::string();
}

void TestFishingData::WriteFile::Init(const std::filesystem::path& strPath,
                                      const std::vector<std::string>& strNameArr) {
    // Only the first call on an object has an effect; a later one changes neither path nor header.
    if (std::exchange(m_bInit, true)) return;
    m_strPath = strPath;
    // The header is looked for in every row, not just the first, and must match cell for cell. A
    // file that holds other headers gets this one appended below its rows, and the rows added next
    // belong to it.
    for (const std::vector<std::string>& row : CSVOperation::ReadCSV(strPath)) {
        if (row == strNameArr) return Log::Info("return Init");
    }
    CSVOperation::AddCSV(strPath, {strNameArr});
}

void TestFishingData::WriteFile::AddFileLine(const std::vector<int64_t>& nGradeArr) {
    std::vector<std::string> row;
    for (const int64_t number : nGradeArr) row.push_back(Text(number));
    CSVOperation::AddCSV(m_strPath, {row});
}

// Rolls, filters, then writes the detail file and the three summaries in that order. With nTime at
// 0 nothing is rolled, and the detail file holds its header alone.
TestFishingData::Report TestFishingData::BeginTestFishing(int nTime) {
    std::vector<std::shared_ptr<ResData_TryFish>> results;
    for (int i = 0; i < nTime; ++i) {
        // The callback fills a local vector by reference, and the vector is read right after the
        // loop, so RequestFish has to answer before it returns.
        MsgManager::RequestFish(
            [&](std::shared_ptr<ResData_TryFish> fish) { results.push_back(std::move(fish)); });
    }

    Report report;
    std::array<int64_t, kStars> stars{};
    std::array<int64_t, kGrades> grades{};
    std::map<std::string, int64_t> perFish;
    CSVOperation::Rows rows;
    for (const auto& fish : results) {
        const int star = StarsOf(fish->m_strFishID);
        // The check keeps the array indexes below in range. A skipped roll has no detail row and
        // adds nothing to the counts or reward totals.
        if (star < 1 || star > kStars || fish->m_iFishGrade < 1 || fish->m_iFishGrade > kGrades) {
            Log::Warning("simulation: {} has {} stars and grade {}, which no counter holds",
                         fish->m_strFishID, star, fish->m_iFishGrade);
            ++report.skipped;
            continue;
        }
        // The detail file shows the grade from 0, so grade 7 is written as 6.
        rows.push_back({Text(star), Text(fish->m_iFishGrade - 1), fish->m_strFishID,
                        Text(fish->m_fFishLength), Text(fish->m_iRewardGold), Text(fish->m_iRewardExp),
                        Text(fish->m_iRewardScore)});
        ++stars[star - 1];
        ++grades[fish->m_iFishGrade - 1];
        ++perFish[fish->m_strFishID];
        report.gold += fish->m_iRewardGold;
        report.exp += fish->m_iRewardExp;
        report.score += fish->m_iRewardScore;
    }
    // Orders by stars, then grade, then fish id, reading the numbers back from the cells.
    std::ranges::sort(rows, [](const auto& a, const auto& b) {
        const auto key = [](const std::vector<std::string>& row) {
            return std::tuple(std::stoi(row[0]), std::stoi(row[1]), row[2]);
        };
        return key(a) < key(b);
    });
    // The header goes in after the sort, because std::stoi would throw on its words.
    rows.insert(rows.begin(), {"星级", "评分", "鱼ID", "长度", "金币", "经验", "得分"});

    std::filesystem::create_directories(m_strFoldPath);
    const std::string count = Text(nTime);
    report.detail = GetFileName(m_strFoldPath, count, GetFileExistNumber(m_strFoldPath, count));
    std::filesystem::remove(report.detail);
    CSVOperation::WriteCSV(report.detail, rows);

    // The captions follow the counters' order: grade 1 counts under D and grade 7 under SSS.
    m_objGrade.Init(m_strFoldPath / (count + "-评分表.csv"), {"D", "C", "B", "A", "S", "SS", "SSS"});
    m_objGrade.AddFileLine({grades.begin(), grades.end()});

    // The totals are written whole: ten thousand casts of a late place pass what 32 bits hold.
    m_objRare.Init(m_strFoldPath / (count + "-星级.csv"),
                   {"星级1", "星级2", "星级3", "星级4", "星级5", "获得金币", "获得经验", "获得分数"});
    // Five star counts come first, then gold, exp and score, matching the eight captions above.
    std::vector<int64_t> starRow(stars.begin(), stars.end());
    starRow.insert(starRow.end(), {report.gold, report.exp, report.score});
    m_objRare.AddFileLine(starRow);

    // A fish whose rolls were all skipped has no entry in perFish and so gets no column.
    std::vector<std::shared_ptr<ResData_TryFish>> sorted;
    std::ranges::copy_if(results, std::back_inserter(sorted),
                         [&](const auto& fish) { return perFish.contains(fish->m_strFishID); });
    std::ranges::sort(sorted, [](const auto& a, const auto& b) {
        return std::tuple(StarsOf(a->m_strFishID), a->m_strFishID, a->m_iFishGrade) <
               std::tuple(StarsOf(b->m_strFishID), b->m_strFishID, b->m_iFishGrade);
    });
    std::vector<std::string> titles;
    std::vector<int64_t> counts;
    std::string last;
    // The sort puts rolls of one fish side by side with the lowest grade first, so comparing with
    // the last id takes each fish once. Rolled with grades 4, 2 and 3, a fish gets one title
    // showing grade 2, and its count covers its counted rolls of every grade.
    for (const auto& fish : sorted) {
        if (fish->m_strFishID == last) continue;
        last = fish->m_strFishID;
        titles.push_back(LocalizationFish::Get(last) + "(星级:" + Text(StarsOf(last)) + ";" +
                         "评分:" + Text(fish->m_iFishGrade));
        counts.push_back(perFish[last]);
    }
    m_objFish.Init(m_strFoldPath / (count + "-种类.csv"), titles);
    m_objFish.AddFileLine(counts);
    return report;
}

}  // namespace nv
