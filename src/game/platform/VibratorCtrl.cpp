/*
 * Drives the phone's vibrator for the game through one shared component, made on demand and kept
 * from scene to scene. Each request looks up the player's vibration setting at that moment, then
 * goes to the Vibrator that the component owns or, for iOS, to a static call. The tension pulses
 * rest on two fields: the tension, set separately, and the time since the last pulse, which
 * VibrateWithTension adds to.
 */
#include "game/platform/VibratorCtrl.h"

#include "game/player/UserInfo.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr int64_t kPulseMilliseconds = 50;

bool IsSwitchedOn() {
    return UserInfo::SetData().m_bVIB;
}

// Seconds between pulses: 2 on a slack line, 1.25 half way, 0.2 at nine tenths.
float PulseInterval(float tension) {
    constexpr float kTaut = 0.15f;
    constexpr float kSlack = 0.8f;
    const float slack = 1 - tension;
    if (slack == kTaut || slack == kSlack) return slack;
    return slack * (slack > kTaut && slack < kSlack ? 2.5f : 2);
}

}  // namespace

NV_COMPONENT(VibratorCtrl);

int64_t ViberatorArgs::FromFishLength(float length) {
    if (length < 0.15f) return 20;
    if (length < 0.5f) return 200;
    if (length > 0.5f && length < 0.8f) return 800;
    return length > 0.8f ? 1500 : 0;
}

Ref<VibratorCtrl> VibratorCtrl::Instance() {
    if (!_instance) _instance = Node::Create("VibrationSingleton")->AddComponent<VibratorCtrl>();
    return _instance;
}

void VibratorCtrl::OnCreate() {
    GetNode().KeepAcrossScenes();
    _vibrator.Init();
    if (const Ref<PreStart> boot = PreStart::Instance()) GetNode().SetParent(boot->GetNode());
}

void VibratorCtrl::OnAppQuit() {
    // Cancelling has to come before Kill, which clears the flag that Vibrator::Cancel tests. In
    // the other order a running vibration would not be cancelled.
    VibeCancel();
    _vibrator.Kill();
    _instance = nullptr;
}

void VibratorCtrl::VibrateWithTension() {
    if (!(_fTensionValue >= 0)) return;  // also for a tension that is no number
    // Time is gathered even while the setting is off, so a pulse can come at once when it is
    // switched on. At tension 0.9 with frames of 0.03 s, the seventh frame makes 0.21 s and passes
    // the 0.2 s interval.
    _fLastInterval += Time::Delta();
    if (_fLastInterval <= PulseInterval(_fTensionValue) || !IsSwitchedOn()) return;
    _vibrator.Vibrate(kPulseMilliseconds);
    _fLastInterval = 0;
}

void VibratorCtrl::Vibe(int64_t milliseconds) const {
    if (IsSwitchedOn()) _vibrator.Vibrate(milliseconds);
}

void VibratorCtrl::VibePattern(std::span<const int64_t> pattern, int repeatCnt) const {
    if (IsSwitchedOn()) _vibrator.VibratePattern(pattern, repeatCnt);
}

void VibratorCtrl::VibeCancel() const {
    if (IsSwitchedOn()) _vibrator.Cancel();
}

// The length is dropped on iOS, where the call takes none.
void VibratorCtrl::VibeOnPlatform(int64_t milliseconds) const {
    BuildManager::OnPlatform() == PlayPlatform::IOS ? VibOnIos() : Vibe(milliseconds);
}

void VibratorCtrl::VibOnIos() const {
    if (IsSwitchedOn()) Vibrator::VibrateOnIos();
}

}  // namespace nv
