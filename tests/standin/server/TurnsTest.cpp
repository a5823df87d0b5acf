// The server's one lock under a crowd of one place or of many: a request of a place that asks for little
// waits for one of the crowd's at most, however many of the crowd's wait, and at however many places.

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "standin/server/Turns.h"

namespace nv::standin {
namespace {

// Threads that each take the lock for their place as fast as it is given, and hold it 2 ms, until the crowd
// goes; `places` places among them.
class Crowd {
public:
    static constexpr auto kHeld = std::chrono::milliseconds(2);

    Crowd(Turns& turns, int threads, int places) {
        for (int i = 0; i < threads; ++i) {
            m_threads.emplace_back([this, &turns, place = "crowd " + std::to_string(i % places)] {
                while (!m_isGone) {
                    const Turns::Turn turn = turns.Take(place);
                    ++m_turns;
                    std::this_thread::sleep_for(kHeld);
                }
            });
        }
    }
    ~Crowd() {
        m_isGone = true;
        for (std::thread& thread : m_threads) thread.join();
    }

    // Once the crowd has had so many turns.
    void HasHad(int turns) const {
        while (m_turns < turns) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // The crowd's turns that went before one turn of `place`.
    int TurnsBefore(Turns& turns, const std::string& place) const {
        const int before = m_turns;
        const Turns::Turn turn = turns.Take(place);
        return m_turns - before;
    }

private:
    std::atomic<int> m_turns = 0;
    std::atomic<bool> m_isGone = false;
    std::vector<std::thread> m_threads;
};

// A place that asks now and then, five times beside the crowd, waits for the crowd's turn that held the lock
// as it came, and the one whose place came first, at most.
void ExpectAPlaceThatAsksForLittleToWaitForOneTurnAtMost(Turns& turns, const Crowd& crowd) {
    for (int ask = 0; ask < 5; ++ask) {
        EXPECT_LE(crowd.TurnsBefore(turns, "honest"), 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(TurnsTest, ACrowdOfOnePlaceKeepsAnotherPlaceWaitingForOneOfItsTurnsAtMost) {
    Turns turns;
    Crowd crowd(turns, 8, 1);
    crowd.HasHad(50);
    ExpectAPlaceThatAsksForLittleToWaitForOneTurnAtMost(turns, crowd);
}

// Sixteen places that each ask as fast as they are answered take their turns among themselves; a place that
// asks now and then is not kept waiting for a turn of each of them.
TEST(TurnsTest, ACrowdOfManyPlacesKeepsAPlaceThatAsksForLittleWaitingForOneOfItsTurnsAtMost) {
    Turns turns;
    Crowd crowd(turns, 32, 16);
    crowd.HasHad(100);
    ExpectAPlaceThatAsksForLittleToWaitForOneTurnAtMost(turns, crowd);
}

// A place that asks one at a time but has held the lock long of late (its requests cost more than each of a
// crowd's) beside sixteen places of one request each, which come again as soon as they are answered: it
// waits for about as long as it has used more than they, not until each of them has used as much.
TEST(TurnsTest, APlaceThatUsedMoreOfLateIsNotKeptWaitingForAsLongAsTheCrowdComes) {
    constexpr auto kHonestHeld = std::chrono::milliseconds(300);
    constexpr int kPlaces = 16;
    Turns turns;
    {
        const Turns::Turn turn = turns.Take("honest");
        std::this_thread::sleep_for(kHonestHeld);
    }
    Crowd crowd(turns, kPlaces, kPlaces);
    crowd.HasHad(2 * kPlaces);
    const int waited = crowd.TurnsBefore(turns, "honest");
    // Until each crowd place had used as much, it would wait some kPlaces times as many turns; a machine
    // slower to wake from each turn makes each turn longer, and so fewer of them.
    EXPECT_LT(waited, 4 * (kHonestHeld / Crowd::kHeld));
}

// A place with two requests waiting beside sixteen places of one each, which come again as soon as they are
// answered: the crowd's places always have fewer waiting, and would go before it for as long as they come. It
// waits its turn for a bounded time.
TEST(TurnsTest, APlaceOfTwoRequestsBesideManyOfOneWaitsABoundedTime) {
    constexpr int kPlaces = 16;
    Turns turns;
    std::optional<Crowd> crowd(std::in_place, turns, kPlaces, kPlaces);
    crowd->HasHad(2 * kPlaces);
    const auto began = std::chrono::steady_clock::now();
    std::atomic<int> answered = 0;
    std::vector<std::thread> pair;
    for (int i = 0; i < 2; ++i) {
        pair.emplace_back([&] {
            const Turns::Turn turn = turns.Take("pair");
            ++answered;
        });
    }
    // Kept from its turn, it would wait for as long as the crowd comes: it is given far longer than the
    // bound.
    while (answered < 2 && std::chrono::steady_clock::now() - began < 4 * Turns::kLongestWait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto waited = std::chrono::steady_clock::now() - began;
    const int answeredWhileTheCrowdCame = answered;
    crowd.reset();
    for (std::thread& request : pair) request.join();
    EXPECT_EQ(answeredWhileTheCrowdCame, 2);
    EXPECT_LT(waited, 2 * Turns::kLongestWait);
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
