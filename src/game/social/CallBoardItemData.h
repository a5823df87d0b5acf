#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace nv {

// One page of the bulletin board.
struct CallBoardItemData {
    int ShowLevel_Min = 0;
    int ShowLevel_Max = 100;
    std::vector<std::string> apk_version;
    std::vector<std::string> channelid;
    std::string title;
    std::string text_content;
    std::string Picture_Name;
    std::string Button_Name_1;
    std::string Button_Name_2;
    int CurrentUIEnum = 0;  // the kind of page
    int NexUIEnum = 0;      // what its buttons open
    int border_order = 0;
    DateTime startTime;
    DateTime endTime;
};

namespace CallBorad_QueueAndData {

inline std::vector<CallBoardItemData> CallBoardDatas;  // in the order of the board's reply

}  // namespace CallBorad_QueueAndData

}  // namespace nv
