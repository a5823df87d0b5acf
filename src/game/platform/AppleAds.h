#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

enum class AdRewardType { Null, Jewel, Energy };

// The third network's hooks are empty, and so is its record.
struct AdVungleInfo {};

// Rewarded videos of the iOS build: 3 jewels or 10 energy a video, with a daily cap of each kind, from two
// video networks in turn (AppLovin is network 0). The networks' SDKs are reached through the bridge; their
// events come back to the object "AppleAds". The Android build creates none of this.
class AppleAds : public Component {
public:
    static constexpr int _iInitJewelAd = 3;
    static constexpr int _iInitEnergyAd = -1;  // not known yet
    static constexpr int _iGiveJewel = 3;
    static constexpr int _iGiveEnergy = 10;
    static constexpr int _iShowEnergyLimit = 10;
    static constexpr const char* kPlacement = "rewardedVideo";
    static constexpr const char* kListener = "AppleAds";
    static constexpr float kReleaseDelay = 0.5f;

    static Ref<AppleAds> instance() { return s_instance; }

    void InitAppleAds();
    // Plays a video on a ready network; the input lock that the press took goes 0.5 s later, whatever
    // happens.
    void PlayAd();
    void AddToRewardList(AdRewardType tp) { m_listAdRewardTp = {tp}; }
    // Gives the reward as a finished video does, and releases the press's input lock.
    void GiveEnergy();

    void onAppLovinEventReceived(const std::string& event);
    void onRewardedVideoResult(int result);  // 0 failed, 1 skipped, 2 finished
    void AblePlay(bool able);
    void AdVungleLog(const std::string& strLog);

    int m_iCanPlayEnergyAdMax() const { return _iCanPlayedEnergyAdMax; }
    void SetCanPlayEnergyAdMax(int max) { _iCanPlayedEnergyAdMax = max; }
    bool IsInquiring() const { return _bInquire; }
    int PlayTurn() const { return _iPlayAdTurn; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Inquire();
    void GiveReward();
    void RestartMusic();

    static inline Ref<AppleAds> s_instance;

    std::vector<AdRewardType> m_listAdRewardTp;
    std::array<bool, 2> _arrAdReady{};
    int _iAblePlayAdNum = 0;
    int _iPlayAdTurn = 0;
    bool _bInquire = false;
    float _fInquireTime = 0;
    int _iCanPlayedJewelAdMax = _iInitJewelAd;
    int _iCanPlayedEnergyAdMax = _iInitEnergyAd;
    bool _bTestMode = false;
    std::map<std::string, std::string> _dicOption;  // read by nothing
};

// The two video buttons of the iOS menu, hidden until a network is ready.
class IosMenu : public Component {
public:
    static Ref<IosMenu> instance() { return s_instance; }

    void SetAdBtnActive(bool active);
    void SetAdBtnActive_Energy(bool active);
    void PlayIosAd(AdRewardType tp);
    static bool IsIosBtnShow_Test() { return false; }
    static bool IsIosBtnShow_Testzqw() { return false; }

private:
    void OnCreate() override;

    static inline Ref<IosMenu> s_instance;
    Slot<OnclickEnhance> m_btnIosAd{this, "m_btnIosAd"};
    Slot<OnclickEnhance> m_btnAdEnergy{this, "m_btnAdEnergy"};
};

// Watches the network state that the iOS side reports, and hides the video buttons without one.
class iOSNet : public Component {
public:
    static bool IsNetOk() { return bNetOk; }
    void IosAdNetState(const std::string& json);

private:
    void OnCreate() override;

    static inline bool bNetOk = true;
};

}  // namespace nv
