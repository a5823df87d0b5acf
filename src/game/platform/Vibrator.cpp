/*
 * Passes vibration requests to the platform's SDK by method name, but only once Init has found the
 * bridge connected. The iOS call goes to its own plugin and skips that check.
 */
#include "game/platform/Vibrator.h"

#include "game/platform/SdkCall.h"
#include "game/platform/SingleIOSPlugin.h"

namespace nv {

void Vibrator::Init() {
    _bInit = Bridge::IsConnected();
}

void Vibrator::Vibrate(int64_t milliseconds) const {
    if (_bInit) SdkCall("Vibrate", milliseconds);
}

void Vibrator::VibratePattern(std::span<const int64_t> pattern, int repeat) const {
    if (_bInit) SdkCall("VibratePattern", pattern, repeat);
}

void Vibrator::Cancel() const {
    if (_bInit) SdkCall("Cancel");
}

void Vibrator::VibrateOnIos() {
    SingleIOSPlugin::Vibrate();
}

}  // namespace nv
