#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/Mixer.h"

namespace nv {

// A sound from the assets. Copies share it, and its memory goes with the last of them.
// The default clip is empty: it tests false, and playing it is silent.
class AudioClip {
public:
    AudioClip() = default;

    // `path` has no extension: the file is path.ogg or path.wav. It is read at the first call, and shared
    // with later ones while any copy lives. A missing or unreadable file is logged and gives an empty clip.
    static AudioClip Load(std::string_view path);
    static bool Exists(std::string_view path);

    explicit operator bool() const { return m_sound != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string Name() const;  // the last part of its path
    float Length() const;      // in seconds, with or without a device

private:
    friend class AudioSource;
    struct Sound;

    Mixer::Voice Start(bool loop, float volume) const;

    std::shared_ptr<const Sound> m_sound;
};

// For templates: clip="Android/sound/uisound/Click".
bool FromText(std::string_view text, AudioClip& clip);

}  // namespace nv
