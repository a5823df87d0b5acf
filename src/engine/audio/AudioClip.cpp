/*
 * Loads sounds by path and shares them between clips. The length is worked out from the bytes of
 * the file, not by the mixer, so it is the same with and without a device. Load keeps weak
 * references only, so a sound lives as long as some clip holds it.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"

namespace nv {

// `samples` is null when the sound was loaded with the mixer closed, and stays so for the life of
// this object.
struct AudioClip::Sound {
    std::string name;
    float length;
    std::shared_ptr<Mixer::Samples> samples;
};

namespace {

constexpr auto npos = std::string_view::npos;

// The .ogg wins where both files exist.
std::optional<std::string> FindFile(std::string_view path) {
    for (const char* extension : {".ogg", ".wav"}) {
        if (std::string file = std::string(path) + extension; Assets::Exists(file)) return file;
    }
    return std::nullopt;
}

// A little-endian number of 32 bits; 0 beyond the end of the file.
uint32_t NumberAt(std::string_view file, size_t offset) {
    if (offset + 4 > file.size()) return 0;
    uint32_t number = 0;
    // From the last byte to the first: 44 AC 00 00 gives 0xAC44, 44100. Without the cast, a byte
    // from 0x80 up could be negative and spoil the bits above it.
    for (size_t byte = 4; byte-- > 0;) number = number << 8 | static_cast<unsigned char>(file[offset + byte]);
    return number;
}

std::optional<float> Duration(uint32_t amount, uint32_t perSecond) {
    if (perSecond == 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(amount) / perSecond);
}

// The last page says how many samples there are, and the Vorbis header how many go to a second.
std::optional<float> OggLength(std::string_view file) {
    constexpr size_t kRateInHeader = 12;
    constexpr size_t kSampleCountInPage = 6;
    const size_t header = file.find("\x01vorbis");
    // The explicit length of 5 keeps the zero byte in the search text.
    const size_t lastPage = file.rfind(std::string_view("OggS\0", 5));
    if (header == npos || lastPage == npos) return std::nullopt;
    return Duration(NumberAt(file, lastPage + kSampleCountInPage), NumberAt(file, header + kRateInHeader));
}

std::optional<float> WavLength(std::string_view file) {
    constexpr size_t kFirstChunk = 12;
    constexpr size_t kChunkHeaderSize = 8;
    constexpr size_t kByteRateInFormat = 16;
    uint32_t bytesPerSecond = 0;
    for (size_t chunk = kFirstChunk; chunk + kChunkHeaderSize <= file.size();) {
        const std::string_view kind = file.substr(chunk, 4);
        const uint32_t size = NumberAt(file, chunk + kind.size());
        if (kind == "fmt ") bytesPerSecond = NumberAt(file, chunk + kByteRateInFormat);
        // The format chunk must come before the data, or the rate is still 0 and there is no
        // length. 352800 bytes at 176400 a second make 2 seconds.
        if (kind == "data") return Duration(size, bytesPerSecond);
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1.
        chunk += kChunkHeaderSize + size + size % 2;
    }
    return std::nullopt;
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
    static std::map<std::string, std::weak_ptr<const Sound>> loaded;
    std::weak_ptr<const Sound>& known = loaded[std::string(path)];
    AudioClip clip;
    clip.m_sound = known.lock();
    if (clip) return clip;

    const std::optional<std::string> file = Assets::Read(FindFile(path).value_or(std::string(path) + ".ogg"));
    if (!file) return clip;
    const std::optional<float> length = file->starts_with("RIFF") ? WavLength(*file) : OggLength(*file);
    std::shared_ptr<Mixer::Samples> samples = Mixer::Decode(*file);
    // Without a device Decode gives null for every file, so missing samples count as an error only
    // while the mixer is open. A failure is not remembered, and the next Load tries again.
    if (!length || (Mixer::IsOpen() && !samples)) {
        Log::Error("{} is not a sound that can be played", path);
        return clip;
    }
    const std::string name(path.substr(path.rfind('/') + 1));
    known = clip.m_sound = std::make_shared<Sound>(Sound{name, *length, std::move(samples)});
    return clip;
}

bool AudioClip::Exists(std::string_view path) {
    return FindFile(path).has_value();
}

std::string AudioClip::Name() const {
    return m_sound ? m_sound->name : "";
}

float AudioClip::Length() const {
    return m_sound ? m_sound->length : 0;
}

// The clip must not be empty; AudioSource::Start tests that first.
Mixer::Voice AudioClip::Start(bool loop, float volume) const {
    return {m_sound->samples, loop, volume};
}

bool FromText(std::string_view text, AudioClip& clip) {
    // An unknown path leaves `clip` as it was.
    if (!AudioClip::Exists(text)) return false;
    clip = AudioClip::Load(text);
    return static_cast<bool>(clip);
}

}  // namespace nv
