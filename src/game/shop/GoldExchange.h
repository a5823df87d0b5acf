#pragma once

namespace nv {

// The luck of exchanging jewels for gold. Each plain exchange makes a critical one, which pays double or
// triple, more likely.
class GoldExchange {
public:
    static constexpr int kGold = 12'000;

    struct Yield {
        int gold = 0;
        int criticals = 0;
        int bigCriticals = 0;  // the triple ones
    };

    // The price band of a day on which so many exchanges have been made: 0, 1 from 20 on, 2 from 30 on.
    static int PriceBand(int exchangesToday);

    Yield DrawOne();
    Yield DrawTen();  // one of them is always double, and a triple comes on top

private:
    void Roll(int resolution, Yield& yield);

    int keyCrit = 0;  // plain exchanges since the last critical one
};

}  // namespace nv
