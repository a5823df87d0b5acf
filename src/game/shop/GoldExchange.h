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

    Yield DrawOne();
    Yield DrawTen();  // one of them is always double, and a triple comes on top

private:
    void Roll(int resolution, Yield& yield);

    int keyCrit = 0;  // plain exchanges since the last critical one
};

}  // namespace nv
