// The controller's base: its start, the pool of order ids, the delivery steps and the search for orders that
// were paid but never delivered.

#include "game/payment/HttpPaymentCtrl.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Bridge.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "game/devtools/DebugSwitch.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/payment/OrderGateway.h"
#include "game/platform/TalkingDataPlugin.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/SettingData.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shop/StoreGiftInfo.h"

namespace nv {

NV_COMPONENT(HttpPaymentCtrl);

namespace {

using gate::Cloud;
using gate::DATA_TYPE;

constexpr float kWaitBeforeSave = 1;
constexpr float kWaitBeforeSearch = 3;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string>& Listed(std::optional<std::vector<std::string>>& list) {
    if (!list) list.emplace();
    return *list;
}

bool Holds(const std::optional<std::vector<std::string>>& list, const std::string& id) {
    return list && std::ranges::find(*list, id) != list->end();
}

// A file that cannot be read keeps its bytes beside the pool, for whoever wants to look, and is no
// longer in the way of a fresh one.
void SetAside(const std::filesystem::path& file) {
    std::error_code failed;
    std::filesystem::rename(file, file.string() + ".unreadable", failed);
    if (failed) Log::Warning("the unreadable order pool stays where it is: {}", failed.message());
}

}  // namespace

// A refill never pools an id twice, whatever the server sends.
void LocalOrder::TakeRefill(std::vector<std::string> ids) {
    std::vector<std::string>& unused = Listed(listUnUse);
    for (std::string& id : ids) {
        if (!id.empty() && !Holds(listUnUse, id) && !Holds(listEnd, id)) unused.push_back(std::move(id));
    }
}

SoldOrder OrderTableInfo::Sold() const {
    constexpr int kFenPerYuan = 100;
    SoldOrder sold{.yuan = Fen / kFenPerYuan, .gift = FullGift};
    if (Goods) sold.goods = StoreGiftInfo::ParseReward(*Goods);
    return sold;
}

void LocalOrder::ForgetConfirmed(const std::vector<std::string>& sent) {
    if (!listEnd) return;
    for (const std::string& id : sent) {
        if (const auto found = std::ranges::find(*listEnd, id); found != listEnd->end())
            listEnd->erase(found);
    }
}

void HttpPaymentCtrl::OnCreate() {
    _instance = this;
    StartRoutine(Start());
}

void HttpPaymentCtrl::OnDestroy() {
    UserInfo::SetData().EvtOnPlayerIdChange.Remove(m_playerIdListener);
}

std::string HttpPaymentCtrl::PoolPath() {
    return Format("{0}/{1}/od.wtf", Files::DataDirectory().string(), UserInfo::PlayerUID);
}

Routine HttpPaymentCtrl::Start() {
    co_await Seconds(kWaitBeforeSave);
    if (Log::HttpPayLog) Log::Info("HttpPaymentCtrl start");
    co_await NextFrame();
    while (!UserInfo::LoadEnd) co_await NextFrame();
    _LoadBase();
    _LoadLocalOrder();
    if (const int need = _NeedOrder(); need > 0) {
        if (Log::HttpPayLog) Log::Info("启动发现-剩余订单不足,补几个吧");
        GetOrderList(need);
    }
    co_await Seconds(kWaitBeforeSearch);
    FindOrder();
}

void HttpPaymentCtrl::_LoadBase() {
    _hashPostHeader = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    _strIMEI = Device::UniqueId();
    _strChannelId = std::to_string(BuildManager::GetChannelId());
    SettingData& settings = UserInfo::SetData();
    _UserId = settings.IPlayerID();
    m_playerIdListener = settings.EvtOnPlayerIdChange.Add(this, [this](int id) {
        _UserId = id;
        if (!_localOrder) return;
        SetAsideIfAnothers();
        if (const int need = _NeedOrder(); need > 0) GetOrderList(need);
    });
}

// The gateway refuses an id issued to another player, so such a pool is of no use to this one; it is kept,
// with the orders delivered under it, beside the pool that starts afresh.
void HttpPaymentCtrl::SetAsideIfAnothers() {
    const int owner = _localOrder->UserID;
    if (owner < 1 || _UserId < 1 || owner == _UserId) return;
    // Behind the frames, after the writes of the pool that are on their way: what is set aside is the pool as
    // this run last had it.
    DiskWriter::Hand([file = std::filesystem::path(PoolPath()), owner] {
        std::error_code failed;
        std::filesystem::rename(file, fmt::format("{}.{}", file.string(), owner), failed);
        if (failed)
            Log::Warning("the order pool of player {} is set aside in memory only: {}", owner,
                         failed.message());
    });
    Log::Warning("the order pool was issued to player {}, not {}: it is set aside", owner, _UserId);
    _localOrder.emplace();
    _AutoSaveLocalOrder();
}

void HttpPaymentCtrl::_LoadLocalOrder() {
    const std::filesystem::path file = PoolPath();
    std::error_code failed;
    const std::optional<std::string> bytes = Files::Read(file, failed);
    if (!bytes && Files::IsDamaged(failed)) {
        Log::Warning("the order pool {} is set aside: {}", file.string(), failed.message());
        SetAside(file);
    }
    if (bytes) {
        std::string_view text = *bytes;
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        try {
            _localOrder = FromJsonText<LocalOrder>(text).value_or(LocalOrder{});
            if (Log::HttpPayLog) {
                Log::Info("本地缓存信息:{}", text);
                Log::Info("读取本地未使用的order数量:{0}",
                          _localOrder->listUnUse ? _localOrder->listUnUse->size() : 0);
                Log::Info("读取本地已支付成功的order数量:{0}",
                          _localOrder->listEnd ? _localOrder->listEnd->size() : 0);
            }
        } catch (const JsonRecordError& error) {
            Log::Warning("localPrder ParseErr:{}", error.what());
            SetAside(file);
        }
    }
    if (!_localOrder) _localOrder.emplace();
    SetAsideIfAnothers();
    ForgetEarlierRunsIds();
}

// The file's unused ids were issued to an earlier run, and the folder may have been copied since (to another
// device, or as a backup put back later): another copy may hold them too, or may have paid with them already,
// and two sheets would then charge for one order that the server books once. Only an id that this run was
// issued is offered: the start's refill asks the server to renew these, which it does for those still open
// that no copy renewed first, and the old ids name nothing from then on. The delivered ids stay, for the
// search to send.
void HttpPaymentCtrl::ForgetEarlierRunsIds() {
    if (!_localOrder->listUnUse || _localOrder->listUnUse->empty()) return;
    std::vector<std::string>& unused = *_localOrder->listUnUse;
    Log::Info("the order pool's {} ids of an earlier run are not offered until the server renews them",
              unused.size());
    m_toRenew.assign(unused.begin(),
                     unused.begin() + std::min<std::ptrdiff_t>(std::ssize(unused), kMostRenewed));
    unused.clear();
}

int HttpPaymentCtrl::_NeedOrder() const {
    if (!_localOrder || !_localOrder->listUnUse) return kPoolSize;
    const int held = static_cast<int>(_localOrder->listUnUse->size());
    return held >= kPoolSize ? 0 : kPoolSize - held;
}

// A new file takes the old one's place in one step, so that a kill leaves one or the other whole.
void HttpPaymentCtrl::_AutoSaveLocalOrder() {
    if (!_localOrder) {
        if (Log::HttpPayLog) Log::Info("缓存orderId失败,数据为空");
        return;
    }
    if (_localOrder->UserID < 1) _localOrder->UserID = _UserId;
    const std::string json = ToJsonText(*_localOrder);
    // Behind the frames, in order with the saves: a delivery's order is listed only once its save is there.
    Files::WriteAtomicBehind(PoolPath(), std::string(kByteOrderMark) + json);
    if (Log::HttpPayLog) Log::Info("orderId缓存到本地:{}", json);
}

void HttpPaymentCtrl::GetOrderList(int iNeedOrderNum) {
    const gate::ReqPayOrder order{.UserID = _UserId,
                                  .ChannelID = BuildManager::GetChannelId(),
                                  .Count = iNeedOrderNum,
                                  .Level = UserInfo::UserData().Level(),
                                  .Version = BuildManager::GetInnerVersion()};
    JsonValue sub = JsonValue::object();
    sub["UserID"] = std::to_string(order.UserID);
    sub["ChannelID"] = std::to_string(order.ChannelID);
    sub["Count"] = std::to_string(order.Count);
    sub["Level"] = std::to_string(order.Level);
    sub["Version"] = std::to_string(order.Version);
    // Once, at the start: the renewed ids come first in the answer, and make up for as many new ones.
    if (!m_toRenew.empty()) {
        sub["Count"] =
            std::to_string(std::clamp(iNeedOrderNum - static_cast<int>(m_toRenew.size()), 1, kPoolSize));
        sub["Renew"] = JsonValue(std::exchange(m_toRenew, {}));
    }
    Cloud::MGate(DATA_TYPE::GetOrderList,
                 Bind(this,
                      [this](const std::string& arg) {
                          std::optional<std::vector<std::string>> ids;
                          try {
                              ids = FromJsonText<std::vector<std::string>>(arg);
                          } catch (const JsonRecordError&) {
                          }
                          if (!ids) return Log::Warning("Parse json data failed: ResPayOrder");
                          _localOrder->TakeRefill(std::move(*ids));
                          _AutoSaveLocalOrder();
                      }),
                 std::move(sub));
}

std::string HttpPaymentCtrl::_TryUnuseOrder() {
    if (!_localOrder) return {};
    if (const int need = _NeedOrder(); need > kPoolSize - kRefillBelow) {
        if (Log::HttpPayLog) Log::Info("剩余订单不足,补几个吧");
        GetOrderList(need);
    }
    if (!_localOrder->listUnUse || _localOrder->listUnUse->empty()) return {};
    std::vector<std::string>& unused = *_localOrder->listUnUse;
    std::string id = unused.front();
    unused.erase(unused.begin());
    _AutoSaveLocalOrder();
    return id;
}

// The grant and the record of its order id are saved together by the delivery, so an order that is
// reported again after a kill is listed and confirmed, but not granted a second time. It is confirmed only
// once that save is on the disk, which the frames do not wait for.
void HttpPaymentCtrl::Deliver(const std::string& orderId, const std::string& productId,
                              const SoldOrder& sold) {
    const FaHuoXiTong::Outcome outcome = FaHuoXiTong::GivePayResultNow(productId, orderId, sold);
    const auto stayOpen = [orderId, productId](std::string_view why) {
        Log::Warning("order {} of {} was not {}, and stays open for the next start", orderId, productId, why);
    };
    if (outcome == FaHuoXiTong::Outcome::Nothing) return stayOpen("delivered");
    if (outcome == FaHuoXiTong::Outcome::NotSaved) return stayOpen("saved");
    UserInfo::WhenSaved(Bind(this, [this, orderId, stayOpen](bool onTheDisk) {
        if (!onTheDisk) return stayOpen("saved");
        Log::Info("order {} granted, and now confirmed", orderId);
        SaveOrderDeliveryCompleted(orderId);
        NoticeDeliveryCompleted(orderId);
        if (TalkingDataPlugin::TalkingDataCtrl()) TalkingDataPlugin::OnChargeSuccess(orderId);
    }));
}

void HttpPaymentCtrl::SaveOrderDeliveryCompleted(const std::string& orderId) {
    Listed(_localOrder->listEnd).push_back(orderId);
    _AutoSaveLocalOrder();
}

void HttpPaymentCtrl::NoticeDeliveryCompleted(const std::string& orderId) {
    JsonValue sub = JsonValue::object();
    sub["UserID"] = std::to_string(_UserId);
    sub["OrderID"] = orderId;
    Cloud::MGate(DATA_TYPE::NoticeDeliveryCompleted,
                 Bind(this,
                      [this](const std::string& arg) {
                          std::optional<std::string> confirmed;
                          try {
                              confirmed = FromJsonText<std::string>(arg);
                          } catch (const JsonRecordError&) {
                          }
                          if (!confirmed) return Log::Warning("Parse json data failed: ResPayResult");
                          if (!_localOrder->listEnd) return;
                          std::vector<std::string>& delivered = *_localOrder->listEnd;
                          const auto found = std::ranges::find(delivered, *confirmed);
                          if (found == delivered.end()) return;
                          delivered.erase(found);
                          _AutoSaveLocalOrder();
                      }),
                 std::move(sub));
}

void HttpPaymentCtrl::GetReward(const OrderTableInfo& order) {
    Log::Info("GetReward: 补单->orderId:{},productId:{}", order.OrderID, order.ProductID);
    Deliver(order.OrderID, order.ProductID, order.Sold());
}

void HttpPaymentCtrl::FindOrder() {
    // Before the start has read the pool (and the player's id before it), there is nothing to send and no one
    // to ask for: the start's own search follows once it has.
    if (!_localOrder) return Log::Info("the search for undelivered orders waits for the order pool");
    // Only what is sent now is taken off the list when the answer comes: a delivery meanwhile stays on it.
    const std::optional<std::vector<std::string>> sent = _localOrder->listEnd;
    JsonValue sub = JsonValue::object();
    sub["UserID"] = std::to_string(_UserId);
    sub["OrderDeliveryCompleted"] = sent ? JsonValue(*sent) : JsonValue();
    Cloud::MGate(DATA_TYPE::FindOrder,
                 Bind(this,
                      [this, sent](const std::string& arg) {
                          std::optional<std::vector<OrderTableInfo>> orders;
                          try {
                              orders = FromJsonText<std::vector<OrderTableInfo>>(arg);
                          } catch (const JsonRecordError&) {
                          }
                          if (!orders) return Log::Warning("Parse json data failed: ResPayResult");
                          if (_localOrder->listEnd && sent) {
                              _localOrder->ForgetConfirmed(*sent);
                              _AutoSaveLocalOrder();
                          }
                          for (const OrderTableInfo& order : *orders) GetReward(order);
                      }),
                 std::move(sub));
}

}  // namespace nv
