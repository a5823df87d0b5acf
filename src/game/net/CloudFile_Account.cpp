// Binding the cloud save to a phone number, syncing it from one, and the head picture of a social account.

#include <utility>

#include "engine/core/Enum.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "game/devtools/DebugSwitch.h"
#include "game/net/CloudFile.h"
#include "game/net/DoFile.h"
#include "game/net/GoUtil.h"
#include "game/net/JsonPost.h"
#include "game/net/PhonePlugin.h"
#include "game/net/Regist.h"
#include "game/net/URL.h"
#include "game/net/windows/ViewTiny_BindPhone.h"
#include "game/net/windows/ViewTiny_SyncBUser.h"
#include "game/net/windows/ViewTiny_SyncPhone.h"
#include "game/platform/SharePlugins.h"
#include "game/player/LocalFile.h"
#include "game/player/SettingData.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/resources/CheckVersion.h"
#include "game/shell/settings/ViewTiny_Setting.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

// Bind and Sync each turn the player's id and a phone number kept by PhonePlugin into a JSON
// request, which _Bind and _Sync send with input locked. The reply's State then decides
// everything: OnBindAnswer pays a reward and marks the number bound, while OnSyncAnswer reloads,
// uploads, adopts the cloud copy or moves to another account through TakeOver. Saves are adopted
// in coroutines, so those calls return before the work has to be finished. The picture half is
// separate: loadIcon downloads an image, stores it under IconPath and shows it, and _LoadIcon
// reads that stored file back.
constexpr const char* kIconFile = "thirdIcon.png";
constexpr const char* kIconAvatar = "thirdIcon";
constexpr const char* kTestName = "带你飞";

void Tell(std::string_view text) {
    ViewTiny_Common::InstantiateSimple(text);
}

void TellWithCode(std::string_view text, CFileState state) {
    // The text is looked up before the number is joined on, since the joined string would no
    // longer match a localization key.
    ViewTiny_Common::InstantiateSimple(LocalizationFish::Get(text) + std::to_string(static_cast<int>(state)));
}

// Each request takes one count of the input lock, and its end gives back exactly that one.
void ConnectLocked(FileTType kind, std::string body, Callback<const std::string&> onAnswer,
                   Callback<FileErrorCode> onFailed) {
    ViewMask::Lock(true);
    CloudFile::Connect({kind, std::move(body),
                        [onAnswer](const std::string& reply) {
                            // The lock is released before the handler runs, so a popup or window
                            // that the handler opens does not start under this request's lock. The
                            // count stays balanced only while Connect calls exactly one of the two
                            // handlers, once.
                            ViewMask::Lock(false);
                            onAnswer(reply);
                        },
                        [onFailed](FileErrorCode code) {
                            ViewMask::Lock(false);
                            onFailed(code);
                        }});
}

// Plain equality, stricter than CompareIMEI: an empty or placeholder id in the answer does not
// match a device that has an id of its own.
bool IsThisDevice(const std::string& imei) {
    return imei == UserInfo::REALIMEI();
}

}  // namespace

// ---- Binding

void CloudFile::Bind(const ThirdUser& /*thridUser*/) {
    // IsImeiEmpty has already told the player why, so nothing more is shown here.
    if (IsImeiEmpty()) return;
    if (s_bBinding) return Log::Info("a binding is under way already");
    ReqBind request;
    request.UID = GoUtil::UID();
    request.Acct = PhonePlugin::m_PhoneNumToServer;
    request.Apk = CheckVersion::ApkVersion();
    request.IMEI = UserInfo::REALIMEI();
    std::string body = U::convert(request);
    if (Log::CloudFile) Log::Info("Req Bind : {0}", body);
    _Bind(std::move(body));
}

// Sets the flag without testing it; the refusal of a second binding sits in Bind, so a direct
// caller has to check IsBinding itself.
void CloudFile::_Bind(std::string strContent) {
    s_bBinding = true;
    ConnectLocked(
        FileTType::Bind, std::move(strContent),
        [](const std::string& reply) {
            // Cleared on both outcomes, and before the answer is handled, so that a new attempt is
            // possible by the time a popup reports this one.
            s_bBinding = false;
            OnBindAnswer(ReadReply<ResCommon>(reply).State);
        },
        [](FileErrorCode code) {
            s_bBinding = false;
            if (Log::CloudFile) Log::Info("req account failed code : {}", static_cast<int>(code));
            Tell("绑定失败，请检查您的网络环境");
        });
}

void CloudFile::OnBindAnswer(CFileState state) {
    switch (state) {
        // Ok alone goes on past the switch; every other state returns from it with the reward and
        // the bound state untouched.
        case CFileState::Ok: break;
        case CFileState::HadBinded: return Tell("该手机号已绑定其他游戏账号。");
        case CFileState::UnMarsh:
        case CFileState::InsertErr: return Tell("绑定失败，请重新绑定");
        case CFileState::OldVersion: Log::Warning("版本老化！！！！！！！！"); return NeedUpdateApk();
        default: return TellWithCode("绑定异常，错误码：", state);
    }

    // The reward is paid once for a number, and the record of it goes to disk with the jewels, before the
    // bound state: a binding that the server confirms again after a kill pays nothing more.
    SaveData_UserInfo& player = UserInfo::UserData();
    // Worked out before anything below changes its two inputs. With bind state 0 and no number
    // recorded, binding number A pays and records A. If the game is killed before the state
    // becomes 1, the next confirmation of A finds A recorded and pays nothing.
    const bool pays =
        LocalFile::BindState() == 0 && player.m_strBindRewardPhone != PhonePlugin::m_PhoneNumToServer;
    const Ref<ViewTiny_Common> popup = ViewTiny_Common::InstantiateSimple("绑定成功");
    // The popup only displays the reward. Without a popup the jewels are still granted below,
    // because that step depends on pays alone.
    if (pays && popup) popup->ShowBindPhoneReward();
    if (pays) {
        ViewTiny_BindPhone::GiveBindPhoneReward(ViewTiny_BindPhone::kBindReward, popup);
        player.m_strBindRewardPhone = PhonePlugin::m_PhoneNumToServer;
    }
    UserInfo::SaveNow("BindPhone");  // raises the local version and uploads every part
    _PhoneBindSuccess();
    _DoBindSuc();
}

void CloudFile::_PhoneBindSuccess() {
    LocalFile::SetBindState(1);
    if (SingleView<ViewTiny_BindPhone>::IsLifeOn(true)) SingleView<ViewTiny_BindPhone>::Instance()->Close();
    if (SingleView<ViewTiny_Setting>::IsLifeOn(true))
        SingleView<ViewTiny_Setting>::Instance()->ShowBindPhoneState();
}

// Also called by TakeOver, which has no phone binding window to close. After a binding, the state
// is simply set to 1 a second time.
void CloudFile::_DoBindSuc() {
    LocalFile::SetBindState(1);
    if (SingleView<ViewTiny_Setting>::IsLifeOn(true))
        SingleView<ViewTiny_Setting>::Instance()->ShowBindBtnState();
}

// ---- Syncing

void CloudFile::Sync(const ThirdUser& /*user*/) {
    // No device id is filled in: the answer names the device that the copy belongs to, and
    // OnSyncAnswer compares it on this side.
    ReqSync request;
    request.UID = GoUtil::UID();
    request.Acct = PhonePlugin::m_SyncServerPhoneNum;
    request.Ver = LocalFile::Ver();
    request.Apk = CheckVersion::ApkVersion();
    std::string body = U::convert(request);
    if (Log::CloudFile) Log::Info("Req Sync : {0} ", body);
    _Sync(std::move(body));
}

void CloudFile::_Sync(std::string strContent) {
    ConnectLocked(
        FileTType::Sync, std::move(strContent),
        [](const std::string& reply) { OnSyncAnswer(ReadReply<ResSync>(reply)); },
        [](FileErrorCode code) {
            if (Log::CloudFile) Log::Info("req account failed code : {}", static_cast<int>(code));
            Tell("同步失败，请检查您的网络环境");
        });
    // The window closes once the request is handed over, without waiting for the reply, so a
    // failure has to be reported by a popup of its own.
    if (const auto window = ViewTiny_SyncPhone::Instance(); window && window->Running()) window->Close();
}

void CloudFile::OnSyncAnswer(const ResSync& answer) {
    if (Log::CloudFile) {
        Log::Info("Sync State : {} UID : {}  cloudImei: {}", EnumName(answer.State), answer.UID, answer.IMEI);
    }
    const bool here = IsThisDevice(answer.IMEI);
    switch (answer.State) {
        case CFileState::Ok:
            // A copy that belongs to another device is not applied: it is only logged, and the
            // local save stays as it is.
            if (!here) return Log::Info("imei号不同  {}", answer.IMEI);
            // No parts means nothing to write, so only the version is handed to LocalFile before
            // the reload.
            if (answer.Dic.empty()) {
                LocalFile::Lock(answer.Ver, [] {});
                return _ReStart();
            }
            // KeepCloudCopy takes the parts by value, so the coroutine owns them after this reply
            // is gone.
            PreStart::GoCoroutine(KeepCloudCopy(answer.Dic, answer.Ver));
            return;
        case CFileState::OldVersion: Log::Warning("版本老化22222！！！！！！！！"); return NeedUpdateApk();
        case CFileState::NeedUpload:
            if (Log::CloudFile) Log::Info("Sync ---> NeedUpload");
            if (!here) return Log::Info("imei号不同 {}", answer.IMEI);
            // The local save is the one to keep here, so the state is set for DoFile and nothing
            // is read from the answer's parts.
            return DoFile::SetTransState(FileTransfState::Uping);
        case CFileState::NotNeedSync:
            if (Log::CloudFile) Log::Info("Sync ---> NotNeedSync");
            if (!here) return Log::Info("imei号不同 imei : {}", answer.IMEI);
            return _ReStart();
        case CFileState::FileJsErr:
        case CFileState::UnMarsh:
            Log::Warning("Sync Json Error");
            return TellWithCode("同步失败，错误代码：", answer.State);
        case CFileState::AnotherUser:
            // The action holds its own copy of the answer, because it can run long after this
            // function has returned. A copy already on this device is taken over at once;
            // otherwise ChangeImei must first move it here, and it runs TakeOver only when the
            // server answers Ok.
            SingleView<ViewTiny_SyncBUser>::Instance()->Show(answer, [answer] {
                if (IsThisDevice(answer.IMEI)) return TakeOver(answer);
                Log::Info("imei号不同  {}", answer.IMEI);
                ChangeImei(answer.UID, [answer] { TakeOver(answer); });
            });
            return;
        case CFileState::NotExistUser: return Tell("此手机号未绑定游戏记录，无法进行同步！请先绑定手机号。");
        case CFileState::Empty: return Log::Warning("网络存档内容为空");
        default: return TellWithCode("同步异常，错误码：", answer.State);
    }
}

// The other account's save is written here in the step that takes its version, and this device goes on under
// that account's id.
void CloudFile::TakeOver(const ResSync& answer) {
    PreStart::GoCoroutine(KeepCloudCopy(answer.Dic, answer.Ver));
    // From here on, an information reply still under way for the former id no longer matches the
    // player, and GetCFileInfo's handler drops it.
    Regist::SetUID(answer.UID);
    // Whoever follows the player's id learns of it now: the order pool, whose ids were issued to the
    // account left behind and would be refused under this one.
    UserInfo::SetData().SetIPlayerID(answer.UID);
    // The account was found through its phone number, so it counts as bound, and no reward is paid
    // on this path.
    _DoBindSuc();
}

// ---- The head picture

std::string CloudFile::IconPath() {
    // No separator is inserted, so RootPath has to end with one.
    return UserInfo::RootPath() + kIconFile;
}

void CloudFile::RechargeSetData() {
    SettingData& settings = UserInfo::SetData();
    if (URL::IsTestUrl()) {
        settings.SetName(kTestName);
    } else if (const auto& account = SharePlugins::ThirdUser) {
        if (Log::CloudFile) Log::Info("重新设置昵称  : {}", account->userName.value_or(""));
        settings.SetName(account->userName.value_or(""));
        // A missing name is stored as an empty one, but a missing or empty picture link leaves the
        // earlier link in place.
        if (account->userIcon && !account->userIcon->empty()) settings.IconLink = *account->userIcon;
    }
    LoadIcon();
}

void CloudFile::LoadIcon() {
    PreStart::GoCoroutine(loadIcon());
}

Routine CloudFile::loadIcon() {
    // The stored link is the fallback: the test picture goes before it, and so does the signed-in
    // account's own link outside the test server.
    std::string url = UserInfo::SetData().IconLink;
    if (URL::IsTestUrl()) {
        url = URL::TestIcon();
    } else if (SharePlugins::ThirdUser && SharePlugins::ThirdUser->userIcon) {
        url = *SharePlugins::ThirdUser->userIcon;
    }
    if (Log::CloudFile) Log::Info("获取到icon URL : {}", url);
    // Looked up anew at each use, since the bar found before the download may be gone after it.
    const auto topBar = [] { return Scene::FindComponent<ViewInner_CommonTop>(); };
    if (url.empty()) {
        if (Log::CloudFile) Log::Info("Url icon empty");
        if (const auto bar = topBar()) bar->SetHead();
        co_return;
    }
    const HttpRequest request = Http::Get(url);
    co_await Until([request] { return request.IsDone(); });
    // A failed request and bytes that do not decode end the same way: a warning, with the stored
    // file, the avatar setting and the shown head unchanged.
    const std::optional<Image> picture = request.Failed() ? std::nullopt : Image::Decode(request.Bytes());
    if (!picture) {
        Log::Warning("下载icon出错");
        co_return;
    }
    try {
        picture->SavePng(IconPath());
    } catch (const std::runtime_error& error) {
        Log::Warning("下载icon出错: {}", error.what());
        co_return;
    }
    if (Log::CloudFile) Log::Info("下载icon成功 ...");
    // Set only after the file is written, so a failed save does not leave the settings pointing at
    // a picture that was not stored.
    UserInfo::SetData().SetAvatar(kIconAvatar);
    const std::shared_ptr<Texture> texture = Texture::FromEncoded(request.Bytes(), kIconFile);
    if (SingleView<ViewTiny_Setting>::IsLifeOn(true))
        SingleView<ViewTiny_Setting>::Instance()->ShowAvatar(texture);
    if (const auto bar = topBar()) bar->SetHead(texture);
}

Routine CloudFile::_LoadIcon(Callback<std::shared_ptr<Texture>> act) {
    const std::optional<std::string> bytes = Files::Read(IconPath());
    // The wait puts act in a later frame than the start of the read, so a caller cannot count on
    // having the picture when its own call returns.
    co_await NextFrame();
    if (bytes) {
        // act runs only with a usable texture. When the file is missing or cannot be decoded it is
        // not called at all, so nothing should wait on it.
        if (auto texture = Texture::FromEncoded(*bytes, kIconFile)) co_return act(std::move(texture));
    }
    if (Log::CloudFile) ViewTiny_Common::InstantiateSimple("下载icon出错 texture == null ");
}

}  // namespace nv
