// What a crowd of strangers from many places leaves an honest player of nuvifin-server: some 1,000 players
// (each day 50 asked for from the machine and 450 from ten other addresses, of which about 255 are taken,
// since past the first half of a day's registrations they go one a place; over four days) each ask for
// orders, six at a time, until they are refused, which fills `orders`. Then an honest player, one registered
// before the crowd came, orders and sends feedback the same day; a new one registers that day and the next,
// and orders and sends feedback the next day.
//
// The services are asked as the server asks them, one request at a time and each in one transaction, but
// without its HTTP, so that each request comes from an address of the bench's choosing; the calendar is moved
// as the tests move it. Each `_ok` figure is 1 when the request was taken, and each `_ms` its time on the
// wall.
//   build/benchmarks --benchmark_filter=OrdersFilledFromManyPlaces

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "engine/io/Digest.h"
#include "standin/server/Bounds.h"
#include "standin/server/CloudService.h"
#include "standin/server/Database.h"
#include "standin/server/GameService.h"
#include "standin/server/SaleCheck.h"
#include "standin/server/ServerConfig.h"
#include "standin/server/Service.h"

namespace nv::standin {
namespace {

constexpr const char* kMachine = "127.0.0.1";
constexpr const char* kHome = "203.0.113.9";  // the honest players' address
constexpr int kOutsidePlaces = 10;
constexpr int kFromTheMachine = 50;
constexpr int kFromEachPlace = 45;
constexpr int kCrowdDays = 4;
constexpr int kMostAsks = 40;  // a player's requests for orders within a day, each for six

class Stand : public Routes {
public:
    explicit Stand(const std::filesystem::path& file)
        : m_config(ServerConfig::Load(ServerConfig::ShippedFile())), m_database(file), m_game(m_database) {
        const JsonValue tables = BakedTables();
        ServiceContext context{m_database, m_config, tables,
                               [this](const std::function<void()>& work) {
                                   m_database.Transaction([&] {
                                       work();
                                       return true;
                                   });
                               },
                               false};
        for (const ServiceRegistration::Entry& entry : ServiceRegistration::All())
            m_services.push_back(m_database.Transaction([&] { return entry.factory(context); }));
        for (const std::unique_ptr<Service>& service : m_services) service->AddRoutes(*this);
        m_routes["/game"] = [this](const Call& call) { return m_game.Answer(call.body, call.peer); };
        m_database.Transaction([&] {
            KeepWithinBounds(m_database);
            return true;
        });
    }

    void Text(const char* path, const char*, TextAnswer answer) override {
        m_routes[path] = std::move(answer);
    }

    // The answer, or nothing for a request that a bound refused; and how long it took.
    std::optional<std::string> Send(const std::string& path, const std::string& body, const std::string& peer,
                                    double* milliseconds = nullptr) {
        const Call call{body, [](const std::string& name) { return name == "code" ? "m" : ""; }, peer};
        const auto start = std::chrono::steady_clock::now();
        std::optional<std::string> answer;
        try {
            answer = m_database.Transaction([&] { return m_routes.at(path)(call); });
        } catch (const BoundError&) {
        }
        if (milliseconds)
            *milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return answer;
    }

    std::optional<int> Register(const std::string& peer, double* milliseconds = nullptr) {
        const std::optional<std::string> id = Send("/game", "regv2={}", peer, milliseconds);
        return id ? std::optional(ToInt(*id)) : std::nullopt;
    }

    bool Order(int player, const std::string& peer, double* milliseconds = nullptr) {
        const JsonValue sub{{"UserID", std::to_string(player)},
                            {"ChannelID", "1"},
                            {"Count", "6"},
                            {"Level", "3"},
                            {"Version", "1"}};
        const auto answer = Send("/pay", PrintJson({{"Code", "800"}, {"MainArg", nullptr}, {"SubArg", sub}}),
                                 peer, milliseconds);
        return answer && ParseJson(*answer).at("Msg").at("State") == 1;
    }

    bool Feedback(int player, const std::string& peer, double* milliseconds = nullptr) {
        const auto answer =
            Send("/feedback", PrintJson({{"UID", player}, {"FeedBack", "the reel sticks"}, {"Email", ""}}),
                 peer, milliseconds);
        return answer && ParseJson(*answer).at("State") == 1;
    }

    // A sandbox receipt of the game's, as the game shows one.
    bool Receipt(int player, const std::string& transaction, const std::string& peer,
                 double* milliseconds = nullptr) {
        const JsonValue receipt{{"environment", "Sandbox"},
                                {"bundle_id", "com.nuvi.fishing"},
                                {"product_id", "jewel6"},
                                {"transaction_id", transaction}};
        const JsonValue verify{{"UserID", std::to_string(player)},
                               {"Index", 2},
                               {"ProductID", "jewel6"},
                               {"Encode", Base64Encode(PrintJson(receipt))}};
        const JsonValue sub{{"IosVerifyReq", PrintJson(verify)}};
        const auto answer = Send("/pay", PrintJson({{"Code", "805"}, {"MainArg", nullptr}, {"SubArg", sub}}),
                                 peer, milliseconds);
        return answer && ParseJson(*answer).at("Result").size() == 1;
    }

    int64_t Rows(const char* table) {
        return m_database.Run(fmt::format("SELECT count(*) AS n FROM {}", table).c_str()).at(0).at("n");
    }

private:
    const ServerConfig m_config;
    Database m_database;
    GameService m_game;
    std::vector<std::unique_ptr<Service>> m_services;
    std::map<std::string, TextAnswer> m_routes;
};

struct Crowd {
    std::vector<std::pair<int, std::string>> players;  // with their places
    int64_t refusedRegistrations = 0;
    int64_t orderRequests = 0;
    double orderMilliseconds = 0;
    double slowestOrder = 0;
};

void RegisterADay(Stand& stand, Crowd& crowd) {
    const auto add = [&](const std::string& place) {
        if (const std::optional<int> id = stand.Register(place)) {
            crowd.players.emplace_back(*id, place);
        } else {
            ++crowd.refusedRegistrations;
        }
    };
    for (int i = 0; i < kFromTheMachine; ++i) add(kMachine);
    for (int place = 0; place < kOutsidePlaces; ++place) {
        for (int i = 0; i < kFromEachPlace; ++i) add(fmt::format("198.51.100.{}", place + 1));
    }
}

void OrderADay(Stand& stand, Crowd& crowd) {
    for (const auto& [player, place] : crowd.players) {
        for (int ask = 0; ask < kMostAsks; ++ask) {
            double milliseconds = 0;
            const bool issued = stand.Order(player, place, &milliseconds);
            ++crowd.orderRequests;
            crowd.orderMilliseconds += milliseconds;
            crowd.slowestOrder = std::max(crowd.slowestOrder, milliseconds);
            if (!issued) break;
        }
    }
}

void OrdersFilledFromManyPlaces(benchmark::State& state) {
    char pattern[] = "/tmp/nuvifin-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    for (auto _ : state) {
        Calendar::Simulate({2027, 3, 1, 9, 0, 0});
        std::filesystem::remove(folder / "server.sqlite");
        Stand stand(folder / "server.sqlite");
        const int honest = *stand.Register(kHome);

        Crowd crowd;
        const auto floodStart = std::chrono::steady_clock::now();
        for (int day = 0; day < kCrowdDays; ++day) {
            if (day > 0) Calendar::Advance(TimeSpan::FromHours(24) + TimeSpan::FromMinutes(1));
            RegisterADay(stand, crowd);
            OrderADay(stand, crowd);
        }
        const double floodSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - floodStart).count();

        // The same day, after the crowd.
        double orderMs = 0, feedbackMs = 0, registerMs = 0;
        state.counters["same_day_order_ok"] = stand.Order(honest, kHome, &orderMs);
        state.counters["same_day_order_ms"] = orderMs;
        state.counters["same_day_feedback_ok"] = stand.Feedback(honest, kHome, &feedbackMs);
        state.counters["same_day_feedback_ms"] = feedbackMs;
        state.counters["same_day_register_ok"] = stand.Register(kHome, &registerMs).has_value();
        state.counters["same_day_register_ms"] = registerMs;

        // The next day.
        Calendar::Advance(TimeSpan::FromHours(24) + TimeSpan::FromMinutes(1));
        const std::optional<int> newcomer = stand.Register(kHome, &registerMs);
        state.counters["next_day_register_ok"] = newcomer.has_value();
        state.counters["next_day_register_ms"] = registerMs;
        state.counters["next_day_order_ok"] = newcomer && stand.Order(*newcomer, kHome, &orderMs);
        state.counters["next_day_order_ms"] = orderMs;
        state.counters["next_day_feedback_ok"] = newcomer && stand.Feedback(*newcomer, kHome, &feedbackMs);
        state.counters["next_day_feedback_ms"] = feedbackMs;

        state.counters["crowd_players"] = static_cast<double>(crowd.players.size());
        state.counters["crowd_refused_registrations"] = static_cast<double>(crowd.refusedRegistrations);
        state.counters["crowd_order_requests"] = static_cast<double>(crowd.orderRequests);
        state.counters["crowd_order_mean_ms"] =
            crowd.orderMilliseconds / static_cast<double>(crowd.orderRequests);
        state.counters["crowd_order_slowest_ms"] = crowd.slowestOrder;
        state.counters["crowd_seconds"] = floodSeconds;
        state.counters["orders_rows"] = static_cast<double>(stand.Rows("orders"));
        state.counters["database_mb"] =
            static_cast<double>(std::filesystem::file_size(folder / "server.sqlite") +
                                std::filesystem::file_size(folder / "server.sqlite-wal")) /
            1e6;
    }
    Calendar::UseSystemClock();
    std::filesystem::remove_all(folder);
}
BENCHMARK(OrdersFilledFromManyPlaces)->Unit(benchmark::kSecond)->Iterations(1);

// The server's database made anew on the bench's morning: its tables as the server makes them, then filled by
// `fill` on a connection of its own, as a crowd would have written them, without the server's bounds.
void MakeDatabase(const std::filesystem::path& file, const std::function<void(Database&)>& fill) {
    Calendar::Simulate({2027, 3, 1, 9, 0, 0});
    std::filesystem::remove(file);
    {
        Stand stand(file);
    }
    Database crowd(file);
    fill(crowd);
}

// A registration while `players` is not yet full, 100 short of its total of players from ten places, and a
// socket gift use among 99,000 others (half of them players' own devices): the mean of 20 of each, in ms.
//   build/benchmarks --benchmark_filter=NearlyFullTables
void NearlyFullTables(benchmark::State& state) {
    char pattern[] = "/tmp/nuvifin-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    constexpr int kTimes = 20;
    for (auto _ : state) {
        MakeDatabase(folder / "server.sqlite", [](Database& crowd) {
            const int64_t now = DateTime::UtcNow().Ticks() / TimeSpan::kTicksPerSecond;
            crowd.Run(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO "
                "players (uid, device, since, source, at) SELECT 200001 + i, 'made-up' || i, '', "
                "'198.51.100.' || (i % 10), ? + i FROM n",
                kMostPlayers - 100 - 1, now - kMostPlayers);
            crowd.Run(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99000 - 1) INSERT "
                "INTO "
                "socketGiftUses (userId, code, source, own) SELECT i, 'FISH', '198.51.100.' || (i % 4000), i "
                "% 2 "
                "FROM n");
        });
        Stand stand(folder / "server.sqlite");
        double registerMs = 0;
        for (int i = 0; i < kTimes; ++i) {
            double milliseconds = 0;
            stand.Register(fmt::format("192.0.2.{}", i), &milliseconds);
            registerMs += milliseconds;
        }
        state.counters["register_not_full_ms"] = registerMs / kTimes;
        Database uses(folder / "server.sqlite");
        KeepWithinBounds(uses);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTimes; ++i)
            uses.Run(
                "INSERT OR IGNORE INTO socketGiftUses (userId, code, source, own) VALUES (?, 'FISH', ?, 0)",
                int64_t{10'000'000} + i, fmt::format("192.0.2.{}", i));
        state.counters["socket_gift_use_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
            kTimes;
    }
    Calendar::UseSystemClock();
    std::filesystem::remove_all(folder);
}
BENCHMARK(NearlyFullTables)->Unit(benchmark::kMillisecond)->Iterations(1);

// An honest player's receipts from where it registered, the last 20 of as many as the argument (the whole
// table's at 2,000,000 and at 22,000,000 rows): their mean, in ms, and the database's size.
//   build/benchmarks --benchmark_filter=ManyReceipts
void ManyReceipts(benchmark::State& state) {
    char pattern[] = "/tmp/nuvifin-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    constexpr int kTimes = 20;
    for (auto _ : state) {
        MakeDatabase(folder / "server.sqlite", [&](Database& crowd) {
            crowd.Run(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO "
                "receipts (transaction_id, player, product, source) SELECT 1000000000000000 + i, 200001 + i "
                "/ "
                "1100, 'com.nuvi.fishing.jewel6', '198.51.100.' || (i / 1100 % 40) FROM n",
                static_cast<int64_t>(state.range(0)) - kTimes);
        });
        Stand stand(folder / "server.sqlite");
        const int honest = *stand.Register(kHome);
        double total = 0;
        int taken = 0;
        for (int i = 0; i < kTimes; ++i) {
            double milliseconds = 0;
            taken += stand.Receipt(honest, fmt::format("9{:015}", i), kHome, &milliseconds);
            total += milliseconds;
        }
        state.counters["receipt_ms"] = total / kTimes;
        state.counters["receipts_ok"] = taken;
        state.counters["database_mb"] =
            static_cast<double>(std::filesystem::file_size(folder / "server.sqlite")) / 1e6;
    }
    Calendar::UseSystemClock();
    std::filesystem::remove_all(folder);
}
BENCHMARK(ManyReceipts)->Arg(2'000'000)->Arg(22'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The question after an order (801) that is asked at most: of a name that no order holds now, of an order
// that copies renamed as often as the server renames one, so that each of its names is looked through (a
// made-up secret: `unknown_ms`; its first renewal's name: `earliest_ms`), beside one of an order's own name
// (`current_ms`); each the mean of 20, in ms. `renewals` is how often a copy could renew it.
//   build/benchmarks --benchmark_filter=AskAfterAnOrderRenamedMostTimes
void AskAfterAnOrderRenamedMostTimes(benchmark::State& state) {
    char pattern[] = "/tmp/nuvifin-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    constexpr int kTimes = 20;
    for (auto _ : state) {
        Stand stand(folder / "server.sqlite");
        const int player = *stand.Register(kHome);
        const auto gate = [&](const char* code, const JsonValue& sub, double* milliseconds = nullptr) {
            const auto answer =
                stand.Send("/pay", PrintJson({{"Code", code}, {"MainArg", nullptr}, {"SubArg", sub}}), kHome,
                           milliseconds);
            if (!answer) return JsonValue::array();  // a bound refused it
            return ParseJson(ParseJson(*answer).at("Result").at(0).at("Arg1").get<std::string>());
        };
        const JsonValue order{{"UserID", std::to_string(player)},
                              {"ChannelID", "1"},
                              {"Count", "1"},
                              {"Level", "3"},
                              {"Version", "1"}};
        std::vector<std::string> names{gate("800", order).at(0).get<std::string>()};
        for (;;) {
            JsonValue renew = order;
            renew["Renew"] = JsonValue::array({names.back()});
            const JsonValue ids = gate("800", renew);  // and one new id, while the day's orders last
            const std::string& last = names.back();
            if (ids.empty() ||
                ids.at(0).get<std::string>().substr(0, last.size() - 16) != last.substr(0, last.size() - 16))
                break;
            names.push_back(ids.at(0).get<std::string>());
        }
        const auto ask = [&](const std::string& id) {
            double total = 0;
            for (int i = 0; i < kTimes; ++i) {
                double milliseconds = 0;
                gate("801", {{"UserID", std::to_string(player)}, {"OrderID", id}}, &milliseconds);
                total += milliseconds;
            }
            return total / kTimes;
        };
        state.counters["renewals"] = static_cast<double>(names.size() - 1);
        state.counters["current_ms"] = ask(names.back());
        state.counters["earliest_ms"] = ask(names.at(1));
        state.counters["unknown_ms"] =
            ask(names.back().substr(0, names.back().size() - 16) + "0123456789abcdef");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(AskAfterAnOrderRenamedMostTimes)->Unit(benchmark::kMillisecond)->Iterations(1);

// `players` full with forty places of 500, each player holding six orders never paid: a registration at a
// full place and one from a new place, while the orders are young (each keeps its player, so both are
// refused, after looking at every player) and a day on (the oldest give way, their orders with them). Each
// `_ms` is one registration's, and each `_ok` 1 when it was taken; `order_ms` is the mean of 20 requests
// for six ids by the crowd's newest player, before them.
//   build/benchmarks --benchmark_filter=FullPlacesOfPlayersWhoOrdered
void FullPlacesOfPlayersWhoOrdered(benchmark::State& state) {
    char pattern[] = "/tmp/nuvifin-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    for (auto _ : state) {
        MakeDatabase(folder / "server.sqlite", [](Database& crowd) {
            const int64_t now = DateTime::UtcNow().Ticks() / TimeSpan::kTicksPerSecond;
            crowd.Run(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) INSERT INTO "
                "players (uid, device, since, source, at) SELECT 200001 + i, 'made-up' || i, '', "
                "'198.51.100.' || (i / ?), ? + i FROM n",
                kMostPlayers, kMostPlayersOfAPlace, now - kMostPlayers);
            crowd.Run(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 6 - 1) INSERT INTO "
                "orders (id, player, channel, status, issued, source) SELECT 'FLOOD' || uid || '-' || i, "
                "uid, "
                "1, 6, ?, source FROM players, n",
                now);
        });
        Stand stand(folder / "server.sqlite");
        const auto registration = [&](const char* name, const std::string& place) {
            double milliseconds = 0;
            const std::optional<int> id = stand.Register(place, &milliseconds);
            state.counters[fmt::format("{}_ms", name)] = milliseconds;
            state.counters[fmt::format("{}_ok", name)] = id.has_value();
            return id;
        };
        double orderMs = 0;
        const int newest = static_cast<int>(200000 + kMostPlayers);
        const std::string newestPlace =
            fmt::format("198.51.100.{}", (kMostPlayers - 1) / kMostPlayersOfAPlace);
        for (int i = 0; i < 20; ++i) {
            double milliseconds = 0;
            stand.Order(newest, newestPlace, &milliseconds);
            orderMs += milliseconds;
        }
        state.counters["order_ms"] = orderMs / 20;
        registration("young_full_place", "198.51.100.0");
        registration("young_new_place", "192.0.2.1");
        Calendar::Advance(TimeSpan::FromHours(25));
        registration("day_on_full_place", "198.51.100.0");
        registration("day_on_new_place", "192.0.2.2");
        state.counters["players"] = static_cast<double>(stand.Rows("players"));
        state.counters["orders"] = static_cast<double>(stand.Rows("orders"));
    }
    Calendar::UseSystemClock();
    std::filesystem::remove_all(folder);
}
BENCHMARK(FullPlacesOfPlayersWhoOrdered)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace nv::standin
