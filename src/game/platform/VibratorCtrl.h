#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/scene/Component.h"
#include "game/platform/Vibrator.h"

namespace nv {

// How long the phone vibrates at each moment of fishing, in milliseconds.
struct ViberatorArgs {
    static constexpr int64_t gc_afterTeasing = 800;
    static constexpr int64_t gc_throwingTime = 1000;
    static constexpr int64_t gc_hitWater = 50;
    static constexpr int64_t gc_first_kiss = 200;
    static constexpr int64_t gc_exellent = 1000;
    static constexpr int64_t gc_jerkingClear = 800;
    static constexpr int64_t gc_sternClear = 20;
    static constexpr int64_t gc_vibrate_level = 100;
    static constexpr int64_t gc_hit_once = 200;
    static constexpr int64_t gc_breakLine = 500;
    static constexpr std::array<int64_t, 14> Casting_T1{700, 100, 50, 100, 50, 100, 50,
                                                        100, 50,  50, 50,  50, 50,  50};

    // At the hooking of a fish of this length.
    static int64_t FromFishLength(float length);
};

// Vibrates the phone for the fishing scene, if the player has that switched on.
class VibratorCtrl : public Component {
public:
    // Made at first use.
    static Ref<VibratorCtrl> Instance();

    // The line's tension, 0 to 1.
    static void TesionValueTo(float v) { Instance()->_fTensionValue = v; }
    // For each frame of pulling: pulses that quicken with the tension.
    void VibrateWithTension();

    void Vibe(int64_t milliseconds) const;
    void VibePattern(std::span<const int64_t> pattern, int repeatCnt) const;
    void VibeCancel() const;
    // The one or the other, by the platform.
    void VibeOnPlatform(int64_t milliseconds) const;
    void VibOnIos() const;

private:
    void OnCreate() override;
    void OnAppPause(bool) override { VibeCancel(); }
    void OnAppQuit() override;

    static inline Ref<VibratorCtrl> _instance;

    float _fTensionValue = 0;
    float _fLastInterval = 0;  // since the last pulse
    Vibrator _vibrator;
};

}  // namespace nv
