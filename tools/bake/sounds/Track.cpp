/*
 * Gathers mono samples into stereo frames and turns them into an Ogg Vorbis stream. Mix comes
 * first, then AddReverb, which answers whatever has been mixed so far, then Level, which measures
 * and scales the result, and finally ToOgg. Room supplies the reverb for one ear, and OggWriter
 * wraps the encoder and collects its pages as bytes.
 */
#include "bake/sounds/Track.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace nv::bake {
namespace {

constexpr float kHighestPeak = 0.8f;
constexpr float kSilence = 0.0005f;
constexpr float kLoudnessWindow = 0.2f;
constexpr float kReverbTail = 1.6f;

std::size_t FramesIn(float seconds) {
    // Negative times count as 0, so a layer placed before the start begins at the first frame.
    return std::max(RoundToInt(seconds * kSampleRate), 0);
}

// A room for one ear: parallel damped echoes, smeared by all-pass filters.
class Room {
public:
    explicit Room(int stretch) {
        for (const int length : {1307, 1493, 1667, 1861, 2053, 2251}) m_echoes.emplace_back(length + stretch);
        for (const int length : {521, 337, 191}) m_smears.emplace_back(length + stretch);
    }

    float Answer(float input) {
        constexpr float kFeedback = 0.8f;
        constexpr float kDamping = 0.35f;
        constexpr float kSmear = 0.5f;
        float output = 0;
        for (Delay& echo : m_echoes) {
            // Mixes 65% of the returning echo with 35% of the previous mixture, which takes off
            // the highs a little more on each round. With a feedback below 1 the ringing dies
            // away.
            echo.dulled = Lerp(echo.Oldest(), echo.dulled, kDamping);
            output += echo.Push(input + echo.dulled * kFeedback) / m_echoes.size();
        }
        for (Delay& smear : m_smears) {
            // Oldest and the Push below see the same sample, because Push returns the one it
            // replaces. Together they pass all frequencies equally loud and only spread them in
            // time.
            const float fed = output + smear.Oldest() * kSmear;
            output = smear.Push(fed) - fed * kSmear;
        }
        return output;
    }

private:
    struct Delay {
        explicit Delay(int length) : samples(length) {}
        float Oldest() const { return samples[next]; }
        float Push(float sample) {
            // The slot about to be overwritten holds the oldest sample, so a sample comes out
            // again exactly as many pushes later as the delay is long.
            const float oldest = std::exchange(samples[next], sample);
            next = (next + 1) % samples.size();
            return oldest;
        }

        std::vector<float> samples;
        std::size_t next = 0;
        float dulled = 0;
    };

    std::vector<Delay> m_echoes;
    std::vector<Delay> m_smears;
};

class OggWriter {
public:
    OggWriter() {
        constexpr float kQuality = 0.4f;
        vorbis_info_init(&m_info);
        if (vorbis_encode_init_vbr(&m_info, 2, kSampleRate, kQuality) != 0)
            throw std::runtime_error("no Vorbis encoder");
        vorbis_comment_init(&m_comment);
        vorbis_analysis_init(&m_state, &m_info);
        vorbis_block_init(&m_state, &m_block);
        ogg_stream_init(&m_stream, 1);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_state, &m_comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&m_stream, &header);
        // Flushing closes the page behind the three headers, so that the audio starts on a page of
        // its own, as Ogg Vorbis requires.
        TakePages(ogg_stream_flush);
    }

    // Clears in the reverse of the order of setting up, since the block and the state refer to
    // what was set up before them.
    ~OggWriter() {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_state);
        vorbis_comment_clear(&m_comment);
        vorbis_info_clear(&m_info);
    }

    void Write(std::span<const Vec2> frames) {
        const int count = static_cast<int>(frames.size());
        float** channels = vorbis_analysis_buffer(&m_state, count);
        for (int i = 0; i < count; ++i) {
            channels[0][i] = frames[i].x;
            channels[1][i] = frames[i].y;
        }
        Encode(count);
    }

    std::string Finish() {
        // Announcing zero frames tells the encoder that the stream has ended, which releases its
        // last blocks. The flush then writes out the page that is only partly full. The bytes are
        // moved away, so this can be called only once.
        Encode(0);
        TakePages(ogg_stream_flush);
        return std::move(m_bytes);
    }

private:
    void Encode(int frames) {
        vorbis_analysis_wrote(&m_state, frames);
        while (vorbis_analysis_blockout(&m_state, &m_block) == 1) {
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_state, &packet);)
                ogg_stream_packetin(&m_stream, &packet);
            TakePages(ogg_stream_pageout);
        }
    }

    // ogg_stream_pageout hands over pages once enough data has gathered, while ogg_stream_flush
    // forces out what is left. The page points into the stream's own memory, so its bytes are
    // copied before the next call.
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&m_stream, &page);) {
            m_bytes.append(page.header, page.header + page.header_len);
            m_bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info m_info;
    vorbis_comment m_comment;
    vorbis_dsp_state m_state;
    vorbis_block m_block;
    ogg_stream_state m_stream;
    std::string m_bytes;
};

}  // namespace

Track::Track(float loopSeconds) : m_frames(FramesIn(loopSeconds), Vec2(0)), m_loops(loopSeconds > 0) {}

void Track::Mix(std::span<const float> samples, float at, float gain, float pan) {
    // Maps the pan to a quarter circle, so the squares of both gains add up to the same power
    // everywhere: -1 gives 1 and 0, the centre gives about 0.71 for each ear.
    const float angle = (Clamp(pan, -1, 1) + 1) * kPi / 4;
    const Vec2 ears = gain * Vec2(std::cos(angle), std::sin(angle));
    const std::size_t start = FramesIn(at);
    // After this the remainder below only matters for loops: in one of 88200 frames, frame 88300
    // lands on 100.
    if (!m_loops) m_frames.resize(std::max(m_frames.size(), start + samples.size()), Vec2(0));
    for (std::size_t i = 0; i < samples.size(); ++i)
        m_frames[(start + i) % m_frames.size()] += ears * samples[i];
}

void Track::AddReverb(float share) {
    if (share <= 0) return;
    Room left(0);
    // The longer delays on this side make the two ears ring differently.
    Room right(37);
    const auto answer = [&](Vec2 frame) { return Vec2(left.Answer(frame.x), right.Answer(frame.y)); };
    if (m_loops) {
        // The room still rings from the round before.
        for (const Vec2 frame : m_frames) answer(frame);
    } else {
        m_frames.resize(m_frames.size() + FramesIn(kReverbTail), Vec2(0));
    }
    for (Vec2& frame : m_frames) frame += share * answer(frame);
}

// Loudness is the root mean square over the loudest 0.2 seconds, averaged over both ears. A
// shorter sound is still divided by the whole window, so it counts as quieter. Quiet frames at the
// end are dropped after the gain is applied, so the threshold refers to the final level; a loop
// keeps its length.
void Track::Level(float decibels) {
    const std::size_t window = FramesIn(kLoudnessWindow);
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        energy += glm::dot(m_frames[i], m_frames[i]) / 2;
        if (i >= window) energy -= glm::dot(m_frames[i - window], m_frames[i - window]) / 2;
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max({peak, std::abs(m_frames[i].x), std::abs(m_frames[i].y)});
    }
    // This must precede the divisions by loudness and peak, which would both be zero.
    if (peak == 0) throw std::invalid_argument("the sound is silent");
    const float loudness = static_cast<float>(std::sqrt(mostEnergy / window));
    // At -20 decibels the target is 0.1. With a loudness of 0.05 and a peak of 0.5 that asks for a
    // gain of 2, but the peak allows only 0.8 / 0.5 = 1.6.
    const float gain = std::min(std::pow(10.f, decibels / 20) / loudness, kHighestPeak / peak);
    for (Vec2& frame : m_frames) frame *= gain;
    while (!m_loops && m_frames.size() > 1 && glm::length(m_frames.back()) < kSilence) m_frames.pop_back();
}

std::string Track::ToOgg() const {
    constexpr std::size_t kChunk = 4096;
    OggWriter writer;
    // Feeding the encoder in pieces limits the buffer it must provide at once. The last piece may
    // be shorter: 10000 frames go in as 4096, 4096 and 1808.
    for (std::size_t start = 0; start < m_frames.size(); start += kChunk) {
        writer.Write(std::span(m_frames).subspan(start, std::min(kChunk, m_frames.size() - start)));
    }
    return writer.Finish();
}

}  // namespace nv::bake
