// Sorts the board server's reply into timed events, pages of the board and settings.

#include <algorithm>
#include <array>

#include "game/activities/Commondata_Activitys.h"
#include "game/activities/TimedEvents.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/BoardFeed.h"
#include "game/net/JsonPost.h"
#include "game/net/NetReceiver.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ViewMask.h"
#include "game/social/CallBoardItemData.h"
#include "game/social/HttpBorad.h"
#include "game/social/windows/Viewtiny_CallBoard.h"

namespace nv {
namespace {

constexpr int kLoginBackgroundType = 11;
constexpr std::array kPicturePageTypes{3, 4};

// Ties an entry's type number to the activity it starts and the event it fills. The pointer leads
// to a mutable static event, so the table can be constant while StartEvent still writes through
// it.
struct EventKind {
    int type;
    ActivityAction action;
    TimedEvent* event;
};

// Types 12 and 13 share one event: if both are running, the later entry in the reply overwrites
// the earlier one's event, though each adds its own activity item. The size must equal the number
// of rows, since a spare row would be zero-filled and match type 0 with a null event.
constexpr std::array<EventKind, 10> kEventKinds{{
    {12, ActivityAction::FortuneWheel, &TimedEvents::FortuneWheel},
    {13, ActivityAction::FortuneWheel, &TimedEvents::FortuneWheel},
    {14, ActivityAction::SignJewel, &TimedEvents::SignJewel},
    {15, ActivityAction::BuyBag, &TimedEvents::BuyBag},
    {16, ActivityAction::SignJewel7, &TimedEvents::SignJewel7},
    {24, ActivityAction::GoldDouble, &TimedEvents::GoldDouble},
    {25, ActivityAction::Energy, &TimedEvents::Energy},
    {97, ActivityAction::ChineseKnot, &TimedEvents::ChineseKnot},
    {98, ActivityAction::Redpacket, &TimedEvents::Redpacket},
    {99, ActivityAction::FireWork, &TimedEvents::FireWork},
}};

// An entry that CompareTime turns down for the current time leaves its event exactly as it was;
// nothing is reset or hidden here.
void StartEvent(const EventKind& kind, const Border& entry, const Border::Period& period) {
    if (!NetReceiver::CompareTime(period.StartTime, period.EndTime, NetReceiver::m_CurrTime)) return;

    TimedEvent& event = *kind.event;
    // Just these two actions need a level limit, so an entry of another kind may come without
    // showLevel, and its event's startLv is left alone.
    if (kind.action == ActivityAction::SignJewel || kind.action == ActivityAction::SignJewel7) {
        event.startLv = Required(entry.showLevel, "showLevel").minLevel;
    }
    event.m_bShowInActivity = true;
    event.startTime = WexoUtil::StringToDate(period.StartTime);
    event.endTime = WexoUtil::StringToDate(period.EndTime);
    event.isShow = entry.isShow;
    event.startus = entry.status;
    event.huodong = entry.title;
    // An event may lack content and then gets an empty text, whereas a page asks for it through
    // Required.
    event.neirong = entry.content.value_or("");
    event.Texturename = entry.texturename;
    if (kind.action == ActivityAction::GoldDouble) TimedEvents::IsGoldDouble = true;

    // Each running entry appends an item, even when an earlier one had the same type. The item
    // takes its times from the event, so the dates are parsed once and the two agree.
    ActivityItemData& item = Commondata_Activitys::NewActivityData.emplace_back();
    item.returnenum = kind.action;
    item.texturename = entry.texturename;
    item.starttime = event.startTime;
    item.overtime = event.endTime;
}

// Stores the background without comparing its period with the current time, so one that starts
// later is saved too. Each such entry overwrites the last. The dates stay text, and an empty one
// is replaced by the date from SafeDate8Seprate.
void SetLoginBackground(const Border& entry, const Border::Period& period) {
    const auto orToday = [](const std::string& date) {
        return date.empty() ? WexoUtil::SafeDate8Seprate() : date;
    };
    SaveData_UserInfo& save = UserInfo::UserData();
    save.m_nextDailyLoginBg = entry.texturename;
    save.m_dateDailyLoginBgTime = orToday(period.StartTime);
    save.m_endDateDailyLoginBgTime = orToday(period.EndTime);
}

// Copies the level, version and channel limits onto the page without testing them, and the period
// likewise, so a page is made even if it doesn't apply to this player or this moment.
CallBoardItemData ToPage(const Border& entry, const Border::Period& period) {
    const LevelLimit& levels = Required(entry.showLevel, "showLevel");
    CallBoardItemData page;
    page.ShowLevel_Max = levels.maxLevel;
    page.ShowLevel_Min = levels.minLevel;
    page.apk_version = Required(entry.versionLimit, "versionLimit").Values();
    page.channelid = Required(entry.channelLimit, "channelLimit").Values();
    page.CurrentUIEnum = entry.type;
    // For types other than 3 and 4 the picture name keeps its default, even if the entry names a
    // texture.
    if (std::ranges::count(kPicturePageTypes, entry.type) > 0) page.Picture_Name = entry.texturename;
    page.NexUIEnum = entry.buttonEvt;
    page.border_order = entry.sort;
    page.title = entry.title;
    // The text marks a break with a bar, which becomes a space: "a|b" turns into "a b".
    page.text_content = Replace(Required(entry.content, "content"), "|", " ");
    page.Button_Name_1 = entry.buttonText;
    page.Button_Name_2 = entry.buttonText;
    page.startTime = WexoUtil::StringToDate(period.StartTime);
    page.endTime = WexoUtil::StringToDate(period.EndTime);
    return page;
}

// The type alone picks the path: 15 fills the BuyBag event, 11 sets the login background, and a
// number known to neither, such as 3, becomes a page. LimitTime is required on all three paths.
void ReadEntry(const Border& entry) {
    const Border::Period& period = Required(entry.LimitTime, "LimitTime");
    if (const auto kind = std::ranges::find(kEventKinds, entry.type, &EventKind::type);
        kind != kEventKinds.end()) {
        StartEvent(*kind, entry, period);
    } else if (entry.type == kLoginBackgroundType) {
        SetLoginBackground(entry, period);
    } else {
        // The page is in the list before SpecialIn runs, which happens once for each page.
        CallBorad_QueueAndData::CallBoardDatas.push_back(ToPage(entry, period));
        Viewtiny_CallBoard::SpecialIn();
    }
}

// Each part of the config is optional, and a part that is absent leaves the player's earlier
// values in place.
void ReadConfig(const PAM0001Response::Config& config, UserInfo& player) {
    if (const auto& gifts = config.announcementGiftShow) {
        if (DebugSwitch::ServLog) Log::Info("{} {}", gifts->GiftShowIndex, gifts->FailGiftShowIndex);
        player.m_strGiftShowIndex = gifts->GiftShowIndex;
        player.m_strFailGiftShowIndex = gifts->FailGiftShowIndex;
    }
    if (const auto& ads = config.ADShow) {
        // The values are matched by position, so their order must follow that of the player's
        // ADShow members.
        player.ADShow = {ads->ShowVideoTUI,
                         ads->ShowVideoCopper,
                         ads->ShowVideoFailV2,
                         ads->ShowInterstitialPause,
                         ads->ShowInterstitialPay,
                         ads->ShowBanner,
                         ads->ShowSplash,
                         ads->ShowSetting,
                         ads->ShowExit,
                         ads->ShowBtnX};
    }
    if (config.customerService) player.m_strCSTelephone = config.customerService->telephone;
}

}  // namespace

void NetReceiver::Receive_CallBoardList(const PAM0001Response& rs) {
    UserInfo& player = UserInfo::Instance();
    // Pages are appended to those already held, so the count is taken first. With 2 pages before
    // and one more added, 3 > 2 reports true; a reply of events alone reports false.
    const size_t pagesBefore = CallBorad_QueueAndData::CallBoardDatas.size();

    if (rs.announcements) {
        if (DebugSwitch::GameLog) Log::Info("Get into Receive_CallBoardList:::{}", rs.announcements->size());
        HttpBorad::m_Version = rs.version;
        for (const Border& entry : *rs.announcements) ReadEntry(entry);
        // A list that is present but empty clears the flag; a reply without a list does not touch
        // it.
        if (rs.announcements->empty()) player.firstInGame = false;
    }
    if (rs.config) ReadConfig(*rs.config, player);

    // These last steps stand outside the conditions, so a reply with neither announcements nor
    // config still releases the lock and reports its result.
    HttpBorad::bCanGetGiftState = true;
    ViewMask::LockCircle(false);
    CallBoardListAct(CallBorad_QueueAndData::CallBoardDatas.size() > pagesBefore);
}

}  // namespace nv
