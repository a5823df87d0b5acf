/*
 * Computes raw mono samples at kSampleRate, for a pitched voice or for filtered noise. Both kinds
 * of Play set up a silent buffer of the full length, follow the pitch path with Along, and shape
 * the start and end with Fade. Placing, panning and levelling are left to the caller.
 */
#include "bake/sounds/Synth.h"

#include <complex>

#include "bake/sounds/Track.h"
#include "engine/core/Random.h"

namespace nv::bake {
namespace {

constexpr float kHighestHertz = 16000;

// Pitches are worked out anew every so many samples.
constexpr std::size_t kControlStep = 32;

// Glides by ratio and not by difference, so equal times cover equal musical intervals: halfway
// from 200 to 800 is 400, not 500. The path needs at least one pitch, and a single one simply
// holds.
float Along(const std::vector<float>& hertz, float share) {
    const float place = Clamp01(share) * (hertz.size() - 1);
    const std::size_t index = static_cast<std::size_t>(place);
    if (index + 1 >= hertz.size()) return hertz.back();
    return hertz[index] * std::pow(hertz[index + 1] / hertz[index], place - index);
}

float SecondsAt(std::size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

Samples Silence(float seconds) {
    return Samples(std::max(RoundToInt(seconds * kSampleRate), 0));
}

// Two of these crossing keep the power even.
float Fade(float share) {
    return share >= 1 ? 1 : std::sin(std::max(share, 0.f) * kPi / 2);
}

}  // namespace

Samples Play(const Voice& voice, const std::vector<float>& hertz, float seconds) {
    Samples samples = Silence(seconds + voice.release);
    for (const Vec3& partial : voice.partials) {
        // A point that circles and spirals inwards is a sine wave dying away.
        const double shrink = partial.z > 0 ? std::exp(-1.0 / (partial.z * kSampleRate)) : 1;
        // The start lies on the real axis and the imaginary part is what is heard, so each partial
        // begins at zero.
        std::complex<double> point = partial.y;
        std::complex<double> turn;
        // std::norm is the squared size, so a partial is given up once its amplitude falls to
        // about 0.00001.
        for (std::size_t i = 0; i < samples.size() && std::norm(point) > 1e-10; ++i) {
            if (i % kControlStep == 0) {
                const float wobble = 1 + voice.vibrato.y * std::sin(2 * kPi * voice.vibrato.x * SecondsAt(i));
                // The glide spans the note itself. During the release the share exceeds 1, and
                // Along stays on the last pitch.
                const float pitch = Along(hertz, SecondsAt(i) / seconds) * partial.x * wobble;
                if (pitch > kHighestHertz) break;
                // The turn for one sample: 441 Hz advances by a hundredth of a circle.
                turn = std::polar(shrink, 2.0 * kPi * pitch / kSampleRate);
            }
            samples[i] += static_cast<float>(point.imag());
            point *= turn;
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Stays at 1 until the note is over, then falls during the release. Being squared, it is
        // at a quarter halfway through.
        const float ending = Clamp01((seconds + voice.release - SecondsAt(i)) / voice.release);
        samples[i] *= Fade(SecondsAt(i) / voice.attack) * ending * ending;
    }
    return samples;
}

Samples Play(const Noise& noise, RandomGenerator& random) {
    Samples samples = Silence(noise.seconds);
    // A state-variable band-pass filter, which stays stable while its band moves.
    const float damping = 1 / noise.sharpness;
    float warp = 0, gain = 0, band = 0, low = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = SecondsAt(i);
        if (i % kControlStep == 0) {
            // The cap also keeps the tangent below finite: 16000 / 44100 of pi is about 1.14,
            // short of the pole at pi / 2.
            const float middle = std::min(Along(noise.hertz, time / noise.seconds), kHighestHertz);
            warp = std::tan(kPi * middle / kSampleRate);
            gain = std::sqrt(damping / warp);  // as loud in a narrow band as in a wide one
        }
        // Solved from the old values of both band and low, so neither may be updated before this
        // line.
        const float passed = (band + warp * (random.Range(-1.f, 1.f) - low)) / (1 + warp * (warp + damping));
        band = 2 * passed - band;
        low += 2 * warp * passed;
        const float left = noise.seconds - time;
        // The clamp holds this at 1 until the attack is over. With 1.1 seconds, an attack of 0.1
        // and a fall of 2, it is 0.5^2 = 0.25 at 0.6 seconds.
        const float ending = noise.fall > 0
                                 ? std::pow(Clamp01(left / (noise.seconds - noise.attack)), noise.fall)
                                 : Fade(left / noise.attack);
        samples[i] = passed * gain * Fade(time / noise.attack) * ending;
    }
    return samples;
}

}  // namespace nv::bake
