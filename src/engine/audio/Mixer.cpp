#include "engine/audio/Mixer.h"

#include <array>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace nv::Mixer {

struct Samples {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;  // freeing it silences its channels
};

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 48;

bool g_open = false;
// Counts the playbacks that each channel has been given.
std::array<unsigned, kChannelCount> g_tickets{};

#if defined(__linux__)
// On Linux the sound library's ALSA backend writes its own errors to the terminal, several lines for a
// machine without a sound card. Opening the device says in one line of ours what went wrong, so ALSA is asked
// to keep quiet, where it is loaded at all.
extern "C" void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(QuietAlsa);
    // Kept loaded: the handler stays set for the run.
}
#else
void SilenceAlsa() {}
#endif

int FindFreeChannel() {
    constexpr int kAnyGroup = -1;
    return Mix_GroupAvailable(kAnyGroup);
}

}  // namespace

bool Open() {
    if (g_open) return true;
    SilenceAlsa();
    // The sound library starts the audio subsystem when it is not running, and leaves it running, on the
    // driver that it chose, when the device then fails to open: a later open would find that driver again.
    const bool wasRunning = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        Log::Warning("no sound: {}", Mix_GetError());
        if (!wasRunning) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannelCount);
    g_open = true;
    return true;
}

void Close() {
    if (!g_open) return;
    g_open = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool IsOpen() {
    return g_open;
}

std::shared_ptr<Samples> Decode(std::string_view file) {
    if (!g_open) return nullptr;
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
    return chunk ? std::make_shared<Samples>(Samples{{chunk, Mix_FreeChunk}}) : nullptr;
}

Voice::Voice(const std::shared_ptr<Samples>& samples, bool loop, float volume)
    : m_channel(g_open && samples ? FindFreeChannel() : -1) {
    if (m_channel < 0) return;
    m_ticket = ++g_tickets[m_channel];
    SetVolume(volume);  // first, or the opening samples would sound at the channel's last volume
    Mix_PlayChannel(m_channel, samples->chunk.get(), loop ? -1 : 0);
}

void Voice::SetVolume(float volume) const {
    if (HoldsChannel()) Mix_Volume(m_channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

void Voice::Stop() const {
    if (HoldsChannel()) Mix_HaltChannel(m_channel);
}

bool Voice::HoldsChannel() const {
    return g_open && m_channel >= 0 && g_tickets[m_channel] == m_ticket;
}

}  // namespace nv::Mixer
