/*
 * Rolls exchanges against a chance that grows with each plain one. keyCrit carries over between
 * DrawOne and DrawTen, so the object must live as long as the streak should.
 */
#include "game/shop/GoldExchange.h"

#include <array>

#include "engine/core/Random.h"

namespace nv {

namespace {

constexpr std::array CritProbability{0.05f, 0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f, 0.45f, 0.50f};
constexpr int kCoarse = 100;
constexpr int kFine = 10'000;

}  // namespace

int GoldExchange::PriceBand(int exchangesToday) {
    constexpr int kSecondBand = 20;
    constexpr int kThirdBand = 30;
    return exchangesToday >= kThirdBand ? 2 : exchangesToday >= kSecondBand ? 1 : 0;
}

GoldExchange::Yield GoldExchange::DrawOne() {
    Yield yield;
    Roll(kCoarse, yield);
    return yield;
}

GoldExchange::Yield GoldExchange::DrawTen() {
    constexpr int kRolled = 9;
    // The fixed part is 24,000 + 36,000 = 60,000 and leaves keyCrit alone. Nine rolls of at least
    // 12,000 bring the total to 168,000 or more.
    Yield yield{.gold = 2 * kGold + 3 * kGold, .criticals = 1, .bigCriticals = 1};
    for (int i = 0; i < kRolled; ++i) Roll(kFine, yield);
    return yield;
}

void GoldExchange::Roll(int resolution, Yield& yield) {
    // The chance is 0.05 at first and 0.50 after nine plain exchanges; after ten the index wraps
    // to 0.05.
    const float chance = CritProbability[keyCrit % CritProbability.size()];
    // A roll equal to the chance is plain: at 0.05, 5 of 100 is plain and 4 is critical.
    if (static_cast<float>(Random::Range(1, resolution)) / static_cast<float>(resolution) >= chance) {
        ++keyCrit;
        yield.gold += kGold;
        return;
    }
    const bool big = Random::Range(1, 10) == 1;
    keyCrit = 0;
    yield.gold += (big ? 3 : 2) * kGold;
    ++yield.criticals;
    if (big) ++yield.bigCriticals;
}

}  // namespace nv
