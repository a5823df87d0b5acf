/*
 * Keeps a list of playbacks, at most one of the main clip and the rest one-shots, each with its
 * mixer voice and its reckoned end. Play and PlayOneShot both go through Start, which also clears
 * out old entries. Whether something is playing is told by the clock, not by the mixer.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

namespace nv {
namespace {

// The device runs a little behind the frame clock, so an ended playback is held this long for its tail.
constexpr double kTailSeconds = 1;

}  // namespace

NV_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields("clip", m_clip);
    fields("loop", m_loop);
    fields("volume", m_volume);
    fields("playOnEnable", m_playOnEnable);
}

void AudioSource::OnEnable() {
    if (m_playOnEnable) Play();
}

void AudioSource::SetClip(AudioClip clip) {
    // Clips are equal when they share one loaded sound, so setting the same clip again does not
    // interrupt it.
    if (clip != m_clip) StopClip();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    for (const Playback& playback : m_playbacks) playback.voice.SetVolume(m_volume * playback.volumeScale);
}

void AudioSource::Play() {
    StopClip();
    Start(m_clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    Start(clip, volumeScale, true);
}

void AudioSource::Stop() {
    for (const Playback& playback : m_playbacks) playback.voice.Stop();
    m_playbacks.clear();
}

bool AudioSource::IsPlaying() const {
    // The list may still hold ended playbacks, so its being non-empty proves nothing.
    return std::ranges::any_of(m_playbacks,
                               [](const Playback& playback) { return !playback.HasEndedFor(0); });
}

void AudioSource::Start(const AudioClip& clip, float volumeScale, bool isOneShot) {
    if (!clip || !IsActiveAndEnabled()) return;
    // The entry's clip keeps the samples alive, and freeing them would cut the sound off. A 2
    // second clip started at 10 ends at 12 and may be dropped from 13.
    std::erase_if(m_playbacks, [](const Playback& playback) { return playback.HasEndedFor(kTailSeconds); });
    const bool loop = m_loop && !isOneShot;
    m_playbacks.push_back({.clip = clip,
                           .voice = clip.Start(loop, m_volume * volumeScale),
                           .volumeScale = volumeScale,
                           .isOneShot = isOneShot,
                           .endsAt = loop ? std::nullopt : std::optional(Time::RealExact() + clip.Length())});
}

void AudioSource::StopClip() {
    const auto playing = std::ranges::find(m_playbacks, false, &Playback::isOneShot);
    if (playing == m_playbacks.end()) return;
    playing->voice.Stop();
    m_playbacks.erase(playing);
}

bool AudioSource::Playback::HasEndedFor(double seconds) const {
    // A loop has no end time, so this is false for it until it is stopped.
    return endsAt && Time::HasReachedReal(*endsAt + seconds);
}

}  // namespace nv
