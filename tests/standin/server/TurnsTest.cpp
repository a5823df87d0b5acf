// The server's one lock under a crowd of one place or of many: a request of a place that asks for little
// waits for one of the crowd's at most, however many of the crowd's wait, and at however many places.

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

// Sixteen places that each ask as fast as they are answered take their turns among themselves; a place that
// asks now and then is not kept waiting for a turn of each of them.
TEST(TurnsTest, ACrowdOfManyPlacesKeepsAPlaceThatAsksForLittleWaitingForOneOfItsTurnsAtMost) {
    Turns turns;
    std::atomic<int> crowdTurns = 0;
    std::atomic<bool> isHonestDone = false;
    std::vector<std::thread> crowd;
    for (int i = 0; i < 32; ++i) {
        crowd.emplace_back([&, place = "crowd " + std::to_string(i % 16)] {
            while (!isHonestDone) {
                const Turns::Turn turn = turns.Take(place);
                ++crowdTurns;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    while (crowdTurns < 100) std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
    for (const int turnsWaited : waited) EXPECT_LE(turnsWaited, 2);
}

// A place that asks one at a time but has held the lock long of late (its requests cost more than each of a
// crowd's) beside sixteen places of one request each, which come again as soon as they are answered: it
// waits for about as long as it has used more than they, not until each of them has used as much.
TEST(TurnsTest, APlaceThatUsedMoreOfLateIsNotKeptWaitingForAsLongAsTheCrowdComes) {
    constexpr auto kHonestHeld = std::chrono::milliseconds(300);
    constexpr auto kCrowdHeld = std::chrono::milliseconds(2);
    constexpr int kPlaces = 16;
    Turns turns;
    {
        const Turns::Turn turn = turns.Take("honest");
        std::this_thread::sleep_for(kHonestHeld);
    }
    std::atomic<int> crowdTurns = 0;
    std::atomic<bool> isHonestDone = false;
    std::vector<std::thread> crowd;
    for (int i = 0; i < kPlaces; ++i) {
        crowd.emplace_back([&, place = "crowd " + std::to_string(i)] {
            while (!isHonestDone) {
                const Turns::Turn turn = turns.Take(place);
                ++crowdTurns;
                std::this_thread::sleep_for(kCrowdHeld);
            }
        });
    }
    while (crowdTurns < 2 * kPlaces) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const int before = crowdTurns;
    int waited = 0;
    {
        const Turns::Turn turn = turns.Take("honest");
        waited = crowdTurns - before;
    }
    isHonestDone = true;
    for (std::thread& thread : crowd) thread.join();
    // Until each crowd place had used as much, it would wait some kPlaces times as many turns; a machine
    // slower to wake from each turn makes each turn longer, and so fewer of them.
    EXPECT_LT(waited, 4 * (kHonestHeld / kCrowdHeld));
}

// What the places used is kept for those that used much of late, within a bound however many places come:
// those that have used least are forgotten first, as if they had used nothing.
TEST(TurnsTest, WhatManyPlacesUsedIsKeptWithinABound) {
    RecentUse used;
    const auto now = RecentUse::Clock::now();
    used.Began("crowd", now);
    for (int i = 0; i < 3 * static_cast<int>(RecentUse::kMostPlaces); ++i) {
        const std::string place = "place " + std::to_string(i);
        used.Began(place, now);
        used.Ended(place, now, now + std::chrono::milliseconds(1 + i % 7));
    }
    EXPECT_LE(used.Places(), RecentUse::kMostPlaces);
    EXPECT_GT(used.Of("crowd", now + std::chrono::seconds(2)), 1.9) << "one that holds is kept";
    used.Ended("crowd", now, now + std::chrono::seconds(2));
    EXPECT_NEAR(used.Of("crowd", now + std::chrono::seconds(12)), 1.0, 0.01) << "halved in ten seconds";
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
