// The server's one lock under a crowd of one place: a request of another place waits for one of the crowd's
// at most, however many of the crowd's wait.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "standin/server/Turns.h"

namespace nv::standin {
namespace {

TEST(TurnsTest, ACrowdOfOnePlaceKeepsAnotherPlaceWaitingForOneOfItsTurnsAtMost) {
    Turns turns;
    std::atomic<int> crowdTurns = 0;
    std::atomic<bool> isHonestDone = false;
    std::vector<std::thread> crowd;
    for (int i = 0; i < 8; ++i) {
        crowd.emplace_back([&] {
            while (!isHonestDone) {
                const Turns::Turn turn = turns.Take("crowd");
                ++crowdTurns;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    while (crowdTurns < 50) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::vector<int> waited;
    for (int ask = 0; ask < 5; ++ask) {
        const int before = crowdTurns;
        {
            const Turns::Turn turn = turns.Take("honest");
            waited.push_back(crowdTurns - before);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    isHonestDone = true;
    for (std::thread& thread : crowd) thread.join();
    // The crowd's turn that held the lock as the honest one came, and the one whose place came first.
    for (const int turnsWaited : waited) EXPECT_LE(turnsWaited, 2);
}

// Within a place, requests are answered in the order they came; the lock is free once no one waits.
TEST(TurnsTest, TheRequestsOfOnePlaceGoInTheOrderTheyCame) {
    Turns turns;
    std::vector<int> order;
    std::vector<std::thread> waiting;
    {
        const Turns::Turn first = turns.Take("a");
        std::atomic<int> asked = 0;
        for (int i = 0; i < 4; ++i) {
            waiting.emplace_back([&, i] {
                ++asked;
                const Turns::Turn turn = turns.Take("a");
                order.push_back(i);
            });
            // Each asks after the one before it.
            while (asked <= i) std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    for (std::thread& thread : waiting) thread.join();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    const Turns::Turn again = turns.Take("b");  // free: no wait
}

}  // namespace
}  // namespace nv::standin
