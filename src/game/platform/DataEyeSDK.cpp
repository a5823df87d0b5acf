/*
 * Turns game events into calls to the DataEye SDK through the bridge. Nearly everything goes
 * through Report, which sends nothing while _bClose is set; the labelled OnEvent calls the SDK
 * directly. Fishing is special: its beginning only stores a start time and a description of the
 * cast, and its end sends both as one timed event. Other timed events keep their start times in
 * m_DicTime under the event's name. All this state is static, so it is shared by the whole
 * program.
 */
#include "game/platform/DataEyeSDK.h"

#include <utility>

#include "engine/core/Format.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/EquipInfo.h"
#include "game/items/PropCommon.h"
#include "game/platform/PluginsManager.h"
#include "game/platform/SdkCall.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/TradeRecords.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

using Text = DataEyeSDK::Text;

// Searched in this order by NameAndType; the first kind that holds the id decides the type.
constexpr std::pair<PropType, Text> kItemTypes[] = {{PropType::PT_Rod, "鱼竿"},
                                                    {PropType::PT_Lure, "鱼饵"},
                                                    {PropType::PT_Line, "鱼线"},
                                                    {PropType::PT_Other, "糖果"},
                                                    {PropType::PT_Reel, "卷线轮"}};

constexpr std::pair<PropType, Text> kFishingGear[] = {
    {PropType::PT_Line, "鱼线"}, {PropType::PT_Lure, "鱼饵"}, {PropType::PT_Reel, "卷线轮"}};

// Only the steps listed here are reported for the failure gift; AutoSelectEvent_FailedChest
// ignores the rest.
constexpr std::pair<DataEyeStrType, Text> kFailGiftSteps[] = {{DataEyeStrType::ClickAndBuy, "点击购买按钮"},
                                                              {DataEyeStrType::BuySuccess, "购买成功"},
                                                              {DataEyeStrType::ClickClose, "点击关闭按钮"},
                                                              {DataEyeStrType::ClickEscape, "点击手机返回键"},
                                                              {DataEyeStrType::All_UIshow, "全部弹出"}};
// Indexed by JudgeLevel() - 1, so it needs one entry for each band.
constexpr Text kBandPlaces[] = {"第一钓场", "第二钓场", "第三钓场"};

template <class... Args>
void Report(const std::string& call, const Args&... args) {
    if (!DataEyeSDK::_bClose) SdkCall("DataEye." + call, args...);
}

// The SDK knows an item by its name and type, both empty for an unknown one.
std::pair<std::string, Text> NameAndType(Text itemId) {
    // Keys are tested before the item tables and have fixed names. A key that is neither king nor
    // silver is reported as the bronze one.
    if (GameData::IsKey(itemId)) {
        return {GameData::IsKey_King(itemId)     ? "金钥匙"
                : GameData::IsKey_Silver(itemId) ? "银钥匙"
                                                 : "铜钥匙",
                "钥匙"};
    }
    for (const auto& [kind, type] : kItemTypes) {
        if (PropCommon::GetPropItem(kind, itemId)) return {LocalizationFish::Get(itemId), type};
    }
    return {};
}

template <class... Args>
void ReportItem(const std::string& call, Text itemId, const Args&... args) {
    // Report tests the switch too, but stopping here also spares the table search and the name
    // lookup.
    if (DataEyeSDK::_bClose) return;
    const auto [name, type] = NameAndType(itemId);
    Report(call, name, type, args...);
}

// Describes the last fish, if there is one, and the gear and drinks in use. Empty gear slots are
// left out.
DataEyeSDK::Params DescribeCast() {
    DataEyeSDK::Params cast;
    if (UserInfo::m_lastFishRes) cast.Set("鱼", LocalizationFish::Get(UserInfo::m_lastFishRes->m_strFishID));
    for (const auto& [kind, name] : kFishingGear) {
        if (const PropData* gear = EquipInfo::GetCurProp(kind))
            cast.Set(name, LocalizationFish::Get(gear->m_strID));
    }
    int number = 0;
    for (const PropData_Other* drink : EquipInfo::GetCurDrugProps()) {
        // Drinks are numbered from 1 so that each has its own key: two drinks become 汽水1 and 汽水2.
        cast.Set(Format("汽水{0}", ++number), LocalizationFish::Get(drink->m_strID));
    }
    return cast;
}

int SecondsSince(float start) {
    // The cast drops the fraction: a start at 10.0 read at 12.9 gives 2.
    return static_cast<int>(Time::Real() - start);
}

}  // namespace

NV_COMPONENT(DataEyeSDK);

void DataEyeSDK::Init(Text version) {
    Report("SetVersion", version);
    Report("SetDebugMode", true);
    Report("Start", PluginsManager::Current().dataEyeAppId, /*channel=*/Text());
    Report("SetAge", 1);
    Report("SetGender", Text("unknown"));
    Report("SetAccountType", Text("registered"));
    Report("SetGameServer", Text("1"));
}

void DataEyeSDK::OnDestroy() {
    Report("OnKillProcessOrExit");
}

void DataEyeSDK::SetLevel(int level) {
    Report("SetLevel", level);
}

void DataEyeSDK::GainVirtualMoney(Text reason, Text coinType, int64_t gain, int64_t left) {
    Report("CoinGain", reason, coinType, gain, left);
}

void DataEyeSDK::LostVirtualMoney(Text reason, Text coinType, int64_t lost, int64_t left) {
    Report("CoinLost", reason, coinType, lost, left);
}

void DataEyeSDK::BuyItem(Text itemId, int count, int currency, Text currencyType, Text consumePoint) {
    ReportItem("ItemBuy", itemId, count, currency, currencyType, consumePoint);
}

void DataEyeSDK::GetItem(Text itemId, int count, Text reason) {
    ReportItem("ItemGet", itemId, count, reason);
}

void DataEyeSDK::ConsumeItem(Text itemId, int count, Text reason) {
    ReportItem("ItemConsume", itemId, count, reason);
}

void DataEyeSDK::PaymentSuccess(Text orderId, Text giftName, double amount, Text paymentType) {
    // The currency is fixed, so the amount is reported as yuan whatever the payment type.
    Report("PaymentSuccess", orderId, giftName, amount, Text("CNY"), paymentType);
}

void DataEyeSDK::TaskBegin(Text taskId, int type) {
    Report("TaskBegin", taskId, type);
}

void DataEyeSDK::TaskComplete(Text taskId) {
    Report("TaskComplete", taskId);
}

void DataEyeSDK::TaskFail(Text taskId, Text reason) {
    Report("TaskFail", taskId, reason);
}

void DataEyeSDK::LevelBegin(Text levelId) {
    // Leaving early also keeps m_strStartLevel unset while reporting is closed.
    if (_bClose) return;
    m_strStartLevel = levelId;
    Report("LevelBegin", levelId);
}

void DataEyeSDK::LevelComplete(Text levelId) {
    // Cleared whether or not reporting is closed, and without comparing it to levelId.
    m_strStartLevel.reset();
    Report("LevelComplete", levelId);
}

void DataEyeSDK::LevelFail(Text levelId, Text reason) {
    m_strStartLevel.reset();
    Report("LevelFail", levelId, reason);
}

void DataEyeSDK::OnEventCount(Text eventId, int n) {
    Report("OnEventCount", eventId, n);
}

void DataEyeSDK::OnEvent(Text eventId, const Params* map) {
    if (bDataLock) return;
    // Without parameters the SDK gets the shorter call, not an empty map.
    map ? Report("OnEvent", eventId, *map) : Report("OnEvent", eventId);
}

// Tests neither _bClose nor bDataLock, so callers that want silence must check for themselves.
void DataEyeSDK::OnEvent(Text eventId, Text label) {
    SdkCall("DataEye.OnEvent", eventId, label);
}

void DataEyeSDK::OnEventBegin(Text eventId, const Params* map) {
    if (_bClose) return;
    // For fishing nothing is sent yet and the caller's map is not used; the parameters come from
    // DescribeCast.
    if (eventId == Event_Fishing) {
        m_fFishingStart = Time::Real();
        m_DicFishParam = DescribeCast();
    } else {
        Report("OnEventBegin", eventId, map ? *map : Params());
    }
}

void DataEyeSDK::OnEventEnd(Text eventId, Text reason) {
    if (_bClose) return;
    if (eventId != Event_Fishing) return Report("OnEventEnd", eventId, reason);

    // Reads the start and resets it in one step. A cast begun at 100 and ended at 130.6 is
    // reported as 30 seconds.
    const int seconds = SecondsSince(std::exchange(m_fFishingStart, 0));
    // Each beginning builds a fresh map without a result, so finding one means a second end for
    // the same cast. That is logged, and the event is still sent with the new result.
    if (m_DicFishParam.Remove(Event_FishingParam_Ret)) Log::Error("事件统计错误：Begin和End不匹配");
    m_DicFishParam.Set(Event_FishingParam_Ret, std::string(reason));
    Report("OnEventDuration", eventId, m_DicFishParam, seconds);
}

void DataEyeSDK::OnEventBegin_Time(Text eventId) {
    // A second beginning of the same event replaces the earlier start time.
    m_DicTime.Set(eventId, Time::Real());
}

void DataEyeSDK::OnEventEnd_Time(Text eventId) {
    const float* start = m_DicTime.Find(eventId);
    // An end without a beginning is ignored. While closed, the stored start time stays where it
    // is.
    if (_bClose || !start) return;
    Report("OnEventDuration", Text(StayTime), eventId, SecondsSince(*start));
    m_DicTime.Remove(eventId);
}

void DataEyeSDK::AddDataEyeEventEasily(int index, Text eventId, Text param) {
    // Needed here because the labelled OnEvent below would get through even while reporting is
    // closed.
    if (_bClose) return;
    param.empty() ? OnEvent(eventId) : OnEvent(eventId, param);
    if (index == 0) {
        OnEventBegin(eventId);
        OnEventBegin_Time(eventId);
    } else {
        OnEventEnd(eventId, {});
        OnEventEnd_Time(eventId);
    }
}

void DataEyeSDK::AutoSelectEvent_FailedChest(DataEyeStrType step) {
    for (const auto& [reported, text] : kFailGiftSteps) {
        // ClickClose at level 20 falls in band 2 and gives 第二钓场失败礼包—点击关闭按钮. The text goes out as a
        // plain event, so _bClose and bDataLock both hold it back.
        if (reported == step) OnEvent(Format("{0}失败礼包—{1}", kBandPlaces[JudgeLevel() - 1], text));
    }
}

std::string DataEyeSDK::GetEnergyEventName(int nAdd, int nPrice) {
    // The price comes first in the text although it is the second argument: nAdd 50 and nPrice 20
    // give 20钻石兑50体力.
    return Format("{0}钻石兑{1}体力", nPrice, nAdd);
}

int DataEyeSDK::JudgeLevel() {
    const int level = UserInfo::UserData().Level();
    // Levels up to 15 are band 1, 16 to 31 band 2, and 32 upwards band 3.
    return level < 16 ? 1 : level < 32 ? 2 : 3;
}

}  // namespace nv
