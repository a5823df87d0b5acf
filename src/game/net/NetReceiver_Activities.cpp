// Writes the activity server's reply into the player's state and the shop.

#include <algorithm>

#include "game/activities/Commondata_Activitys.h"
#include "game/activities/GameEntryTime.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/ActivityFeed.h"
#include "game/net/CloudFile.h"
#include "game/net/JsonPost.h"
#include "game/net/NetReceiver.h"
#include "game/player/UserInfo.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/startup/PreStart.h"
#include "game/shop/ActivityInfo.h"
#include "game/shop/NetConfig.h"

namespace nv {
namespace {

ActivityItemData ToItem(const Activity& activity) {
    ActivityItemData item;
    item.order = activity.sort;
    item.ShowLevel_Max = activity.showLevel.maxLevel;
    item.ShowLevel_Min = activity.showLevel.minLevel;
    item.Participatelevel_Max = activity.joinLevel.maxLevel;
    item.Participatelevel_Min = activity.joinLevel.minLevel;
    item.apkVersions = activity.versionLimit.Values();
    item.channelids = activity.channelLimit.Values();
    item.picturename = activity.icon;
    item.content = activity.content;
    item.status = activity.status;
    item.returnenum = static_cast<ActivityAction>(activity.nextFunction);
    item.starttime = WexoUtil::StringToDate(activity.startTime);
    item.overtime = WexoUtil::StringToDate(activity.endTime);
    // The address is expected without its scheme; one that already had it would get it twice.
    item.WebUrl = "http://" + activity.nextNet;
    return item;
}

// A newSign in the offer takes the place of its icon; without one the icon stands.
ListPayActive ToOffer(const PayActivity& offer) {
    return {.version = offer.version,
            .icon = offer.newSign.value_or(offer.icon),
            .addCount = offer.addCount,
            .price = offer.price,
            .baseCount = offer.baseCount,
            .name = offer.name,
            .ActivityType = offer.ActivityType,
            .start_time = offer.start_time,
            .end_time = offer.end_time,
            .payCode = offer.payCode,
            .productDescription = offer.productDescription};
}

UserInfo::ListAutumnActive ToSwitch(const AutumnActivity& entry) {
    return {entry.name, entry.button};
}

// Filled by position, so the order here has to follow the fields of ListGiftPrice; two swapped
// values of one type would still compile.
UserInfo::ListGiftPrice ToPrice(const GiftPrice& entry) {
    return {entry.name, entry.price, entry.oldPrice, entry.productId, entry.payCode};
}

CouponDropData ToDrop(const PA0001Response::CouponDrop& entry) {
    return {entry.type, entry.discount, entry.propbility};
}

// Leaves the list alone if the reply does not have it.
template <class Item, class Entry>
void Refill(std::vector<Item>& list, const std::optional<std::vector<Entry>>& entries,
            Item (*convert)(const Entry&)) {
    // An empty list in the reply does clear the old one; only an absent list keeps it.
    if (!entries) return;
    list.clear();
    for (const Entry& entry : *entries) list.push_back(convert(entry));
}

// A new version of the offers makes every pack's first purchase count double again.
void ReadPaidActivities(const std::optional<std::vector<PayActivity>>& offers, UserInfo& player) {
    if (!offers) return;
    // A reference, so the assignment below changes the stored version itself.
    int& savedVersion = UserInfo::UserData().m_iActivityVersion;
    // Only the first offer's version is compared. With 3 saved and 4 received, the signs are
    // reverted and 4 is saved, so the next reply with 4 leaves them alone. An empty list changes
    // neither.
    if (!offers->empty() && offers->front().version != savedVersion) {
        UserInfo::RevertPaySign();
        savedVersion = offers->front().version;
    }
    Refill(player.m_ListPayAc, offers, &ToOffer);
    player.PayActivitysCount = static_cast<int>(offers->size());
    if (!offers->empty()) MarkMgr::Instance()->ShowMarkNew_Yes(NumMarkType::Activity);
}

// The member pointer names the field to fill, so both gifts share this code. An absent gift leaves
// the field and the flag as they were, while one with an empty list still overwrites them.
void ReadFailGift(const std::optional<FailGiftData>& gift, FailGiftData ActivityInfo::* target) {
    if (!gift) return;
    UserInfo::Instance().bHaveGiftInfo = !gift->m_listOfGiftData.empty();
    (*PreStart::Instance()->AddShopCompent()).*target = *gift;
}

// The record is kept whether or not it runs now: the gift opens and closes as its moments pass in the run
// (GameEntryTime follows them), and a purchase approved within it counts toward it whenever it comes.
void ReadFullGift(const std::optional<FullGift>& event, UserInfo& player) {
    // Without the clock a running event would pass for over, and its progress would be wiped.
    const std::optional<DateTime> now = GameEntryTime::ServerNow();
    if (!now) return;

    // A reply without the event clears the record, whereas a missing clock has already returned
    // above and left the earlier state in place.
    player.m_FullGift = event ? std::make_shared<FullGift>(*event) : nullptr;
    player.OpenFullGift(player.FullGiftRunsAt(*now));
    player.HeardFullGift();
    player.CountRecordedRecharges(CloudFile::DeliveredToThisPlayer());
}

void ReadCommon(const PA0001Response::Common& common, UserInfo& player) {
    player.bLinkNet = true;
    // The list is split so that whole numbers are compared: "12/103" does not match channel 10,
    // which a search in the text would find.
    if (common.channelIdList && std::ranges::count(Split(*common.channelIdList, '/'), ChannelIdText()) > 0) {
        player.bCanShowSessionGift = true;
    }
    ReadFailGift(common.GiftData16, &ActivityInfo::m_dataGift16);
    ReadFailGift(common.GiftData31, &ActivityInfo::m_dataGift31);
    if (common.couponValid) {
        player.bHaveCouponVa = true;
        auto& rules = PreStart::Instance()->AddShopCompent()->m_listCouponVailed;
        rules.insert(rules.end(), common.couponValid->begin(), common.couponValid->end());
    }
    Refill(player.m_ListCouponDropData, common.couponsdrop, &ToDrop);
    ReadFullGift(common.fullGift, player);
    if (common.listGiftStoreInfo) NetConfig::SetListGiftStoreInfo(*common.listGiftStoreInfo);
}

}  // namespace

// Each top-level part of the reply is optional, and one that is absent leaves what an earlier
// reply set. The parts are applied one after the other, and the callback at the end comes even
// when the reply held none of them.
void NetReceiver::Receive_ActivityList(std::string_view strTransCode, const PA0001Response& rs) {
    UserInfo& player = UserInfo::Instance();
    const bool hasActivities = rs.activitys && !rs.activitys->empty();

    Refill(Commondata_Activitys::Itemlist, rs.activitys, &ToItem);
    // Sent after the refill, so listeners find the new items. An absent list sends no event, an
    // empty one sends false.
    if (rs.activitys) EventManager::Notify(strTransCode, {hasActivities});

    ReadPaidActivities(rs.payactivitys, player);
    Refill(player.m_ListAutumnAc, rs.autumnactivitys, &ToSwitch);
    Refill(player.m_ListGiftPrice, rs.giftprice, &ToPrice);
    if (rs.DailySignAndQuest) {
        // The |= keeps a double day once it has been seen: a later reply with 0 does not take it
        // back.
        player.m_bDailyQuestDouble |= rs.DailySignAndQuest->QuestDoubleDay != 0;
        player.m_bDailySignDouble |= rs.DailySignAndQuest->SignDoubleDay != 0;
    }
    if (rs.activityCommon) ReadCommon(*rs.activityCommon, player);
    ActivityListAct(hasActivities);
}

}  // namespace nv
