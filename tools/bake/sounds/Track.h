#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace nv::bake {

inline constexpr int kSampleRate = 44100;

// Stereo sound being put together. A loop has a fixed length, and what runs over its end comes in
// again at its start, so it has no seam. Any other track grows as needed.
class Track {
public:
    explicit Track(float loopSeconds = 0);

    bool Loops() const { return m_loops; }
    float Seconds() const { return static_cast<float>(m_frames.size()) / kSampleRate; }
    const std::vector<Vec2>& Frames() const { return m_frames; }

    // `pan` goes from -1, left, to 1.
    void Mix(std::span<const float> samples, float at, float gain, float pan);

    void AddReverb(float share);

    // Brings the loudest stretch to this many decibels below full scale, or as near as the peaks allow.
    void Level(float decibels);

    std::string ToOgg() const;

private:
    std::vector<Vec2> m_frames;
    bool m_loops;
};

}  // namespace nv::bake
