#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/tables/FishData.h"

namespace nv {

struct HandBookMainData;

// What the handbook knows of one fish.
struct HandBookDataParam {
    std::string m_strMainBookID;
    FishGrade m_eFishGrade = FishGrade::FishGrade_Null;
    bool m_bHBComplete = false;  // caught
    bool m_bRewardComplete = false;
    int m_nFishCount = 0;
    int m_nCompleteCnt = 0;  // new completions, for the badge
};

// What the player has collected, place by place. It follows from the catch records and saves nothing itself.
class HandBookInfo : public Singleton<HandBookInfo> {
public:
    static constexpr std::array<std::string_view, 10> arrPlaceFlagStr{
        "01_01", "01_02", "01_03", "02_01", "02_02", "02_03", "03_01", "03_02", "03_03", "04_01"};

    // Whenever the records have been loaded or replaced.
    void Init() { InitHandBookDataInfo(); }
    void InitHandBookDataInfo();
    // After a landed fish has been sold or kept, which is when its record is written.
    void UpdateHandBook();

    // The number of this book's fish that have been caught.
    int GetPlaceDGradeComplete(std::string_view bookId) const;
    int GetPlacesTotalCompleteNum() const;
    int GetCompleteNum() const { return GetPlacesTotalCompleteNum(); }
    static int GetAllCompleteAmount();
    int GetNewCompleteCount() const;
    static const HandBookMainData* GetHandBookMainData(std::string_view strHandBookID);
    // Whether a book holds the fish now: one whose seat another took is in none.
    static bool IsInTheBook(std::string_view fishId);

    // By place code: how many fish are of at least grade D, C ... SS.
    using GradeCounts = std::array<int, static_cast<size_t>(FishGrade::FishGrade_Count)>;
    OrderedMap<std::string, GradeCounts> m_dicPlacesGradeInfo;
    OrderedMap<std::string, HandBookDataParam> m_dicHBParamInfo;  // by fish
    bool m_bNewCompletePokedex = false;

private:
    void CountPlaces();
};

}  // namespace nv
