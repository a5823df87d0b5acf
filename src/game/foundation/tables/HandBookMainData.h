#pragma once

#include <string>
#include <vector>

namespace nv {

namespace Json {
class Value;
}

class FishingRecord;
struct BookSubGradeData;
struct HandBookSubData;

// One book of the handbook. The book at position k belongs to place k.
struct HandBookMainData {
    explicit HandBookMainData(const Json::Value& row);

    std::string m_strHandBookID;  // characters 8 to 12 are the place code, as in "FishBook01_02"
    std::string m_strIconID;
    int m_iFishCount = 0;
    std::string m_strRewardID;
    int m_iRewardCount = 0;
    int m_iOpenLevel = 0;

    std::vector<HandBookSubData*> m_subDataList;
    std::vector<BookSubGradeData*> m_subGradeDataList;  // no table fills it
};

// One fish of a book, with the reward for its first catch.
struct HandBookSubData {
    HandBookSubData() = default;
    explicit HandBookSubData(const Json::Value& row);

    std::string m_strSubBookFishID;  // characters 5 to 9 are the place code
    std::string m_strRewardID;
    int m_iRewardCount = 0;

    // These belong to the handbook; the load leaves them empty.
    std::string m_strHandBookID;
    std::vector<BookSubGradeData*> HBRewardList;
    std::vector<FishingRecord*> FishInfoList;
};

// A reward for filling a book at one grade.
struct BookSubGradeData {
    explicit BookSubGradeData(const Json::Value& row);

    std::string m_strSubBookGradeID;
    std::string m_strRewardID;
    int m_iRewardCount = 0;

    int m_iMainBookID = 0;
};

}  // namespace nv
