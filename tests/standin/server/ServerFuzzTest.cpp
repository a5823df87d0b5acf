// The server's fuzz target over its seeds and a few thousand of their mutations, the same on every run: no
// answer of 500, no unforeseen error of a socket packet, no crash. scripts/fuzz server runs it for longer.

#include <random>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/io/Assets.h"
#include "fuzz/ServerFuzzTarget.h"

namespace nv::fuzz {
namespace {

// What a mutation may put in: the shapes that a reader may not expect where it stands.
constexpr const char* kTokens[] = {"[]",    "{}",          "null", "\"\"", "-1", "2147483648",
                                   "1e999", "\"\\u0000\"", "true", "&",    "=",  "\"100001\"",
                                   "[[[[",  "}}",          ",",    ":"};

std::string Mutate(std::string input, std::mt19937& random) {
    const auto at = [&](size_t size) {
        return size == 0 ? 0 : std::uniform_int_distribution<size_t>(0, size)(random);
    };
    for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
        const size_t where = at(input.size());
        switch (random() % 5) {
            case 0: input.insert(where, kTokens[random() % std::size(kTokens)]); break;
            case 1: input.erase(where, random() % 8); break;
            case 2:
                if (where < input.size()) input[where] = static_cast<char>(random());
                break;
            case 3: input.resize(where); break;
            default:
                input[where < input.size() && where >= 2 ? where : 1] ^=
                    static_cast<char>(1 << (random() % 8));
        }
    }
    return input.size() < 2 ? input + "  " : input;
}

TEST(ServerFuzz, TheSeedsAndTheirMutationsFindNothing) {
    ServerFuzz fuzz(Assets::PathOf("config").parent_path());
    std::mt19937 random(20270301);
    const std::vector<std::string> seeds = Seeds();
    for (const std::string& seed : seeds) fuzz.Run(seed);
    // The seeds' signed notice is priced and taken: the mutations reach the code that prices and grants.
    EXPECT_GT(fuzz.NoticesTaken(), 0U);
    for (int i = 0; i < 3000; ++i) fuzz.Run(Mutate(seeds[random() % seeds.size()], random));
}

// A long run sends more signed notices for orders just issued than the server issues one player at one place
// within a day (200): that bound is no finding, and the run goes on.
TEST(ServerFuzz, ALongRunGoesOnPastTheOrdersThatOnePlayerIsIssuedInADay) {
    ServerFuzz fuzz(Assets::PathOf("config").parent_path());
    const std::string notice = Input(
        static_cast<uint8_t>(std::ranges::find(kRoutes, std::string_view("/notify/fsk")) - kRoutes),
        kSigned | kIssued, R"({"order":"","product":"jewel_6_ol","fen":600,"player":100001,"paid":true})");
    for (int i = 0; i < 210; ++i) fuzz.Run(notice);
    Calendar::UseSystemClock();
    EXPECT_EQ(fuzz.NoticesTaken(), 210U);
}

}  // namespace
}  // namespace nv::fuzz
