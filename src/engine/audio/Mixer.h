// The sound device. Until the host opens it, and wherever there is none, the game runs silent.
// Nothing that the game can read depends on it.
#pragma once

#include <memory>
#include <string_view>

namespace nv::Mixer {

// False, with a warning, when there is no device. Clips that were loaded earlier stay silent.
bool Open();
void Close();
bool IsOpen();

// The rest serves AudioClip and AudioSource.

struct Samples;

// Null without a device, and for bytes that are no sound.
std::shared_ptr<Samples> Decode(std::string_view file);

// One playback. Once its channel has gone to another, it affects nothing.
class Voice {
public:
    Voice() = default;
    Voice(const std::shared_ptr<Samples>& samples, bool loop, float volume);

    void SetVolume(float volume) const;
    void Stop() const;

private:
    bool HoldsChannel() const;

    int m_channel = -1;
    unsigned m_ticket = 0;
};

}  // namespace nv::Mixer
