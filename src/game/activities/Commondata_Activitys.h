#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/activities/ActivityItemData.h"

namespace nv {

// The activities of this run, and the rules that pick from the server's list those a player may see.
class Commondata_Activitys {
public:
    static constexpr const char* JewelActivityName = "JewelActivity";  // the board's special page

    static inline std::vector<ActivityItemData>
        NewActivityData;                                   // the board's; the activity window shows them
    static inline std::vector<ActivityItemData> Itemlist;  // the server's
    static inline std::vector<ActivityItemData> CanDisplayItemList;

    static inline std::string CurVersion;
    static inline std::string CurChannelId;
    static inline bool isdrag = false;  // taps on activities are ignored

    // Orders Itemlist; equals keep their order.
    static void SortServData();
    // Fills CanDisplayItemList from Itemlist.
    static void CreatNewListData();

    static bool DealShowLevelResult(const ActivityItemData& item);
    // By the device's clock, with the period cut to whole minutes.
    static bool TimeShowLevelResult(const ActivityItemData& item);
    static bool DealApkVersionResult(const ActivityItemData& item);
    static bool DealChannelIdResult(const ActivityItemData& item);

    // "1.2" gives "1002". Throws for a text without a dot.
    static std::string VersionMatch(std::string_view version);
};

}  // namespace nv
