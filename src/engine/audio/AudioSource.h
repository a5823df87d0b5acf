#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace nv {

// Plays its clip, and any number of one-shots over it. It sounds only while it is active and enabled,
// and takes no notice of the time scale. What is playing is reckoned by the frame clock, so the game
// sees the same with and without a device.
//
//   <AudioSource clip="Android/sound/bubbles" loop="true" volume="0.5" playOnEnable="true"/>
class AudioSource : public Component {
public:
    const AudioClip& Clip() const { return m_clip; }
    void SetClip(AudioClip clip);  // stops the one before it

    bool Loops() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }  // for the next Play
    void SetPlayOnEnable(bool play) { m_playOnEnable = play; }

    // From 0 to 1. It applies at once to all that is sounding.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    // From the start, also when it is playing already.
    void Play();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    void Stop();  // the one-shots too

    // The clip or any one-shot.
    bool IsPlaying() const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    struct Playback {
        AudioClip clip;
        Mixer::Voice voice;
        float volumeScale;
        bool isOneShot;
        std::optional<double> endsAt;  // in real time; never for a loop

        bool HasEndedFor(double seconds) const;
    };

    void Start(const AudioClip& clip, float volumeScale, bool isOneShot);
    void StopClip();

    AudioClip m_clip;
    bool m_loop = false;
    bool m_playOnEnable = false;
    float m_volume = 1;
    std::vector<Playback> m_playbacks;
};

}  // namespace nv
