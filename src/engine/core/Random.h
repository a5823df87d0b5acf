// The game's random draws. The host seeds them, so that the same seed gives the same run on any machine.
#pragma once

#include <cstdint>

namespace nv {

// One stream of draws (PCG32). Make your own for effects, so that they leave the game's stream alone.
// Tests derive from it to dictate the draws.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0);
    virtual ~RandomGenerator() = default;

    // Never `max` itself, unless it equals `min`.
    virtual int Range(int min, int max);
    // Both ends included.
    virtual float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

private:
    uint32_t NextBits();

    uint64_t m_state = 0;
};

// The game's shared stream, for the main thread.
namespace Random {

int Range(int min, int max);
float Range(float min, float max);
float Value();

void Seed(uint64_t seed);
// Takes the draws from `generator` until called again with nullptr.
void Inject(RandomGenerator* generator);

}  // namespace Random

}  // namespace nv
