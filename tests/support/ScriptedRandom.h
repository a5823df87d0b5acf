#pragma once

#include <deque>
#include <initializer_list>

#include "engine/core/Random.h"

namespace nv {

// While it lives, the game's next draws are these values, whatever their ranges. After them come ordinary
// ones.
class ScriptedRandom : public RandomGenerator {
public:
    ScriptedRandom(std::initializer_list<double> draws) : m_draws(draws) { Random::Inject(this); }
    ~ScriptedRandom() override { Random::Inject(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;

    int Range(int min, int max) override { return Next(min, max); }
    float Range(float min, float max) override { return Next(min, max); }

private:
    template <class Number>
    Number Next(Number min, Number max) {
        if (m_draws.empty()) return RandomGenerator::Range(min, max);
        const auto draw = static_cast<Number>(m_draws.front());
        m_draws.pop_front();
        return draw;
    }

    std::deque<double> m_draws;
};

}  // namespace nv
