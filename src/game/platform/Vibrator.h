#pragma once

#include <cstdint>
#include <span>

namespace nv {

// The phone's vibrator. Without one, or before Init, every call does nothing.
class Vibrator {
public:
    void Init();
    void Kill() { _bInit = false; }

    void Vibrate(int64_t milliseconds) const;
    // Pauses and vibrations in turn. It repeats from the index `repeat`, or not at all for -1.
    void VibratePattern(std::span<const int64_t> pattern, int repeat) const;
    void Cancel() const;
    static void VibrateOnIos();

private:
    bool _bInit = false;
};

}  // namespace nv
