/*
 * Derives the handbook's state from the player's catch records, in two tables: an entry for each
 * fish in a book, and for each place code the number of fish that reach each grade.
 * InitHandBookDataInfo builds both, and UpdateHandBook raises the fish entries and recounts the
 * places. The progress queries read only these tables, so they show the state as of the last such
 * call.
 */
#include "game/handbook/HandBookInfo.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "game/devtools/DebugSwitch.h"
#include "game/fishing/InGameInfo.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

// Where the place code stands in "Fish_01_02_03" and in "FishBook01_02".
constexpr int kCodeInFishId = 5;
constexpr int kCodeInBookId = 8;
constexpr int kCodeLength = 5;

struct Caught {
    FishGrade grade = FishGrade::FishGrade_Null;
    bool rewardDone = false;
};

// The first record that matches, ignoring case, decides. A fish with no record, or whose grade is
// an error, comes back as FishGrade_Null with no reward taken.
Caught FindCatch(std::string_view fishId) {
    for (const FishingRecord& record : UserInfo::UserData().m_listRecord) {
        if (!EqualsIgnoreCase(record.m_strFishID, fishId)) continue;
        const FishGrade grade = GameData::GetFishGrade(&record);
        if (grade != FishGrade::FishGrade_Error) return {grade, record.m_bRewardDone};
        Log::Warning("FishId Error");
        break;
    }
    return {};
}

}  // namespace

bool HandBookInfo::IsInTheBook(std::string_view fishId) {
    return GameData::GetHandBook(fishId) != nullptr;
}

void HandBookInfo::InitHandBookDataInfo() {
    CountPlaces();
    // Emptied first, so that a fish which has left its book does not linger from an earlier call.
    m_dicHBParamInfo.Clear();
    for (const HandBookMainData* book : GameData::ListHandBook) {
        for (const HandBookSubData* fish : book->m_subDataList) {
            const auto [grade, rewardDone] = FindCatch(fish->m_strSubBookFishID);
            const bool caught = grade != FishGrade::FishGrade_Null;
            m_dicHBParamInfo.Set(fish->m_strSubBookFishID, {.m_strMainBookID = book->m_strHandBookID,
                                                            .m_eFishGrade = grade,
                                                            .m_bHBComplete = caught,
                                                            .m_bRewardComplete = rewardDone,
                                                            .m_nFishCount = caught ? 1 : 0});
        }
    }
}

void HandBookInfo::UpdateHandBook() {
    // Outside the normal mode both tables stay as they are, place counts included.
    if (!InGameInfo::IsNormalMode()) {
        if (DebugSwitch::HandBookLog)
            Log::Info("Ignore UpdateHandBook InGameMode : {}", EnumName(InGameInfo::getGameMode()));
        return;
    }
    for (auto& [fishId, entry] : m_dicHBParamInfo) {
        const auto [grade, rewardDone] = FindCatch(fishId);
        // In this loop a grade can only rise; an equal or lower one leaves the entry alone, its
        // reward flag included.
        if (grade <= entry.m_eFishGrade) continue;
        entry.m_eFishGrade = grade;
        entry.m_bRewardComplete = rewardDone;
    }
    CountPlaces();
}

// A place counts the fish that its book holds now: a fish whose seat a new one took keeps its record, which
// counts again should it come back, but is no longer one of the place's.
void HandBookInfo::CountPlaces() {
    // Zeroing every code first keeps a recount from adding to the old numbers. It also means that
    // a record with an unlisted code finds no counts below and is skipped.
    for (const std::string_view code : arrPlaceFlagStr) m_dicPlacesGradeInfo.Set(code, {});
    for (const FishingRecord& record : UserInfo::UserData().m_listRecord) {
        GradeCounts* counts =
            m_dicPlacesGradeInfo.Find(Substring(record.m_strFishID, kCodeInFishId, kCodeLength));
        if (!counts || !IsInTheBook(record.m_strFishID)) continue;
        const int grade = static_cast<int>(GameData::GetFishGrade(&record));
        // Counts are cumulative: a grade value of 3 raises slots 0, 1 and 2. That is why front()
        // gives all fish of at least the lowest grade.
        for (int reached = 0; reached < grade; ++reached) ++(*counts)[reached];
    }
}

int HandBookInfo::GetPlaceDGradeComplete(std::string_view bookId) const {
    // "FishBook01_02" gives "01_02", the same code that "Fish_01_02_03" is counted under.
    const GradeCounts* counts = m_dicPlacesGradeInfo.Find(Substring(bookId, kCodeInBookId, kCodeLength));
    return counts ? counts->front() : 0;
}

int HandBookInfo::GetPlacesTotalCompleteNum() const {
    int total = 0;
    for (const auto& [code, counts] : m_dicPlacesGradeInfo) total += counts.front();
    return total;
}

int HandBookInfo::GetAllCompleteAmount() {
    return GameData::GetDicHandBookCount();
}

int HandBookInfo::GetNewCompleteCount() const {
    int total = 0;
    for (const auto& [fishId, entry] : m_dicHBParamInfo) total += entry.m_nCompleteCnt;
    return total;
}

const HandBookMainData* HandBookInfo::GetHandBookMainData(std::string_view strHandBookID) {
    for (const HandBookMainData* book : GameData::ListHandBook) {
        if (EqualsIgnoreCase(book->m_strHandBookID, strHandBookID)) return book;
    }
    return nullptr;
}

}  // namespace nv
