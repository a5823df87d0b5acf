// What the server holds for this player, and which device that copy belongs to.

#include <utility>

#include "engine/host/Lifecycle.h"
#include "game/devtools/DebugSwitch.h"
#include "game/net/CloudFile.h"
#include "game/net/DoFile.h"
#include "game/net/GoUtil.h"
#include "game/net/JsonPost.h"
#include "game/net/windows/ViewTiny_SyncForce.h"
#include "game/platform/SingleIOSPlugin.h"
#include "game/player/LocalFile.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/CheckVersion.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/resources/LocalizationInEditorMode.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr const char* kDeviceChanged = "修改绑定设备成功";
constexpr const char* kDeviceChangeFailed = "切换设备失败，请检查您的网络环境";

// What a copy is bound to when the server did not record its device.
bool IsPlaceholder(std::string_view deviceId) {
    return deviceId == "unknow" || deviceId == "unknowoo";
}

void Tell(std::string_view message) {
    ViewTiny_Common::InstantiateSimple(message);
}

void Force(std::string_view message, Action onButton) {
    SingleView<ViewTiny_SyncForce>::Instance()->Show(LocalizationFish::Get(message), std::move(onButton));
}

std::string RefusalText(CFileState state) {
    return LocalizationFish::Get("修改绑定设备失败。错误码：") + std::to_string(static_cast<int>(state));
}

// Releases the circle that the warning's button turned on. The warning would cover the reason, so it comes
// back once that has been read.
void FailDeviceChange(const std::string& reason) {
    ViewMask::LockCircle(false);
    ViewTiny_Common::InstantiateSimple(reason)->m_actDefultHide = &CloudFile::WarningMutilDevices;
}

// Asks for a player's copy to be bound to this device, behind the waiting circle.
void RequestDeviceChange(FileTType kind, int uid, Callback<const ResChDevice&> onAnswer, Action onFailed) {
    std::string body = U::convert(ReqChDevice{uid, UserInfo::REALIMEI()});
    if (Log::CloudFile) Log::Info("Req ChangeDevice : {0}", body);
    ViewMask::LockCircle(true);
    CloudFile::Connect({kind, std::move(body),
                        [onAnswer](const std::string& reply) {
                            const ResChDevice answer = ReadReply<ResChDevice>(reply);
                            ViewMask::LockCircle(false);
                            onAnswer(answer);
                        },
                        [onFailed] {
                            ViewMask::LockCircle(false);
                            onFailed();
                        }});
}

Routine WarnWhenLoaded() {
    co_await Until([] { return UserInfo::LoadEnd; });
    CloudFile::WarningMutilDevices();
}

}  // namespace

void CloudFile::OnStart() {
    s_bToldTooLarge = false;
    StartRoutine(AskWhenSaveIsRead());
}

// The answer may open a dialog, so this waits for the texts too.
Routine CloudFile::AskWhenSaveIsRead() {
    co_await Until([] { return LocalFile::bReadEnd && !LocalizationInEditorMode::IsEmpty(); });
    DoFile::IsCanShowConflictUI = true;
    GetCFileInfo();
}

void CloudFile::GetCFileInfo() {
    if (!GoUtil::REGOK()) {
        if (Log::NetLog) Log::Info("UID <= 0 拒绝获取网络存档！");
        s_askedWithoutId = true;
        return;
    }
    std::string body = U::convert(ReqCFileInfo{
        {GoUtil::UID()}, SaveSummary::Local().Exp, LocalFile::Ver(), CheckVersion::ApkVersion()});
    if (Log::CloudFile) Log::Info("Req GetInfo : {0}", body);
    // An answer about a player that this device no longer plays (it took over another account's copy
    // meanwhile) says nothing of the save that it holds now.
    const auto onInfo = [player = GoUtil::UID()](const std::string& reply) {
        if (player == GoUtil::UID()) return OnInfo(reply);
        Log::Warning("the cloud copy's information of player {} came once this device played {}", player,
                     GoUtil::UID());
    };
    Connect({FileTType::Info, std::move(body), onInfo,
             [](FileErrorCode code) { Log::Warning("请求玩家存档信息失败：{}", static_cast<int>(code)); }});
}

void CloudFile::AskDeliveredOrders(Action then, bool grants) {
    if (!GoUtil::REGOK()) {
        if (then) then();
        return;
    }
    std::string body = U::convert(ReqCFileInfo{
        {GoUtil::UID()}, SaveSummary::Local().Exp, LocalFile::Ver(), CheckVersion::ApkVersion()});
    Connect({FileTType::Info, std::move(body),
             [player = GoUtil::UID(), then, grants](const std::string& reply) {
                 ResCFileInfo info = ReadReply<ResCFileInfo>(reply);
                 const bool answered = info.State == CFileState::Ok ||
                                       info.State == CFileState::FileNotExist ||
                                       info.State == CFileState::Empty;
                 if (answered && grants) KeepDeliveredOrders(player, std::move(info.Orders), true);
                 if (answered && player == GoUtil::UID()) {
                     if (!grants) s_delivered = std::move(info.Orders);
                     s_paid = std::move(info.Paid);
                     s_deliveredTo = player;
                 }
                 if (then) then();
             },
             [then](FileErrorCode code) {
                 Log::Warning("the orders delivered to the player could not be asked for: {}",
                              static_cast<int>(code));
                 if (then) then();
             }});
}

void CloudFile::OnInfo(const std::string& reply) {
    ResCFileInfo info = ReadReply<ResCFileInfo>(reply);
    const int state = static_cast<int>(info.State);
    if (Log::CloudFile) Log::Info("玩家存档信息 state：{} savever : {} exp : {}", state, info.Ver, info.Exp);
    EForceUpdate = ForceUpdate::Not;

    switch (info.State) {
        case CFileState::FileNotExist:
        case CFileState::Empty: Log::Info("服务器还没有您的存档信息： {}", state); [[fallthrough]];
        case CFileState::Ok: return DoGetFile(std::move(info));
        case CFileState::NeedForceUpdate: return NeedUpdateApk();
        case CFileState::FileJsErr: return Log::Warning("玩家存档信息获取异常：{}", state);
        default: return;
    }
}

void CloudFile::DoGetFile(ResCFileInfo info) {
    s_info = std::move(info);
    s_delivered = s_info->Orders;  // a device change, too, keeps them
    s_paid = s_info->Paid;
    s_deliveredTo = GoUtil::UID();
    if (UserInfo::LoadEnd) UserInfo::Instance().CountRecordedRecharges(s_delivered);
    DoFile::IsDeviceAllowUp = CompareIMEI();
    if (Log::CloudFile) Log::Info("{}", DoFile::IsDeviceAllowUp ? "允许该设备正常上传" : "不允许该设备上传");
    if (DoFile::IsDeviceAllowUp) {
        DoFile::FirstCompare();
    } else {
        PreStart::GoCoroutine(WarnWhenLoaded());
    }
}

// A player who has a save but no id yet, as after a first run without the network, registers only once
// the save is read, after the first look at the cloud copy. Until that look is made, every upload is refused.
void CloudFile::OnRegistered() {
    if (std::exchange(s_askedWithoutId, false)) GetCFileInfo();
}

bool CloudFile::CompareIMEI() {
    const std::string& cloudId = s_info->IMEI;
    const std::string deviceId = UserInfo::REALIMEI();
    if (cloudId.empty() || deviceId.empty() || cloudId == deviceId) return true;
    if (IsPlaceholder(cloudId)) {
        IsChangeQuietly = true;
        ChangeDevice();
        return true;
    }
    Log::Warning("IMEI 号不同 网络上IEMI :{}  设备IMEI : {}", cloudId, deviceId);
    return false;
}

void CloudFile::WarningMutilDevices() {
    Force("检测您有多个设备绑定同一个微信号，此设备需同步后进行游戏", [] {
        IsChangeQuietly = false;
        ChangeDevice();
    });
}

void CloudFile::ChangeDevice() {
    if (UserInfo::REALIMEI().empty()) {
        if (!IsChangeQuietly) FailDeviceChange("获取设备号失败");
    } else if (IsChangeQuietly) {
        RequestDeviceChange(FileTType::ChDevice, GoUtil::UID(), {}, {});
    } else {
        RequestDeviceChange(FileTType::ChDevice, GoUtil::UID(), &OnDeviceChanged,
                            [] { FailDeviceChange(kDeviceChangeFailed); });
    }
}

void CloudFile::OnDeviceChanged(const ResChDevice& answer) {
    if (answer.State != CFileState::Ok) return FailDeviceChange(RefusalText(answer.State));
    if (answer.Dic.empty()) {
        ViewMask::LockCircle(false);  // the warning's
        return Tell(kDeviceChanged);
    }
    // The orders delivered here go into the copy as the server recorded their sale, which its list of the
    // player's delivered orders tells: the list that this run read before may lack those bought since (the
    // upload that another device's hold refused brought none). Without an answer the copy takes them from
    // the list as it stands.
    AskDeliveredOrders(
        [dic = answer.Dic] {
            ViewMask::LockCircle(false);  // the warning's
            ReStart_ChangeDevice(dic);
        },
        false);
}

void CloudFile::ReStart_ChangeDevice(const SaveParts& dic) {
    AdoptOnThisDevice(dic);
    Force("同步游戏数据完毕，请重新启动游戏", &Lifecycle::RequestQuit);
}

void CloudFile::NeedUpdateApk() {
    EForceUpdate = ForceUpdate::Yes;
    Force("客户端版本过旧，请更新至最新版", &Lifecycle::RequestQuit);
    if (BuildManager::OnPlatform() == PlayPlatform::IOS) SingleIOSPlugin::GoToAppStore();
}

void CloudFile::ChangeImei(int anotheruid, Action act) {
    if (IsImeiEmpty()) return;
    const auto onAnswer = [act](const ResChDevice& answer) {
        const bool moved = answer.State == CFileState::Ok;
        Tell(moved ? kDeviceChanged : RefusalText(answer.State));
        if (moved) act();
    };
    RequestDeviceChange(FileTType::ChImei, anotheruid, onAnswer, [] { Tell(kDeviceChangeFailed); });
}

bool CloudFile::IsImeiEmpty() {
    if (!UserInfo::REALIMEI().empty()) return false;
    Tell("获取您的设备号失败，请给予获取设备号权限");
    return true;
}

}  // namespace nv
