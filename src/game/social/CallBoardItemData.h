#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace nv {

// One entry of the bulletin board: a page of the call board, or a jump to another window.
struct CallBoardItemData {
    int64_t id = 0;
    int ShowLevel_Min = 0;
    int ShowLevel_Max = 100;
    std::vector<std::string> apk_version;  // the board does not look at these two
    std::vector<std::string> channelid;
    bool cache_flag = false;
    std::string title;
    std::string text_content;
    std::string SpriteName;  // of the head beside the text
    std::string Picture_Name;
    std::string Button_Name_1;
    std::string Button_Name_2;
    int NexUIEnum = 0;  // what its buttons open, a CallBoardCSProtocal
    int border_order = 0;
    int CurrentUIEnum = 0;  // what the entry itself is, a CallBoardCSProtocal
    int IdState = 0;
    int IdVersion = 0;
    std::optional<std::string> WebUrl;
    DateTime startTime;  // usable strictly between the two
    DateTime endTime;
};

// The window codes of board entries and of their buttons.
enum class CallBoardCSProtocal {
    Min = 0,
    TextBtn_One = 1,
    TextBtn_Two = 2,
    ImageBtn_One = 3,
    ImageBtn_Two = 4,
    ImageAndTextBtn_One = 5,
    ImageAndTextBtn_Two = 6,
    FirstPayGift = 7,
    JewelStore = 8,
    ActivityList = 9,
    KingHandBook = 10,
    WeixinNumber = 11,
    GoUrl = 12,
    LuckyWheel = 13,
    DailyReward30 = 14,
    BuyBagHalfPrice = 15,
    DailyReward7 = 16,
    ExperienceGift = 17,
    TengLongGift = 18,
    TengLongTwoGift = 19,
    GoStore = 20,
    GoChallenge = 21,
    GoFishing = 22,
    GoChest = 23,
    MGoldDouble = 24,
    MEnergy = 25,
    SpecailEvent_01 = 97,
    SpecailEvent_02 = 98,
    SpecailEvent_03 = 99,
    Null = 100,
};

// The board's entries and the walk through them. Nothing of it is saved: the walk happens once a run.
namespace CallBorad_QueueAndData {

inline std::vector<CallBoardItemData> CallBoardDatas;    // in the order of the board's reply
inline std::vector<CallBoardItemData> CanUseBoardDatas;  // those of this showing
inline int CurrentBoardQueueIndex = 0;                   // only grows
inline bool isignore = false;                            // the queued board closes at once

// Keeps the entries that suit the player's level and the present moment.
void CreatNewListData();
bool DealShowLevelResult(const CallBoardItemData& entry);

}  // namespace CallBorad_QueueAndData

}  // namespace nv
