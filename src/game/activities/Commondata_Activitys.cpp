/*
 * Orders the server's activities in place and copies those a player may see into a second list,
 * judged by level, period and whether the gift is already bought. The display list is rebuilt in
 * Itemlist's order, so a sort shows in it only after the next filling. The version and channel
 * tests share one matching rule and stand apart from that filling.
 */
#include "game/activities/Commondata_Activitys.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

DateTime WholeMinutes(DateTime moment) {
    return WexoUtil::StringToDate(WexoUtil::ConvertIntToDateTimeAsString(moment));
}

// The word "all" counts only as the first value, and an empty list admits nothing.
bool Admits(const std::vector<std::string>& values, const std::string& ours) {
    if (!values.empty() && values.front() == "all") return true;
    return std::ranges::find(values, ours) != values.end();
}

}  // namespace

void Commondata_Activitys::SortServData() {
    for (auto next = Itemlist.begin(); next != Itemlist.end(); ++next) {
        // The search ends past equal orders, which keeps ties stable: with 1, 3 sorted and 2 next,
        // it finds 3, and the rotation gives 1, 2, 3.
        const auto place =
            std::ranges::upper_bound(Itemlist.begin(), next, next->order, {}, &ActivityItemData::order);
        std::rotate(place, next, next + 1);
    }
}

void Commondata_Activitys::CreatNewListData() {
    CanDisplayItemList.clear();
    for (const ActivityItemData& item : Itemlist) {
        const bool isBought =
            item.returnenum == ActivityAction::SuperGift && UserInfo::UserData().m_GiftBuy_FristGift;
        if (DealShowLevelResult(item) && TimeShowLevelResult(item) && !isBought)
            CanDisplayItemList.push_back(item);
    }
}

bool Commondata_Activitys::DealShowLevelResult(const ActivityItemData& item) {
    const int level = UserInfo::UserData().Level();
    return item.ShowLevel_Min <= level && level <= item.ShowLevel_Max;
}

bool Commondata_Activitys::TimeShowLevelResult(const ActivityItemData& item) {
    const DateTime now = WexoUtil::StringToDate(WexoUtil::GetDate8Now());
    return WholeMinutes(item.starttime) < now && now < WholeMinutes(item.overtime);
}

bool Commondata_Activitys::DealApkVersionResult(const ActivityItemData& item) {
    return Admits(item.apkVersions, CurVersion);
}

bool Commondata_Activitys::DealChannelIdResult(const ActivityItemData& item) {
    return Admits(item.channelids, CurChannelId);
}

std::string Commondata_Activitys::VersionMatch(std::string_view version) {
    const std::vector<std::string> parts = Split(version, '.');
    // Later parts are ignored, so "1.2.3" also gives "1002".
    return parts[0] + "00" + parts.at(1);
}

}  // namespace nv
