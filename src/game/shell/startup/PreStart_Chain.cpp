// The start-up: a chain of loading steps behind the title screen, which ends in the first scene.

#include <array>
#include <functional>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "game/activities/GameEntryTime.h"
#include "game/activities/HttpActivity.h"
#include "game/activities/XinChunCommon.h"
#include "game/devtools/DebugSwitch.h"
#include "game/fishing/actors/GameElementCtrl.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/net/AppleReqPfu.h"
#include "game/net/CloudFile.h"
#include "game/net/GoDoor.h"
#include "game/net/GoUtil.h"
#include "game/net/NetReceiver.h"
#include "game/net/Regist.h"
#include "game/net/socket/EventManagerNet.h"
#include "game/net/socket/NetManager.h"
#include "game/payment/AndroidPaymentQiHooPlugin.h"
#include "game/payment/ApplePayTrack.h"
#include "game/payment/AppleTrade.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/SinglePay.h"
#include "game/platform/AppleEvaluate.h"
#include "game/platform/DataCollect.h"
#include "game/platform/IosUIPlugin.h"
#include "game/platform/PluginsManager.h"
#include "game/platform/SingleIOSPlugin.h"
#include "game/platform/TalkingDataPlugin.h"
#include "game/player/AutoSave.h"
#include "game/player/LocalFile.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/AchievementInfo.h"
#include "game/quests/QuestUICtrl.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/rewards/DailyVitReward.h"
#include "game/rewards/GiftCodeRetry.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/UI_ViewPool.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/home/RoleValueCtrl.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/CheckVersion.h"
#include "game/shell/resources/Lang.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/resources/OtherBundle.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_GameStartLoading.h"
#include "game/social/FriendCtrl.h"
#include "game/social/GoNoticeHttp.h"
#include "game/social/HttpBorad.h"
#include "game/social/HttpNotice.h"
#include "game/social/RankCtrl.h"
#include "game/social/SocialCtrl.h"

namespace nv {
namespace {

constexpr float kLastCount = 13;
constexpr float kOpeningSeconds = 1;
constexpr float kAfterSaveSeconds = 0.2f;
constexpr double kPatienceSeconds = 5;
constexpr float kDesignHeight = 960;
constexpr float kDesignFieldOfView = 60;

bool IsApplePath() {
    return BetaMode::SDKMode == eSDKMode::C_IOS;
}

// Starts some work and waits for it to call back, but not for ever: a silent server must not hold up the
// game.
Routine AwaitCallback(std::string_view what, std::function<void(Action)> start) {
    const auto done = std::make_shared<bool>(false);
    start([done] { *done = true; });
    const double deadline = Time::RealExact() + kPatienceSeconds;
    while (!*done && Time::RealExact() < deadline) co_await NextFrame();
    if (!*done) Log::Warning("start-up goes on without {}", what);
}

// The game cannot run without its texts or its tables. The exception ends the chain.
void ReadVitalBundle(std::string_view name, void (*open)(const OtherBundle::OnText&),
                     void (*load)(std::string_view)) {
    try {
        bool found = false;
        open([&](const std::string& text) {
            found = true;
            load(text);
        });
        if (!found) throw std::runtime_error(fmt::format("cannot start without the asset \"{}\"", name));
    } catch (const std::exception& fault) {
        View_GameStartLoading::Instance->ShowFault(fault.what());
        throw;
    }
}

void AskServerTime() {
    GoUtil::TryServerTime([](const std::string& text) {
        const std::optional<DateTime> now = DateTime::Parse(text);
        if (!now) return;
        NetReceiver::m_CurrTime = *now;
        GameEntryTime::SetNowTime(text);
    });
}

// Managers without per-frame work or life-cycle hooks are made at their first use instead.
void AddManagers(Node& evt) {
    if (GoDoor::V2) {
        evt.AddComponent<Regist>();
        evt.AddComponent<DataCollect>();
    }
    if (GoDoor::Daddy.IsOn()) {
        evt.AddComponent<RankCtrl>();
        evt.AddComponent<SocialCtrl>();
        evt.AddComponent<FriendCtrl>();
    }
    evt.AddComponent<LocalFile>();
    evt.AddComponent<CloudFile>();
    evt.AddComponent<AutoSave>();
    evt.AddComponent<OtherBundle>();
    evt.AddComponent<CheckVersion>();
    evt.AddComponent<QuestUICtrl>();
    evt.AddComponent<MarkMgr>();
    evt.AddComponent<StandardTrade>();
    evt.AddComponent<GameElementCtrl>();
    evt.AddComponent<FaHuoXiTong>();
    if (!IsApplePath()) evt.AddComponent<HttpPaymentCtrl>();
    evt.AddComponent<GiftCodeRetry>();
    evt.AddComponent<EventManagerNet>();
    evt.AddComponent<NetManager>();
    if (!DebugSwitch::bGameEntryTest) evt.AddComponent<HttpActivity>();
    evt.AddComponent<HttpNotice>();
    if (IsApplePath()) {
        evt.AddComponent<SingleIOSPlugin>();
        evt.AddComponent<AppleReqPfu>();
        evt.AddComponent<AppleTrade>();
        evt.AddComponent<AppleEvaluate>();
        evt.AddComponent<ApplePayTrack>();
        evt.AddComponent<IosUIPlugin>();
    }
}

void LoadProgress(bool fromCloud) {
    RenwuSystemManager::Instance().Load(fromCloud);
    AchievementInfo::ClssifyAchvData();
}

void _LoadChallenge() {
    UserInfo& user = UserInfo::Instance();
    user.LoadChallengState();
    user.LoadFishState();
    user.LoadPassReset();
    user.LoadAllResetTime();
    user.LoadLevelOpenChallenge();
    user.ChallengeResetData();
}

void _LoadLesson() {
    const bool yetEnter = UserInfo::IsAlreadyEnter(MapInfo::Place1_1);
    const bool isTestPackage = !IsApplePath() && DebugSwitch::bGameEntryTest;
    PreStart::FirstGuide = !yetEnter && UserInfo::UserData().Level() <= 1 && !isTestPackage;
    GoUtil::AfterInitEquip = true;
}

// The Qihoo store wants to know the player's role: at each start, and once when it is new.
void UploadRoleToChannel() {
    if (BuildManager::IsEditor() || BuildManager::OnPlatform() != PlayPlatform::Android ||
        SinglePay::OnlinePayType() != PayType_Online::qihoo)
        return;
    AndroidPaymentQiHooPlugin::UploadInfo(AndroidPaymentQiHooPlugin::Enter_Server);
    UserInfo& user = UserInfo::Instance();
    if (user.QiHooCreateRole()) return;
    user.SetQiHooCreateRole(true);
    AndroidPaymentQiHooPlugin::UploadInfo(AndroidPaymentQiHooPlugin::Create_Role);
}

void NetCheck() {
    if (!UserInfo::CheckNetwork() && LocalFile::BindState())
        ViewTiny_Common::InstantiateSimple(
            "为了避免您的存档数据丢失，请保持在打开数据连接或连接WIFI的情况下进行游戏");
}

}  // namespace

Routine PreStart::StartUp() {
    static constexpr std::array kSteps{
        &PreStart::_Load1_AddCommonScripts,
        &PreStart::_Load_Sound,
        &PreStart::_Load_Option,
        &PreStart::_Load_ReadBaseFont,
        &PreStart::_Load_ReadBaseData,
        &PreStart::_Load_AllInfoLoad,
        &PreStart::_LoadNetBoard,
        &PreStart::_LoadNetImage,
        &PreStart::_LocalizeMutilLang,
        &PreStart::_LoadEnd,
    };

    if (FitMode::eFitOption == FitOption::Aspect_HighX) WexoUtil::SetCameraRect(UI_camera);
    AskServerTime();
    _Load_LoadingView();
    co_await Seconds(kOpeningSeconds);

    _UpdateProgress_GameLoad();
    ViewMask::Lock(true);
    for (const auto step : kSteps) {
        co_await (this->*step)();
        _UpdateProgress_GameLoad();
        co_await NextFrame();
    }
    co_await NextFrame();
    // The driver readies every way the game draws behind this screen, so that no frame of play waits for it:
    // the first scene, home or a new player's first place, comes only after it. A new player's first place
    // waits only for its own; the rest are readied behind it (Shader::WantEveryWay).
    if (!FirstGuide || InTestScene()) Shader::WantEveryWay();
    while (Shader::IsPreparing()) co_await NextFrame();

    _ActGameStartTo();
    ViewMask::Lock(false);
    XinChunCommon::InitXinChunActivity();
    DailyVitReward::RefreshDailyVitReward();
    XinChunCommon::UpdateSignIn();
}

void PreStart::_Load_LoadingView() {
    m_UILoading->InitSize();
    UI_camera3D->fieldOfView = static_cast<float>(ScreenHeight()) / kDesignHeight * kDesignFieldOfView;
}

void PreStart::_UpdateProgress_GameLoad() {
    GameLoadPercent = ++_fIdxLoading / kLastCount;
    if (DebugSwitch::GameLog) Log::Info("UpdateProgress_GameLoad :{}/{}", _fIdxLoading, kLastCount);
    m_UILoading->UpdateProgress_GameLoad(GameLoadPercent);
}

Routine PreStart::_Load1_AddCommonScripts() {
    PluginsManager::Load();
    co_await _LocalizeMutilLang();
    _UpdateProgress_GameLoad();
    AddManagers(*_goEvt);
    UI_ViewPool::GetCommonUI<RoleValueCtrl>("RoleValueCtrl");
}

Routine PreStart::_Load_Sound() {
    return AwaitCallback("sound", [](Action done) { VoiceCtrl_UI::Instance()->LoadSound(done); });
}

Routine PreStart::_Load_Option() {
    // The settings only call back on the iOS path, where the server decides whether gift codes are offered.
    UserInfo::LoadSettingData([] {
        if (IsApplePath()) AppleReqPfu::Instance()->ReqShow(ReqPfuType::CDK);
    });
    VoiceCtrl_UI::Instance()->Play_BGM();
    co_return;
}

Routine PreStart::_Load_ReadBaseFont() {
    ReadVitalBundle("font", OtherBundle::TryFontData, LocalizationFish::LoadFont);
    co_return;
}

Routine PreStart::_Load_ReadBaseData() {
    ReadVitalBundle("data", OtherBundle::TryGameData, GameData::LoadData);
    co_return;
}

Routine PreStart::_Load_AllInfoLoad() {
    AutoSave::CheckSpace();
    UserInfo::Instance().LoadX();
    while (!UserInfo::LoadEnd) co_await NextFrame();

    LoadProgress(false);
    if (IsApplePath()) {
        AppleTrade::InitIosCallBack();
        _PreInitAd();
        AppleEvaluate::Instance()->InitEvaluate();
        AppleTrade::Instance()->LoadAppleProduct();
    } else {
        FaHuoXiTong::LoadPayData();
    }
    _LoadChallenge();
    _LoadLesson();
    co_await Seconds(kAfterSaveSeconds);
}

// The iOS ads wait for a server time later than the default date.
void PreStart::_PreInitAd() {
    GoUtil::TryServerTime(Bind(this, [this](const std::string& text) {
        if (text.empty()) return Log::Warning("用户登录 失败");
        const TimeSpan sinceDefault = WexoUtil::StringToDate(text) - WexoUtil::DefaultDate();
        _bPreInitAd = sinceDefault.Days() > 0;
    }));
}

Routine PreStart::_LoadNetBoard() {
    co_await AwaitCallback("the board", [](Action done) { GoCoroutine(HttpBorad::StartGetBorad(done)); });
    co_return;
}

Routine PreStart::_LoadNetImage() {
    UserInfo& user = UserInfo::Instance();
    if (user.IsRecevieBoard && HttpBorad::m_Version != UserInfo::UserData().m_BoardVersion)
        co_await AwaitCallback("the board's picture",
                               [](Action done) { GoCoroutine(HttpBorad::DownLoadImage(done)); });
    co_return;
}

Routine PreStart::_LocalizeMutilLang() {
    if (Lang::eMode() == LangMode::MultiLang) co_await AwaitCallback("the language", Lang::LocalizeMultiLang);
}

Routine PreStart::_LoadEnd() {
    TalkingDataPlugin::SetAccount();
    AchievementInfo::RefreshAchvBuyAqua();
    GoCoroutine(GoNoticeHttp::TryScrollNotice());
    UploadRoleToChannel();
    NetCheck();
    loadfinish = true;
    co_return;
}

static const Assets::Needed kBootScene({"scenes/Boot.xml"}, "the first scene, which starts the game");
static const NeededTemplates kRoleValues({"UI/Common/RoleValueCtrl"},
                                         "the energy, gold and jewels of the top bar");

// A test scene that carries the boot object keeps the game in it once it has loaded.
bool PreStart::InTestScene() {
    return Scene::Name() != "Boot";
}

// Decided here, while the boot scene still shows, whichever scene comes first: a test scene is told apart
// from the boot scene only until then.
void PreStart::_ActGameStartTo() {
    if (InTestScene()) {
        m_UILoading->GetNode().Destroy();  // as a change of scene would
        return;
    }
    if (FirstGuide) {
        // The home menu wakes with the globe view, and other scenes rely on it.
        UI_ViewPool::GiveSceneUI("TUI_WorldSphere")->Out();
        WexoUtil::GoPlaceByIdx(0);
        return;
    }
    UISceneManager::Instance()->ChangeScene(SCENEType::UI_Main);

    UserInfo::Instance().RefreshData_Popup();
}

void PreStart::ReLoad() {
    LoadProgress(true);
    _LoadChallenge();
    _LoadLesson();
}

}  // namespace nv
