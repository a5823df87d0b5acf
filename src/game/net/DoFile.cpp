#include "game/net/DoFile.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/io/KeyValueStore.h"
#include "game/devtools/DebugSwitch.h"
#include "game/net/CloudFile.h"
#include "game/net/CloudTask.h"
#include "game/net/GoUtil.h"
#include "game/net/windows/ViewTiny_SyncConflict.h"
#include "game/player/LocalFile.h"
#include "game/player/SaveFile.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

constexpr const char* kNoInfoText = "获取您的存档信息失败，请联网后重试。";
constexpr const char* kBusyText = "网络正忙，请稍后再试。";
constexpr const char* kFailedText = "数据上传失败，请检查网络后重试。";
constexpr const char* kConflictText =
    "您好，检测到您的（本地存档）和（网络存档）有冲突，请在良好的网络状态下，"
    "重新进入游戏，或者在设置界面中点击同步按钮，进行同步";

void Trace(std::string_view line) {
    if (Log::CloudFile) Log::Info("{}", line);
}

bool IsAccepted(CFileState result) {
    return result >= CFileState::Ok;
}

// No answer came (a timeout, no connection), or nothing could be sent (a part that could not be read): the
// same upload may well go later. A refusal would only be refused again.
bool CameToNothing(CFileState result) {
    const int code = static_cast<int>(result);
    return code == static_cast<int>(FileErrorCode::TimeOut) ||
           code == static_cast<int>(FileErrorCode::WwwError);
}

// The server refused the save for its size: sent again as it is, it would be refused again, so it waits for
// the next save's upload and is not tried again on a timer.
bool IsTooLarge(CFileState result) {
    return static_cast<int>(result) == static_cast<int>(FileErrorCode::TooLarge);
}

// Seconds of real time before an upload that came to nothing goes again: longer each time, up to the last.
constexpr float kFirstRetry = 10;
constexpr float kLastRetry = 300;

// Only a player with a bound account is told of conflicts, since only that player can settle them.
bool IsBound() {
    return LocalFile::BindState() == 1;
}

bool IsMessageOpen() {
    return std::ranges::any_of(TinyPanelMgr::Popups(), [](const Ref<IView_Tiny>& popup) {
        return static_cast<bool>(popup.As<ViewTiny_Common>());
    });
}

void Tell(std::string_view message) {
    ViewTiny_Common::InstantiateSimple(message);
}

// The player and the cloud copy (its version and experience) that this device's save was kept over.
constexpr const char* kKeptChoiceKey = "keptOverCloud";

std::string CopyOf(int player, const ResCFileInfo& cloud) {
    return fmt::format("{} {} {}", player, cloud.Ver, cloud.Exp);
}

Routine CompareWhenLoaded() {
    co_await Until([] { return UserInfo::LoadEnd; });
    DoFile::FirstCompare();
}

}  // namespace

bool DoFile::IsUploading() {
    return transfState == FileTransfState::Uping || transfState == FileTransfState::UpingStrongly;
}

void DoFile::AskForInfoAgain() {
    Log::Info("还没有获取网络存档的关键信息！");
    IsCanShowConflictUI = false;
    CloudFile::GetCFileInfo();
}

void DoFile::UseLocalStrongly() {
    NoteKeptChoice();
    s_bOwesChoice = true;
    SetTransState(FileTransfState::UpingStrongly);
}

void DoFile::NoteKeptChoice() {
    const std::optional<ResCFileInfo>& cloud = CloudFile::CFileInfo();
    if (!cloud) return;
    const std::string copy = CopyOf(GoUtil::UID(), *cloud);
    if (KeyValueStore::GetString(kKeptChoiceKey) == copy) return;
    KeyValueStore::SetString(kKeptChoiceKey, copy);
    KeyValueStore::Save();
}

void DoFile::ForgetKeptChoice() {
    s_bOwesChoice = false;
    if (!KeyValueStore::HasKey(kKeptChoiceKey)) return;
    KeyValueStore::DeleteKey(kKeptChoiceKey);
    KeyValueStore::Save();
}

// The player kept this device's save over the very copy that the cloud holds, and the upload that carried
// the choice never reached it (no server then, and the game ended before it came back).
bool DoFile::KeptChoiceHolds(const ResCFileInfo& cloud) {
    if (!KeyValueStore::HasKey(kKeptChoiceKey)) return false;
    if (KeyValueStore::GetString(kKeptChoiceKey) == CopyOf(GoUtil::UID(), cloud)) return true;
    Trace("the cloud copy that this device's save was kept over has changed since: the two are compared");
    ForgetKeptChoice();
    return false;
}

// Once per failure that came to nothing, and one at a time: an upload that ends well meanwhile makes it moot.
// A retry waits only while its routine does. One whose routine was stopped before its time (with the game
// that started it, where the process outlives a game) holds back no retry of the game after it, nor lengthens
// its wait.
void DoFile::RetryLater() {
    if (s_retry && !s_retry->IsDone()) return;
    if (s_retry) s_fRetryDelay = 0;
    s_fRetryDelay = std::clamp(s_fRetryDelay * 2, kFirstRetry, kLastRetry);
    s_retry = PreStart::GoCoroutine(Retry(s_fRetryDelay));
}

Routine DoFile::Retry(float seconds) {
    co_await RealSeconds(seconds);
    s_retry.reset();  // the upload that it starts may come to nothing at once, and wait again
    if (transfState != FileTransfState::Err) co_return;
    Trace("an upload that came to nothing goes again");
    SetTransState(FileTransfState::Uping);
}

void DoFile::SetTransState(FileTransfState value) {
    // The wish is dropped, but the raised save version makes the comparison that follows upload.
    if (transfState == FileTransfState::NotGetInfo) return AskForInfoAgain();

    if (!IsDeviceAllowUp || transfState == FileTransfState::NotSameIMEI) {
        return Log::Warning("绑定的是另一台设备。");
    }
    if (SaveFile::AreUploadsHeld() && value != FileTransfState::CanUp) {
        return Trace("a damaged save was loaded: nothing goes up until the cloud copy has been compared");
    }
    if (LocalFile::IsLock) return Trace("等一下，读取新存档ing");
    if (IsUploading()) {
        Trace("正在上传，请稍等。。");
        bWaitQueue = true;
        return;
    }
    // The player's choice of this device's copy over the cloud's goes with every upload until one has
    // taken it there.
    if (value == FileTransfState::Uping && s_bOwesChoice) value = FileTransfState::UpingStrongly;
    transfState = value;
    if (!IsUploading()) return;
    const bool strongly = value == FileTransfState::UpingStrongly;
    CloudFile::UploadAllFile(static_cast<int>(value),
                             [strongly](CFileState result) { OnFullUploadEnded(result, strongly); });
}

void DoFile::OnFullUploadEnded(CFileState result, bool strongly) {
    if (IsAccepted(result)) {
        transfState = FileTransfState::CanUp;
        s_fRetryDelay = 0;
        if (strongly) ForgetKeptChoice();
        Trace("可以上传了");
        return SendQueuedUpload();
    }
    transfState = FileTransfState::Err;
    if (Log::CloudFile) Log::Info("传输失败。。reason : {}", static_cast<int>(result));
    if (CameToNothing(result)) RetryLater();
    if (IsTooLarge(result)) CloudFile::TellSaveTooLarge();
    if (!IsBound()) return;

    if (result == CFileState::NotSameImei) {
        transfState = FileTransfState::NotSameIMEI;
        UpCallBack(UpState::NotSameIMEI);
    } else if (result == CFileState::Conflict) {
        UpCallBack(UpState::UpConlict);
    }
}

void DoFile::SendQueuedUpload() {
    if (!std::exchange(bWaitQueue, false)) return;
    Trace("排队的数据上传！");
    SetTransState(FileTransfState::Uping);
}

void DoFile::UploadMainFile(FileTransfState transf, Callback<UpState> callback) {
    if (transfState == FileTransfState::NotGetInfo) {
        if (IsDeviceAllowUp) AskForInfoAgain();
        return callback(UpState::NotGetInfo);
    }
    if (!IsDeviceAllowUp) {
        Log::Warning("您的存档信息绑定在其他设备上，请在此设备上同步后进行游戏。");
        return callback(UpState::NotSameIMEI);
    }
    if (SaveFile::AreUploadsHeld()) return callback(UpState::NotGetInfo);
    if (IsUploading()) {
        bWaitQueue = true;
        return callback(UpState::NetBusy);
    }
    transfState = transf;
    if (transf != FileTransfState::Uping) return;
    CloudFile::UploadMainFile(static_cast<int>(transf),
                              [callback](CFileState result) { OnMainUploadEnded(result, callback); });
}

void DoFile::OnMainUploadEnded(CFileState result, const Callback<UpState>& callback) {
    if (IsAccepted(result)) {
        transfState = FileTransfState::CanUp;
        s_fRetryDelay = 0;
        Trace("上传main存档成功");
        callback(UpState::OK);
        return SendQueuedUpload();
    }
    if (Log::CloudFile) Log::Info("上传失败。。reason : {}", static_cast<int>(result));
    transfState = FileTransfState::Err;
    // The part went nowhere, and the cloud copy lacks what the save holds since: the whole save goes later.
    if (CameToNothing(result)) RetryLater();
    if (IsTooLarge(result)) CloudFile::TellSaveTooLarge(true);
    callback(result == CFileState::Conflict && IsBound() ? UpState::UpConlict : UpState::UpErr);
}

void DoFile::UpCallBack(UpState up, const Action& actUpOk) {
    ViewMask::LockCircle(false);
    if (up == UpState::OK) return actUpOk();
    if (!UISceneManager::Instance()) return;  // no screen to tell the player on
    if (up == UpState::NotGetInfo) return Tell(kNoInfoText);
    if (IsMessageOpen()) return;

    switch (up) {
        case UpState::NetBusy: return Tell(kBusyText);
        case UpState::UpErr: return Tell(kFailedText);
        case UpState::UpConlict: return Tell(kConflictText);
        case UpState::NotSameIMEI: return CloudFile::WarningMutilDevices();
        default: return Log::Error("what up state : {}", EnumName(up));
    }
}

// After a damaged part was set aside, its file is missing until the next save, but what was loaded in its
// place is what must be compared. The load is what tells a part damaged or missing, and holds uploads then:
// information that comes before the load is over is compared once it is.
void DoFile::FirstCompare() {
    if (!UserInfo::LoadEnd) {
        PreStart::GoCoroutine(CompareWhenLoaded());
        return;
    }
    LocalFile::CheckFile();
    if (LocalFile::State == LFileState::Ok || SaveFile::AreUploadsHeld()) {
        transfState = FileTransfState::GetInfoDone;
        CompareSaveData();
        // A conflict left for the uploads to settle goes up as before, not for the sake of an order.
        CloudFile::KeepDeliveredOrders(GoUtil::UID(), CloudFile::CFileInfo()->Orders,
                                       transfState != FileTransfState::GetInfoDone);
    } else if (LocalFile::State == LFileState::NotExist) {
        Trace("本地存档还不存在");
    } else {
        Log::Warning("本地存档已炸 ：{}", EnumName(LocalFile::State));
    }
}

// Less experience than the cloud's is a conflict whatever the versions say.
void DoFile::CompareSaveData() {
    const ResCFileInfo& cloud = CloudFile::CFileInfo().value();
    if (SaveFile::AreUploadsHeld()) return CompareAfterDamage(cloud);
    if (KeptChoiceHolds(cloud)) {
        Log::Info("this device's save, kept over the cloud copy, has not reached it yet: it goes up now");
        s_bOwesChoice = true;
        SetTransState(FileTransfState::UpingStrongly);
    } else if (SaveSummary::Local().Exp < cloud.Exp) {
        Log::Warning("可能是玩家被清档了，其他设备进入后发现没有云端记录高");
        _ShowConflictUI();
    } else if (cloud.Ver > LocalFile::Ver()) {
        Log::Warning("本地记录号太低：{}", LocalFile::Ver());
        _ShowConflictUI();
    } else if (cloud.Ver == LocalFile::Ver()) {
        Trace("进入游戏对比信息后，服务器是最新状态");
        SetTransState(FileTransfState::CanUp);
    } else {
        Trace("进入游戏对比信息后，需要立马上传");
        SetTransState(FileTransfState::Uping);
    }
}

// A cloud copy that may hold more than a save that had to be loaded from an older generation, or from
// defaults, is offered whether or not the account is bound: uploading would lose it for good. The counter
// compared is the one that the loaded generation was saved under, not the device's, which had gone on since.
void DoFile::CompareAfterDamage(const ResCFileInfo& cloud) {
    const bool hasCopy = cloud.State == CFileState::Ok && !cloud.Dic.empty();
    const int64_t loaded = std::min(SaveFile::HeldGeneration().value_or(LocalFile::Ver()), LocalFile::Ver());
    const bool holdsMore =
        SaveSummary::Local().Exp < cloud.Exp || loaded < cloud.Ver || SaveFile::WasAPartLost();
    if (!hasCopy || !holdsMore) {
        SaveFile::ReleaseUploads();
        return CompareSaveData();
    }
    Log::Warning("a damaged save was set aside, and the cloud copy may hold more: the player chooses");
    IsCanShowConflictUI = false;
    SingleView<ViewTiny_SyncConflict>::Instance()->Show();
}

void DoFile::_ShowConflictUI() {
    if (!IsBound()) return Log::Info("没有绑定微信，不提示冲突。");
    if (!std::exchange(IsCanShowConflictUI, false)) return UpCallBack(UpState::UpConlict);
    SingleView<ViewTiny_SyncConflict>::Instance()->Show();
}

}  // namespace nv
