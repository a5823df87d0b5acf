/*
 * Offers rewarded videos from two networks and pays the player for watching them. InitAppleAds
 * checks the day's counts, sets up the networks and starts the polling, through which Inquire
 * notes who is ready and shows the buttons. A press in IosMenu locks the screen, records the kind
 * of reward and calls PlayAd. The network's event later ends in GiveReward, which pays by the
 * recorded kind. iOSNet hides the buttons when the connection is reported missing.
 */
#include "game/platform/AppleAds.h"

#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/scene/Event.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/AppleReqPfu.h"
#include "game/net/URL.h"
#include "game/platform/SdkCall.h"
#include "game/platform/SingleIOSPlugin.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/windows/ViewTiny_CDKShow.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr const char* kDateFormat = "yyyy/MM/dd";
constexpr const char* kReason = "ios看视频";
constexpr const char* kGameIdZelm = "3718201";
constexpr const char* kGameIdRegion = "3718202";
constexpr int kPlatformWithoutPolling = 2;

// A network's answer to a question; without one, no.
template <class... Args>
bool Ask(std::string_view method, const Args&... args) {
    if (!Bridge::IsConnected()) return false;
    try {
        return Bridge::Call<bool>(method, args...);
    } catch (const BridgeError&) {
        return false;
    } catch (const JsonRecordError&) {
        return false;
    }
}

Routine ReleaseLater() {
    co_await RealSeconds(AppleAds::kReleaseDelay);
    ViewMask::Lock(false);
}

void MusicOn(bool on) {
    // Applies to both directions, so the end of a video does not start music for a player who has
    // turned it off.
    if (!UserInfo::SetData().m_bBgMusic) return;
    if (on) {
        VoiceCtrl_UI::Instance()->Play_BGM();
    } else {
        VoiceCtrl_UI::Instance()->Stop_BGM();
    }
}

}  // namespace

NV_COMPONENT(AppleAds);
NV_COMPONENT(IosMenu);
NV_COMPONENT(iOSNet);

void AppleAds::OnCreate() {
    s_instance = this;
    Bridge::Listen(kListener, "onAppLovinEventReceived", Bind(this, &AppleAds::onAppLovinEventReceived));
    // The result arrives as text. atoi turns anything that is not a number into 0, which counts as
    // a video without a reward.
    Bridge::Listen(kListener, "onRewardedVideoResult", Bind(this, [this](std::string result) {
                       onRewardedVideoResult(std::atoi(result.c_str()));
                   }));
}

void AppleAds::InitAppleAds() {
    SaveData_UserInfo& player = UserInfo::UserData();
    const DateTime server = WexoUtil::ServerDateTime().Date();
    const DateTime stored = WexoUtil::StringToDate(player.m_strLastPlayAdDate).Date();
    // Both sides are cut to their dates, so this counts calendar days: 23:50 to 00:10 the next day
    // is 1.
    const int days = (server - stored).Days();
    // Entered when today's jewel videos are used up or the server's date lies before the stored
    // one. Then energy decides: while its limit still equals the initial value, the switch is
    // asked for and the setup goes on. Otherwise a used-up energy count ends here, with no network
    // set up and no polling started.
    if ((days == 0 && player.m_iPlayedAdAmount >= _iCanPlayedJewelAdMax) || server < stored) {
        if (_iCanPlayedEnergyAdMax == _iInitEnergyAd) {
            if (const auto switches = AppleReqPfu::Instance()) {
                switches->ReqShow(ReqPfuType::EnergyAd, [] { Log::Info("the energy video may play"); });
            }
        } else if (player.m_iPlayedEnergyAdAmount >= _iCanPlayedEnergyAdMax) {
            return;
        }
    }
    // Only a later day refills the counts. A date that goes back gives negative days and leaves
    // them alone.
    if (days >= 1) {
        player.m_strLastPlayAdDate = WexoUtil::ServerDateTime().ToString(kDateFormat);
        player.m_iPlayedAdAmount = 0;
        player.m_iPlayedEnergyAdAmount = 0;
    }
    // The listener is set before the preload, so that the preload's own events have a receiver.
    SdkCall("AppLovin.setEventListener", GetNode().Name());
    SdkCall("AppLovin.preloadRewardedInterstitial");
    if (!Ask("RewardedVideo.isSupported")) {
        Log::Warning("the second video network is not supported");
    } else if (!Ask("RewardedVideo.isInitialized")) {
        switch (URL::ProjType) {
            case ProjType::Zelm_iOS: SdkCall("RewardedVideo.initialize", kGameIdZelm, _bTestMode); break;
            case ProjType::R_iOS: SdkCall("RewardedVideo.initialize", kGameIdRegion, _bTestMode); break;
            default: Log::Warning("the second video network has no game id for this target"); break;
        }
    }
    // Polling is switched on last, when the networks have been asked to start.
    _bInquire = static_cast<int>(BuildManager::OnPlatform()) != kPlatformWithoutPolling;
}

void AppleAds::OnUpdate() {
    if (!_bInquire) return;
    _fInquireTime += Time::RealDelta();
    if (_fInquireTime <= 1) return;
    // The timer restarts from 0 and drops what ran over, so the polls come a little more than a
    // second apart.
    _fInquireTime = 0;
    Inquire();
}

void AppleAds::Inquire() {
    // The flag lets a network raise the counter only once, however often this polls.
    if (!_arrAdReady[0] && Ask("AppLovin.hasPreloadedRewardedInterstitial")) {
        _arrAdReady[0] = true;
        ++_iAblePlayAdNum;
    }
    if (!_arrAdReady[1] && Ask("RewardedVideo.isReady", kPlacement)) {
        _arrAdReady[1] = true;
        ++_iAblePlayAdNum;
    }
    if (_iAblePlayAdNum < 1) return;
    const SaveData_UserInfo& player = UserInfo::UserData();
    const auto menu = IosMenu::instance();
    if (!PreStart::FirstGuide && player.m_iPlayedAdAmount < _iCanPlayedJewelAdMax && iOSNet::IsNetOk() &&
        menu) {
        menu->SetAdBtnActive(true);
    }
    // The energy button is offered only when energy is at or below the limit. While the daily
    // maximum still equals its initial value, this poll asks for the switch and leaves the button
    // as it is.
    if (player.Energy() <= _iShowEnergyLimit) {
        if (_iCanPlayedEnergyAdMax == _iInitEnergyAd) {
            if (const auto switches = AppleReqPfu::Instance()) switches->ReqShow(ReqPfuType::EnergyAd, {});
        } else if (player.m_iPlayedEnergyAdAmount < _iCanPlayedEnergyAdMax && menu) {
            menu->SetAdBtnActive_Energy(true);
        }
    }
    // With both networks ready there is nothing left to find out. During the first guide the
    // polling goes on, because the jewel button may not be shown yet.
    if (_iAblePlayAdNum >= 2 && !PreStart::FirstGuide) _bInquire = false;
}

void AppleAds::PlayAd() {
    // Started before anything can return, so that the screen lock also ends when no network is
    // ready.
    PreStart::GoCoroutine(ReleaseLater());
    int turn = _iPlayAdTurn;
    // Begins with the network whose turn it is and moves to the other if that one is not ready.
    // From turn 1 with only network 0 ready, (1 + 1) % 2 gives 0. With neither ready, two steps
    // lead back to the start and the next line gives up.
    for (int tried = 0; tried < 2 && !_arrAdReady[turn]; ++tried) turn = (turn + 1) % 2;
    if (!_arrAdReady[turn]) return Log::Info("no video network is ready");
    _iPlayAdTurn = turn;
    if (turn == 0) {
        // The flag was set at some earlier poll, so the network is asked again just before
        // playing.
        if (!Ask("AppLovin.hasPreloadedRewardedInterstitial")) {
            Log::Warning(" Applovin  没有可以播放的视频...");
        } else {
            MusicOn(false);
            SdkCall("AppLovin.showRewardedInterstitial");
        }
    } else if (!Ask("RewardedVideo.isReady", kPlacement)) {
        Log::Warning("the second network has no video ready");
    } else {
        SdkCall("RewardedVideo.show", kPlacement);
        MusicOn(false);
    }
    // The turn passes on even if the chosen network had no video after all, so the next press
    // tries the other one first.
    _iPlayAdTurn = (_iPlayAdTurn + 1) % 2;
}

void AppleAds::GiveEnergy() {
    ViewMask::Lock(false);
    // What is given depends on the recorded kind, not on this method's name: with Jewel at the
    // front of the list, it gives jewels.
    GiveReward();
}

void AppleAds::onAppLovinEventReceived(const std::string& event) {
    // The reward hangs on this event alone. Hiding the video only brings the music back and
    // preloads the next one.
    if (event.find("REWARDAPPROVEDINFO") != std::string::npos) return GiveReward();
    if (event.find("LOADEDREWARDED") != std::string::npos ||
        event.find("LOADREWARDEDFAILED") != std::string::npos) {
        return Log::Info("AppLovin: {}", event);
    }
    if (event.find("HIDDENREWARDED") != std::string::npos) {
        RestartMusic();
        SdkCall("AppLovin.preloadRewardedInterstitial");
    }
}

void AppleAds::onRewardedVideoResult(int result) {
    // The music returns whatever the result; only a result of 2 pays.
    RestartMusic();
    if (result == 2) return GiveReward();
    Log::Info("the video ended without its reward: {}", result);
}

void AppleAds::RestartMusic() {
    MusicOn(true);
}

// An empty list gives nothing. Each reward is saved with its day's count at once.
void AppleAds::GiveReward() {
    const AdRewardType kind = m_listAdRewardTp.empty() ? AdRewardType::Null : m_listAdRewardTp.front();
    SaveData_UserInfo& player = UserInfo::UserData();
    const auto menu = IosMenu::instance();
    if (kind == AdRewardType::Jewel) {
        // Counted before the comparison, so the last video allowed hides the button itself: with a
        // limit of 3, the third makes 3 >= 3.
        ++player.m_iPlayedAdAmount;
        if (player.m_iPlayedAdAmount >= _iCanPlayedJewelAdMax && menu) menu->SetAdBtnActive(false);
        SingleView<ViewTiny_CDKShow>::Instance()->Show({{"Ie_jewel_01", _iGiveJewel}});
        MsgManager::AddJewel(kReason, _iGiveJewel);
    } else if (kind == AdRewardType::Energy) {
        ++player.m_iPlayedEnergyAdAmount;
        if (player.m_iPlayedEnergyAdAmount >= _iCanPlayedEnergyAdMax && menu)
            menu->SetAdBtnActive_Energy(false);
        SingleView<ViewTiny_CDKShow>::Instance()->Show({{"Ie_vit_01", _iGiveEnergy}});
        MsgManager::AddEnergy(kReason, _iGiveEnergy);
    } else {
        return Log::Warning("给东西不知道理由。。");
    }
    // Emptied after the payout, so a second approval for the same video finds no kind and pays
    // nothing. An unknown kind has already returned above, without clearing or saving.
    m_listAdRewardTp.clear();
    UserInfo::SaveNow("Videoios");
    if (player.m_iPlayedAdAmount > _iCanPlayedJewelAdMax &&
        player.m_iPlayedEnergyAdAmount >= _iCanPlayedEnergyAdMax)
        _bInquire = false;
}

void AppleAds::AblePlay(bool able) {
    Log::Info("视频缓冲完成lm vungle AblePlay : {}", able);
}

void AppleAds::AdVungleLog(const std::string& strLog) {
    Log::Info("AdVungleLog strLog : {}", strLog);
}

void IosMenu::OnCreate() {
    s_instance = this;
    // Both buttons start hidden, until a poll in Inquire finds a video to offer.
    SetAdBtnActive(false);
    SetAdBtnActive_Energy(false);
    m_btnIosAd->onClick.Set(this, [this] { PlayIosAd(AdRewardType::Jewel); });
    m_btnAdEnergy->onClick.Set(this, [this] { PlayIosAd(AdRewardType::Energy); });
}

void IosMenu::SetAdBtnActive(bool active) {
    m_btnIosAd->GetNode().SetActive(active);
}

void IosMenu::SetAdBtnActive_Energy(bool active) {
    m_btnAdEnergy->GetNode().SetActive(active);
}

// The press sets the reward and plays; the lock it takes is released whatever the networks do.
void IosMenu::PlayIosAd(AdRewardType tp) {
    if (ViewMask::IsLock()) return;
    // Checked before the lock is taken, because the release is started by PlayAd. Locking first
    // would leave the screen locked when there is no AppleAds.
    const auto ads = AppleAds::instance();
    if (!ads) return;
    ViewMask::Lock(true);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    // The kind has to be recorded before playing, since GiveReward looks it up there.
    ads->AddToRewardList(tp);
    ads->PlayAd();
}

void iOSNet::OnCreate() {
    // The connection counts as good until the answer to the check says otherwise, so polls before
    // that can show the jewel button.
    bNetOk = true;
    SingleIOSPlugin::CheckIosNetState("evt", "IosAdNetState");
}

void iOSNet::IosAdNetState(const std::string& json) {
    // Stays 0 when the JSON can't be read or lacks the field. Anything but 1 counts as no
    // connection, so an unreadable answer hides the buttons too.
    int state = 0;
    try {
        state = static_cast<int>(json_detail::ReadInteger(ParseJson(json).value("netState", JsonValue(0))));
    } catch (const JsonRecordError&) {
    }
    if (state == 1) return;
    bNetOk = false;
    if (const auto menu = IosMenu::instance()) {
        menu->SetAdBtnActive(false);
        menu->SetAdBtnActive_Energy(false);
    }
}

}  // namespace nv
