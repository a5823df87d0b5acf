/*
 * Draws numbers from a PCG32 stream. The free functions forward to g_current, which is g_seeded
 * unless Inject has replaced it; Seed restarts g_seeded alone.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace nv {
namespace {

RandomGenerator g_seeded;
RandomGenerator* g_current = &g_seeded;

}  // namespace

RandomGenerator::RandomGenerator(uint64_t seed) {
    NextBits();
    m_state += seed;
    NextBits();
}

int RandomGenerator::Range(int min, int max) {
    // Taken in 64 bits, since the distance between two ints can overflow an int.
    const auto width = static_cast<uint64_t>(std::abs(int64_t{max} - min));
    // The high half of the product scales the draw to 0..width-1: width 10 and draw 0x80000000
    // give 5. With min above max the offset counts down, so (5, 2) gives 5, 4 or 3.
    const auto offset = static_cast<int64_t>(width * NextBits() >> 32);
    return static_cast<int>(min <= max ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
    constexpr uint32_t kSteps = (1u << 24) - 1;
    const float share = static_cast<float>(NextBits() & kSteps) / static_cast<float>(kSteps);
    // Rounding could otherwise carry the result just past an end.
    return std::clamp(min + (max - min) * share, std::min(min, max), std::max(min, max));
}

uint32_t RandomGenerator::NextBits() {
    constexpr uint64_t kMultiplier = 6364136223846793005u;
    constexpr uint64_t kIncrement = 1442695040888963407u;
    const uint64_t state = m_state;
    m_state = state * kMultiplier + kIncrement;
    return std::rotr(static_cast<uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

int Random::Range(int min, int max) {
    return g_current->Range(min, max);
}

float Random::Range(float min, float max) {
    return g_current->Range(min, max);
}

float Random::Value() {
    return g_current->Value();
}

void Random::Seed(uint64_t seed) {
    g_seeded = RandomGenerator(seed);
}

void Random::Inject(RandomGenerator* generator) {
    g_current = generator ? generator : &g_seeded;
}

}  // namespace nv
