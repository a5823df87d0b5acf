#include <filesystem>
#include <limits>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "standin/server/Bounds.h"
#include "standin/server/Database.h"
#include "standin/server/PayNotice.h"
#include "standin/server/PriceList.h"
#include "standin/server/Server.h"
#include "standin/server/ServerConfig.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

constexpr int kPlayer = 100001;
constexpr int kOther = 100002;

class PaymentServiceTest : public testing::Test {
protected:
    PaymentServiceTest() {
        Database database(folder.Path() / "server.sqlite");
        database.Run("CREATE TABLE IF NOT EXISTS players (uid INTEGER PRIMARY KEY, device TEXT, since TEXT)");
        for (const int uid : {kPlayer, kOther})
            database.Run("INSERT INTO players (uid, device, since) VALUES (?, 'd', 'now')", uid);
    }

    // The reply's state, and the result of its one operation as JSON, or null.
    std::pair<int, JsonValue> Gate(int code, JsonValue sub, const char* header = "m") {
        const JsonValue request{
            {"Code", std::to_string(code)}, {"MainArg", nullptr}, {"SubArg", std::move(sub)}};
        HttpRequest reply = Http::Post(server.Address() + "/pay", PrintJson(request), {{"code", header}});
        Http::WaitForAll();
        lastStatus = reply.Status();
        if (reply.Failed()) return {-1, nullptr};
        const JsonValue answer = ParseJson(reply.Text());
        const JsonValue& results = answer.at("Result");
        return {answer.at("Msg").at("State"),
                results.empty() ? JsonValue() : ParseJson(results[0].at("Arg1").get<std::string>())};
    }

    std::vector<std::string> Issue(int player, int count, JsonValue level = "3") {
        JsonValue sub{{"UserID", std::to_string(player)},
                      {"ChannelID", "1"},
                      {"Count", std::to_string(count)},
                      {"Level", std::move(level)},
                      {"Version", "1"}};
        if (sub.at("Level").is_null()) sub.erase("Level");
        const auto [state, ids] = Gate(800, std::move(sub));
        return state == 1 ? ids.get<std::vector<std::string>>() : std::vector<std::string>{};
    }

    // Signed as the channel signs, unless another key is given.
    std::string Notify(const std::string& order, int player, bool paid, int fen = 600,
                       std::optional<std::string> key = {}, const std::string& product = "jewel_6_ol") {
        PayNotice notice{.order = order, .product = product, .fen = fen, .player = player, .paid = paid};
        notice.sign = notice.Signature(key.value_or(server.NoticeKey()));
        return Post("/notify/fsk", ToJsonText(notice));
    }

    std::string Post(const std::string& path, const std::string& body) {
        HttpRequest reply = Http::Post(server.Address() + path, body);
        Http::WaitForAll();
        lastStatus = reply.Status();
        return reply.Failed() ? "failed" : ParseJson(reply.Text()).at("result").get<std::string>();
    }

    int Status(const std::string& order, int player = kPlayer) {
        const auto [state, result] = Gate(801, {{"UserID", std::to_string(player)}, {"OrderID", order}});
        return state == 1 ? result.at("Status").get<int>() : -state - 1;
    }

    // The new names of the open orders that a start asks to renew, and no new one.
    std::vector<std::string> Renew(const std::vector<std::string>& earlier, int player = kPlayer) {
        const auto [state, answer] = Gate(800, {{"UserID", std::to_string(player)},
                                                {"ChannelID", "1"},
                                                {"Count", "1"},
                                                {"Level", "3"},
                                                {"Version", "1"},
                                                {"Renew", earlier}});
        if (state != 1) return {};
        std::vector<std::string> renewed = answer.get<std::vector<std::string>>();
        renewed.pop_back();  // the new one
        return renewed;
    }

    std::vector<std::string> Undelivered(JsonValue delivered) {
        const auto [state, orders] =
            Gate(802, {{"UserID", std::to_string(kPlayer)}, {"OrderDeliveryCompleted", delivered}});
        std::vector<std::string> ids;
        for (const JsonValue& order : orders) ids.push_back(order.at("OrderID"));
        return ids;
    }

    TemporaryFolder folder;
    Server server{ServerOptions{.database = folder.Path() / "server.sqlite"}};
    int lastStatus = 0;
};

// An id ends in 64 bits of the system's randomness, so that nobody finds another player's by trying.
TEST_F(PaymentServiceTest, IdsAreNeverReusedCannotBeGuessedNeverHoldAStarAndNeverBeginWithTest) {
    std::set<std::string> seen;
    std::set<std::string> secrets;
    for (int round = 0; round < 5; ++round) {
        for (const std::string& id : Issue(kPlayer, 6)) {
            EXPECT_TRUE(seen.insert(id).second) << id;
            EXPECT_EQ(id.find('*'), std::string::npos);
            EXPECT_FALSE(id.starts_with("test"));
            ASSERT_EQ(id.size(), 2 + 10 + 16) << id;
            const std::string secret = id.substr(12);
            EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
            secrets.insert(secret);
        }
    }
    EXPECT_EQ(seen.size(), 30);
    EXPECT_EQ(secrets.size(), 30);
}

// Only the channel can make a notice; the first records what it charged, and no later one may name another
// product or price. A notice forged with a wrong key or none, or changed after signing, moves nothing.
TEST_F(PaymentServiceTest, ANoticeIsTakenOnlySignedByTheChannelAndForTheOrdersProductAndPrice) {
    const std::vector<std::string> ids = Issue(kPlayer, 2);
    EXPECT_EQ(Notify(ids[0], kPlayer, true, 1, "not the channel's key"), "refused");
    EXPECT_EQ(Notify(ids[0], kPlayer, true, 1, ""), "refused");
    const JsonValue unsigned_{
        {"order", ids[0]}, {"product", "jewel_558_ol"}, {"fen", 1}, {"player", kPlayer}, {"paid", true}};
    EXPECT_EQ(Post("/notify/fsk", PrintJson(unsigned_)), "refused");
    PayNotice changed{.order = ids[0], .product = "jewel_6_ol", .fen = 600, .player = kPlayer, .paid = true};
    changed.sign = changed.Signature(server.NoticeKey());
    changed.fen = 1;
    EXPECT_EQ(Post("/notify/fsk", ToJsonText(changed)), "refused");
    EXPECT_EQ(Status(ids[0]), 6) << "still open";

    EXPECT_EQ(Notify(ids[0], kPlayer, true, 600), "success");
    EXPECT_EQ(Notify(ids[0], kPlayer, true, 600, {}, "jewel_558_ol"), "refused") << "another product";
    EXPECT_EQ(Notify(ids[0], kPlayer, true, 1), "refused") << "another price";
    const auto [state, order] = Gate(801, {{"UserID", std::to_string(kPlayer)}, {"OrderID", ids[0]}});
    EXPECT_EQ(order.at("ProductID"), "jewel_6_ol");
    EXPECT_EQ(order.at("Status"), 7);
}

// The key that signs notices is in every game's files, so a notice is also held to what the game asks: the
// prices of its tables, and those that the configuration sets (here the live one's). Fireworks are sold while
// the New Year's event runs, and not from its end on (2027-02-13 00:00).
TEST_F(PaymentServiceTest, ANoticeIsTakenOnlyAtAPriceThatTheGameAsksForItsProduct) {
    Calendar::Simulate({2027, 2, 12, 23, 59, 0});
    const std::vector<std::string> ids = Issue(kPlayer, 6);
    EXPECT_EQ(Notify(ids[0], kPlayer, true, 1, {}, "jewel_558_ol"), "refused");
    EXPECT_EQ(Notify(ids[0], kPlayer, false, 1, {}, "jewel_558_ol"), "refused") << "a failure too";
    EXPECT_EQ(Notify(ids[0], kPlayer, true, 600, {}, "nothing_the_game_sells"), "refused");
    EXPECT_EQ(Notify(ids[0], kPlayer, true, 38000, {}, "NetConfig_jewel_pack_1"), "refused") << "for jewels";
    EXPECT_EQ(Status(ids[0]), 6) << "still open";

    const struct {
        const char* product;
        int fen;
    } sold[] = {
        {"jewel_558_ol", 55800},           // the table's
        {"gift_failed_1_ol", 600},         // the gift table's
        {"gift_failed_16_ol", 500},        // the configuration's gift price (each sold once)
        {"gift_NewHandGift_ol", 300},      //
        {"NetConfig_money_pack_1", 1200},  // a pack of the gift store
        {"gift_newyear_30", 3000},         // the New Year's fireworks
    };
    for (size_t i = 0; i < std::size(sold); ++i) {
        EXPECT_EQ(Notify(ids[i], kPlayer, true, sold[i].fen, {}, sold[i].product), "success")
            << sold[i].product;
        EXPECT_EQ(Status(ids[i]), 7) << sold[i].product;
    }
    Calendar::Advance(TimeSpan(0, 1, 0));
    const std::string late = Issue(kPlayer, 1).at(0);
    EXPECT_EQ(Notify(late, kPlayer, true, 300, {}, "gift_newyear_3"), "refused") << "after the event";
    EXPECT_EQ(Status(late), 6) << "still open";
    EXPECT_EQ(Notify(ids[5], kPlayer, true, 3000, {}, "gift_newyear_30"), "success")
        << "the same notice again, of an order paid before the end";
    Calendar::UseSystemClock();
}

// A notice of fireworks may come after the event's end from a phone that kept it while the server could not
// be told: it is judged at the approval that it carries under the channel's signature, held between its
// order's issue and the server's now. One without it, as phones kept them before, is judged as it comes.
TEST_F(PaymentServiceTest, AFireworksNoticeIsJudgedAtItsApprovalHeldBetweenItsOrderAndNow) {
    const TimeSpan china = TimeSpan::FromHours(8);  // the event's end is local time, the moments are UTC
    const DateTime end{2027, 2, 13, 0, 0, 0};
    Calendar::Simulate(end.AddMinutes(-10), china);
    const std::vector<std::string> before = Issue(kPlayer, 6);
    Calendar::Simulate(end.AddHours(8), china);
    const std::string after = Issue(kPlayer, 1).at(0);
    const auto notify = [&](const std::string& order, std::optional<DateTime> approved) {
        PayNotice notice{
            .order = order, .product = "gift_newyear_3", .fen = 300, .player = kPlayer, .paid = true};
        if (approved) notice.approved = approved->ToUnixSeconds();
        notice.sign = notice.Signature(server.NoticeKey());
        return Post("/notify/fsk", ToJsonText(notice));
    };
    const struct {
        const char* what;
        const std::string& order;
        std::optional<DateTime> approved;
        const char* answer;
    } cases[] = {
        {"approved a minute before the end", before[0], end.AddMinutes(-1), "success"},
        {"approved at the end", before[1], end, "refused"},
        {"approved after the end", before[2], end.AddHours(1), "refused"},
        {"said to be approved before its order was issued", after, end.AddMinutes(-1), "refused"},
        // As a phone that did not tell the moment kept it: the money was taken after the order was issued.
        {"without the moment of its approval", before[3], std::nullopt, "success"},
    };
    for (const auto& [what, order, approved, answer] : cases) {
        EXPECT_EQ(notify(order, approved), answer) << what;
        EXPECT_EQ(Status(order), std::string_view(answer) == "success" ? 7 : 6) << what;
    }

    PayNotice changed{
        .order = before[4], .product = "gift_newyear_3", .fen = 300, .player = kPlayer, .paid = true};
    changed.approved = end.AddHours(1).ToUnixSeconds();
    changed.sign = changed.Signature(server.NoticeKey());
    changed.approved = end.AddMinutes(-1).ToUnixSeconds();
    EXPECT_EQ(Post("/notify/fsk", ToJsonText(changed)), "refused") << "the moment is under the signature";

    // Before the end, a phone's clock ahead of the server's says nothing of the future; and a notice without
    // the moment, in the form that phones kept, still verifies.
    Calendar::Simulate(end.AddMinutes(-5), china);
    EXPECT_EQ(notify(before[4], end.AddHours(1)), "success") << "approved ahead of now is judged as now";
    PayNotice kept{
        .order = before[5], .product = "gift_newyear_3", .fen = 300, .player = kPlayer, .paid = true};
    const std::string sign = kept.Signature(server.NoticeKey());
    EXPECT_EQ(Post("/notify/fsk", PrintJson(JsonValue{{"order", before[5]},
                                                      {"product", "gift_newyear_3"},
                                                      {"fen", 300},
                                                      {"player", kPlayer},
                                                      {"paid", true},
                                                      {"sign", sign}})),
              "success");
    Calendar::UseSystemClock();
}

// An order that aged out while the channel held its money is made again from the signed notice: as of the
// moment of its approval, where that is told, so that fireworks paid before their end are still delivered;
// one refused is not made.
TEST_F(PaymentServiceTest, AFireworksOrderThatAgedOutIsJudgedAtItsApprovalToo) {
    const TimeSpan china = TimeSpan::FromHours(8);
    const DateTime end{2027, 2, 13, 0, 0, 0};
    Calendar::Simulate(end.AddMinutes(-10), china);
    const std::vector<std::string> orders = Issue(kPlayer, 2);
    Calendar::Simulate(end.AddDays(9), china);
    Database(folder.Path() / "server.sqlite").Run("DELETE FROM orders");
    const auto notify = [&](const std::string& order, DateTime approved) {
        PayNotice notice{
            .order = order, .product = "gift_newyear_3", .fen = 300, .player = kPlayer, .paid = true};
        notice.approved = approved.ToUnixSeconds();
        notice.sign = notice.Signature(server.NoticeKey());
        return Post("/notify/fsk", ToJsonText(notice));
    };
    EXPECT_EQ(notify(orders[0], end.AddMinutes(-1)), "success") << "paid before the end";
    EXPECT_EQ(Status(orders[0]), 7);
    EXPECT_EQ(notify(orders[1], end.AddMinutes(1)), "refused") << "paid after the end";
    EXPECT_TRUE(
        Database(folder.Path() / "server.sqlite").Run("SELECT 1 FROM orders WHERE id = ?", orders[1]).empty())
        << "a refused notice keeps no order, which would name a player that may have given way";
    Calendar::UseSystemClock();
}

// A table with no room for an order made again from its paid notice does not refuse the notice, which the
// channel would then forget with the money taken: it fails as the server's own fault, to be sent again.
TEST_F(PaymentServiceTest, APaidNoticeThatFindsNoRoomIsNotRefused) {
    const std::string order = Issue(kPlayer, 1).at(0);
    Database database(folder.Path() / "server.sqlite");
    database.Run("DELETE FROM orders");
    database.Run(
        "CREATE TRIGGER no_room BEFORE INSERT ON orders BEGIN SELECT RAISE(ABORT, 'bound: orders holds at "
        "most 0 rows'); END");
    PayNotice notice{.order = order, .product = "jewel_6_ol", .fen = 600, .player = kPlayer, .paid = true};
    notice.sign = notice.Signature(server.NoticeKey());
    EXPECT_EQ(Post("/notify/fsk", ToJsonText(notice)), "failed");
    EXPECT_EQ(lastStatus, 500) << "no refusal of the notice";
    database.Run("DROP TRIGGER no_room");
    EXPECT_EQ(Post("/notify/fsk", ToJsonText(notice)), "success") << "sent again";
    EXPECT_EQ(Status(order), 7);
}

// The configuration's prices are read as the game reads them from the activity reply, which takes a number
// written as a text too: the game asks that price, and the server must know it.
TEST(PriceListTest, ReadsTheConfigurationsPricesAsTheGameDoes) {
    ServerConfig config;
    config.activities = ParseJson(R"({
        "payactivitys": [{ "name": "jewel_60_ol", "ActivityType": 1, "addCount": 780, "price": "45",
                           "start_time": "2027-01-01", "end_time": "2027-02-01" }],
        "giftprice": [{ "name": "GreenHandGift", "price": "2.5" }],
        "activityCommon": { "listGiftStoreInfo": [
            { "Title": "P", "ProductId": "NetConfig_pack_9", "IsRMB": "1", "CurrentPrice": "9",
              "StartTime": "2027-01-01", "EndTime": "2027-02-01" },
            { "Title": "P", "ProductId": "NetConfig_pack_8", "IsRMB": 0, "CurrentPrice": 8,
              "StartTime": "2027-01-01", "EndTime": "2027-02-01" },
            { "Title": "P", "ProductId": "NetConfig_pack_9", "IsRMB": 1, "CurrentPrice": 19,
              "StartTime": "2027-01-01", "EndTime": "2027-02-01" }] }})");
    const PriceList prices = PriceList::Of(config);
    const DateTime during{2027, 1, 15};
    const struct {
        const char* product;
        int fen;
        bool sold;
    } cases[] = {
        {"jewel_60_ol", 4500, true},       {"jewel_60_ol", 6000, true},  // the offer's, and the table's
        {"jewel_60_ol", 4400, false},      {"gift_NewHandGift_ol", 250, true},
        {"NetConfig_pack_9", 900, true},   {"NetConfig_pack_8", 800, false},  // for jewels
        {"NetConfig_pack_9", 1900, false},  // a later pack of its id, which the game leaves out
    };
    for (const auto& sold : cases)
        EXPECT_EQ(prices.Charges(sold.product, sold.fen, during), sold.sold)
            << sold.product << " " << sold.fen;
    // The offer's price only within its times, which hold neither moment; the table's at any time.
    for (const DateTime at : {DateTime(2027, 1, 1), DateTime(2027, 2, 1), DateTime(2027, 3, 1)}) {
        EXPECT_FALSE(prices.Charges("jewel_60_ol", 4500, at)) << at.ToString();
        EXPECT_TRUE(prices.Charges("jewel_60_ol", 6000, at)) << at.ToString();
    }
    EXPECT_TRUE(prices.Charges("jewel_60_ol", 4500, std::nullopt)) << "at some time of it";
}

// An offer that sells a jewel pack for less is no price of it once it has ended: the shop asks the table's
// price then, and the pack gives the table's jewels. A paid notice of the offer's price approved after the
// end is refused, for the channel to give the money back, and its order stays open; one approved within it
// is paid with the offer's jewels. A failure of it, which took no money, is kept as any other.
TEST_F(PaymentServiceTest, AnOffersPriceIsTakenOnlyWhileTheOfferRuns) {
    namespace fs = std::filesystem;
    const fs::path offers = folder.Path() / "offers";
    fs::create_directories(offers);
    for (const fs::directory_entry& entry : fs::directory_iterator(ServerConfig::ShippedFile().parent_path()))
        fs::copy(entry.path(), offers / entry.path().filename());
    std::string text = Files::Read(ServerConfig::ShippedFile()).value();
    for (const auto& [from, to] :
         {std::pair{R"("price": 60, "baseCount": 120)", R"("price": 45, "baseCount": 120)"},
          std::pair{R"("end_time": "2099-12-31 23:59:59")", R"("end_time": "2027-03-01 00:00:00")"}}) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, std::string_view(from).size(), to);
    }
    ASSERT_TRUE(Files::WriteAtomic(offers / "server.jsonc", text));
    const Server selling{
        ServerOptions{.database = folder.Path() / "server.sqlite", .config = offers / "server.jsonc"}};
    const auto notify = [&](const std::string& order, bool paid, int fen) {
        PayNotice notice{
            .order = order, .product = "jewel_60_ol", .fen = fen, .player = kPlayer, .paid = paid};
        notice.sign = notice.Signature(selling.NoticeKey());
        HttpRequest reply = Http::Post(selling.Address() + "/notify/fsk", ToJsonText(notice));
        Http::WaitForAll();
        return reply.Failed() ? "failed" : ParseJson(reply.Text()).at("result").get<std::string>();
    };

    Calendar::Simulate({2027, 2, 28, 23, 0, 0});
    const std::vector<std::string> within = Issue(kPlayer, 2);
    EXPECT_EQ(notify(within.at(0), true, 4500), "success");
    EXPECT_EQ(Status(within.at(0)), 7);
    EXPECT_EQ(notify(within.at(1), false, 4500), "success") << "a failure within";
    EXPECT_EQ(notify(within.at(1), true, 4500), "success") << "paid after a failure within";
    Calendar::Simulate({2027, 3, 1, 0, 0, 1});
    const std::vector<std::string> after = Issue(kPlayer, 3);
    EXPECT_EQ(notify(after.at(0), true, 4500), "refused");
    EXPECT_EQ(Status(after.at(0)), 6) << "still open";
    EXPECT_EQ(notify(after.at(1), true, 6000), "success") << "the table's price";
    EXPECT_EQ(notify(after.at(2), false, 4500), "success") << "a failure";
    EXPECT_EQ(Status(after.at(2)), 10);
    // A failed order stays open to a paid notice of its product and price, judged at that notice's approval.
    EXPECT_EQ(notify(after.at(2), true, 4500), "refused") << "paid after a failure";
    EXPECT_EQ(Status(after.at(2)), 10);
    EXPECT_EQ(notify(within.at(0), true, 4500), "success") << "the notice of the order paid within, again";
    Calendar::UseSystemClock();

    Database database(folder.Path() / "server.sqlite");
    const auto goods = [&](const std::string& order) {
        const auto rows = database.Run("SELECT goods FROM orders WHERE id = ?", order);
        return ParseJson(rows.at(0).at("goods").get<std::string>()).at(0).at("m_iCount").get<int>();
    };
    EXPECT_EQ(goods(within.at(0)), 900) << "the offer's jewels";
    EXPECT_EQ(goods(within.at(1)), 900) << "the offer's jewels, paid after a failure";
    EXPECT_EQ(goods(after.at(1)), 780) << "the table's";
}

// What a product sells where the configuration says it, at a moment, as the game grants it then: a jewel
// pack's jewels under the first offer on it while that runs (strictly within its times), else the table's; a
// money pack of the gift store its items, its numbers read as the game reads them. A product of the game's
// own tables alone, or a pack for jewels, has none.
TEST(PriceListTest, TellsWhatAProductSellsAtAMoment) {
    ServerConfig config;
    config.activities = ParseJson(R"({
        "payactivitys": [
            { "name": "jewel_60_ol", "addCount": 900, "price": 60,
              "start_time": "2027-03-01 00:00:00", "end_time": "2027-04-01 00:00:00" },
            { "name": "jewel_60_ol", "addCount": 2000, "price": 50,
              "start_time": "2027-03-05 00:00:00", "end_time": "2027-03-20 00:00:00" }],
        "activityCommon": { "listGiftStoreInfo": [
            { "Title": "P", "ProductId": "NetConfig_pack_9", "IsRMB": "1", "CurrentPrice": "9", "ListPropRewardConfig": [
                { "m_iRewardType": "4", "m_iCount": 1, "m_iUpgrade": 3, "m_strItemId": "Rod_0019_01" }],
              "StartTime": "2027-01-01", "EndTime": "2028-01-01" },
            { "Title": "P", "ProductId": "NetConfig_pack_8", "IsRMB": 0, "CurrentPrice": 8,
              "StartTime": "2027-01-01", "EndTime": "2028-01-01" }] }})");
    const PriceList prices = PriceList::Of(config);
    const auto jewels = [](int count) {
        return Format(R"([{{"m_iRewardType":2,"m_iCount":{0},"m_iUpgrade":0,"m_strItemId":"Ie_jewel_01",)"
                      R"("m_strEvtDesc":"","isDoubleFirst":0}}])",
                      count);
    };
    const struct {
        const char* product;
        DateTime at;
        std::string goods;
    } cases[] = {
        {"jewel_60_ol", {2027, 3, 10}, jewels(900)},
        {"jewel_60_ol", {2027, 3, 1}, jewels(780)},  // not yet
        {"jewel_60_ol", {2027, 4, 1}, jewels(780)},
        {"jewel_6_ol", {2027, 3, 10}, jewels(60)},
        {"NetConfig_pack_9",
         {2027, 3, 10},
         R"([{"m_iRewardType":4,"m_iCount":1,"m_iUpgrade":3,"m_strItemId":"Rod_0019_01","m_strEvtDesc":"",)"
         R"("isDoubleFirst":0}])"},
        {"NetConfig_pack_8", {2027, 3, 10}, "none"},
        {"gift_NewHandGift_ol", {2027, 3, 10}, "none"},
        {"nothing_the_game_sells", {2027, 3, 10}, "none"},
    };
    for (const auto& sold : cases) {
        const std::optional<JsonValue> goods = prices.GoodsOf(sold.product, sold.at);
        EXPECT_EQ(goods ? PrintJson(*goods) : "none", sold.goods)
            << sold.product << " " << sold.at.ToString();
    }
    // The second offer on the pack runs only within the first's times, where the shop shows the first: it is
    // neither given nor charged.
    EXPECT_TRUE(prices.Charges("jewel_60_ol", 6000, DateTime(2027, 3, 10)));
    EXPECT_FALSE(prices.Charges("jewel_60_ol", 5000, DateTime(2027, 3, 10)));
}

// A paid order keeps what it sold, and the player's delivered orders name it so, whatever the configuration
// says by then: here the live offer's 900 jewels on the 60-yuan pack, listed by a server of the quiet
// configuration, which has no offer; an order paid before orders kept their goods names its price alone.
TEST_F(PaymentServiceTest, ADeliveredOrderIsListedWithWhatItSoldWhateverTheConfigurationSaysNow) {
    const std::vector<std::string> ids = Issue(kPlayer, 2);
    for (const std::string& id : ids) {
        ASSERT_EQ(Notify(id, kPlayer, true, 6000, {}, "jewel_60_ol"), "success");
        ASSERT_EQ(Gate(803, {{"UserID", std::to_string(kPlayer)}, {"OrderID", id}}).first, 1);
    }
    Database(folder.Path() / "server.sqlite").Run("UPDATE orders SET goods = NULL WHERE id = ?", ids[1]);
    const Server quiet{
        ServerOptions{.database = folder.Path() / "server.sqlite", .config = ServerConfig::QuietFile()}};
    HttpRequest reply = Http::Post(quiet.Address() + "/cloud/info", Format(R"({{"UID":{0}}})", kPlayer));
    Http::WaitForAll();
    const JsonValue orders = ParseJson(reply.Text()).at("Orders");
    ASSERT_EQ(orders.size(), 2u) << orders;
    EXPECT_EQ(orders[0].at("Fen"), 6000);
    EXPECT_EQ(orders[0].at("Goods").at(0).at("m_iCount"), 900) << orders;
    EXPECT_EQ(orders[1].at("Fen"), 6000);
    EXPECT_FALSE(orders[1].contains("Goods")) << orders;
}

// A payment under an earlier name of an order that copies renewed since is an order of its own, and is
// listed, once delivered, with its price and what it sold, as any other: the copy kept restores it as sold.
TEST_F(PaymentServiceTest, APaymentUnderAnEarlierNameIsListedWithWhatItSold) {
    std::vector<std::string> names{Issue(kPlayer, 1).at(0)};
    for (int start = 0; start < 3; ++start) names.push_back(Renew({names.back()}).at(0));
    ASSERT_EQ(Notify(names[1], kPlayer, true, 6000, {}, "jewel_60_ol"), "success");
    ASSERT_EQ(Gate(803, {{"UserID", std::to_string(kPlayer)}, {"OrderID", names[1]}}).first, 1);
    HttpRequest reply = Http::Post(server.Address() + "/cloud/info", Format(R"({{"UID":{0}}})", kPlayer));
    Http::WaitForAll();
    const JsonValue orders = ParseJson(reply.Text()).at("Orders");
    ASSERT_EQ(orders.size(), 1u) << orders;
    EXPECT_EQ(orders[0].at("OrderID"), names[1]);
    EXPECT_EQ(orders[0].at("ProductID"), "jewel_60_ol");
    EXPECT_EQ(orders[0].at("Fen"), 6000);
    EXPECT_EQ(orders[0].at("Goods").at(0).at("m_iCount"), 900) << orders;
    EXPECT_EQ(Status(names.back()), 6) << "the order goes on under its newest name";
}

// The copy's look lists a paid order that no game has told as delivered apart (`Paid`), with what it sold, as
// the save of a game killed before it told the server holds it; once a game tells it, it is among the
// delivered orders alone. An open order is in neither.
TEST_F(PaymentServiceTest, TheCopysLookListsAPaidOrderNotYetToldAsDeliveredWithWhatItSold) {
    const std::vector<std::string> ids = Issue(kPlayer, 2);
    ASSERT_EQ(Notify(ids[0], kPlayer, true, 6000, {}, "jewel_60_ol"), "success");
    const auto look = [&] {
        HttpRequest reply = Http::Post(server.Address() + "/cloud/info", Format(R"({{"UID":{0}}})", kPlayer));
        Http::WaitForAll();
        return ParseJson(reply.Text());
    };
    const JsonValue before = look();
    EXPECT_TRUE(before.at("Orders").empty()) << before;
    ASSERT_EQ(before.at("Paid").size(), 1u) << before;
    EXPECT_EQ(before.at("Paid")[0].at("OrderID"), ids[0]);
    EXPECT_EQ(before.at("Paid")[0].at("Fen"), 6000);
    EXPECT_EQ(before.at("Paid")[0].at("Goods").at(0).at("m_iCount"), 900) << before;

    ASSERT_EQ(Gate(803, {{"UserID", std::to_string(kPlayer)}, {"OrderID", ids[0]}}).first, 1);
    const JsonValue after = look();
    EXPECT_TRUE(after.at("Paid").empty()) << after;
    ASSERT_EQ(after.at("Orders").size(), 1u) << after;
    EXPECT_EQ(after.at("Orders")[0].at("OrderID"), ids[0]);
}

// The gateway's questions after an order (801, and 802 at a start) tell a paid one as sold, for a delivery
// that a kill put off until the configuration changed; an open one tells no sale.
TEST_F(PaymentServiceTest, AnOrderAskedAfterIsToldWithWhatItSold) {
    const std::vector<std::string> ids = Issue(kPlayer, 2);
    ASSERT_EQ(Notify(ids[0], kPlayer, true, 6000, {}, "jewel_60_ol"), "success");
    const auto [state, asked] = Gate(801, {{"UserID", std::to_string(kPlayer)}, {"OrderID", ids[0]}});
    ASSERT_EQ(state, 1);
    const auto [found, listed] =
        Gate(802, {{"UserID", std::to_string(kPlayer)}, {"OrderDeliveryCompleted", nullptr}});
    ASSERT_EQ(found, 1);
    ASSERT_EQ(listed.size(), 1u) << listed;
    for (const JsonValue& order : {asked, listed[0]}) {
        EXPECT_EQ(order.at("Fen"), 6000) << order;
        EXPECT_EQ(order.at("Goods").at(0).at("m_iCount"), 900) << order;
    }
    const auto [open, unpaid] = Gate(801, {{"UserID", std::to_string(kPlayer)}, {"OrderID", ids[1]}});
    ASSERT_EQ(open, 1);
    EXPECT_FALSE(unpaid.contains("Fen") || unpaid.contains("Goods")) << unpaid;
}

// The live configuration's recharge gift runs through 2027 under tag 1. A sale counts toward the run whose
// period (its first and last second with it) held its approval, by the server's calendar, and every answer
// that tells the order names that run, so that each copy of the player counts it there: approved before the
// start (the game started on New Year's Eve and bought after midnight), at it, after the end, or by a phone
// that kept it and told it late, as the moment held between the order's issue and now. The phone's clock
// may be wrong: the approval lies as long before the notice's arrival as the notice waited on the phone. A
// receipt counts at its first check.
TEST_F(PaymentServiceTest, ASaleNamesTheRunOfTheRechargeGiftThatHeldItsApproval) {
    const TimeSpan china = TimeSpan::FromHours(8);
    const DateTime start{2027, 1, 1, 0, 0, 0};
    const DateTime end{2027, 12, 31, 23, 59, 59};
    Calendar::Simulate(start.AddSeconds(-20), china);
    const struct {
        const char* when;
        DateTime now;
        std::optional<DateTime> approved;
        std::optional<int> gift;
        std::optional<DateTime> sent{};  // by the phone's clock; none from an older phone
    } cases[] = {
        {"approved before the start", start.AddSeconds(-10), start.AddSeconds(-10), std::nullopt},
        {"approved at the start's second", start.AddSeconds(30), start, 1},
        {"approved 51 seconds after midnight", start.AddSeconds(53), start.AddSeconds(51), 1},
        {"approved before the end, told after it", end.AddDays(2), end.AddSeconds(-1), 1},
        {"approved within the end's second", end.AddSeconds(0.5), end, 1},
        {"approved after the end", end.AddSeconds(20), end.AddSeconds(10), std::nullopt},
        {"told no moment: the order's issue", end.AddDays(2), std::nullopt, std::nullopt},
        // A device an hour behind the server buys 3 s after the start, and its notice comes at once.
        {"a phone's clock an hour behind", start.AddSeconds(3), start.AddSeconds(3 - 3600), 1,
         start.AddSeconds(3 - 3600)},
        {"the same phone's notice, kept an hour before it went", start.AddSeconds(3 + 3600),
         start.AddSeconds(3 - 3600), 1, start.AddSeconds(3)},
        {"a phone's clock an hour ahead, approved before the start", start.AddSeconds(-2),
         start.AddSeconds(3598), std::nullopt, start.AddSeconds(3598)},
        {"a phone's clock set back while its notice waited", start.AddSeconds(20), start.AddSeconds(5), 1,
         start.AddSeconds(-100)},
    };
    std::vector<std::string> ids = Issue(kPlayer, 6);
    for (const std::string& id : Issue(kPlayer, static_cast<int>(std::size(cases) - ids.size())))
        ids.push_back(id);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.when);
        Calendar::Simulate(c.now, china);
        PayNotice notice{
            .order = ids[i], .product = "jewel_60_ol", .fen = 6000, .player = kPlayer, .paid = true};
        if (c.approved) notice.approved = c.approved->ToUnixSeconds();
        if (c.sent) notice.sent = c.sent->ToUnixSeconds();
        notice.sign = notice.Signature(server.NoticeKey());
        ASSERT_EQ(Post("/notify/fsk", ToJsonText(notice)), "success");
        const auto [state, asked] = Gate(801, {{"UserID", std::to_string(kPlayer)}, {"OrderID", ids[i]}});
        ASSERT_EQ(state, 1);
        EXPECT_EQ(asked.contains("FullGift") ? std::optional(asked.at("FullGift").get<int>()) : std::nullopt,
                  c.gift)
            << asked;
    }
    const auto [found, listed] =
        Gate(802, {{"UserID", std::to_string(kPlayer)}, {"OrderDeliveryCompleted", ids}});
    ASSERT_EQ(found, 1);
    HttpRequest reply = Http::Post(server.Address() + "/cloud/info", Format(R"({{"UID":{0}}})", kPlayer));
    Http::WaitForAll();
    const JsonValue orders = ParseJson(reply.Text()).at("Orders");
    ASSERT_EQ(orders.size(), std::size(cases)) << orders;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const JsonValue& order = orders[i];
        EXPECT_EQ(order.at("OrderID"), ids[i]);
        EXPECT_EQ(order.contains("FullGift") ? std::optional(order.at("FullGift").get<int>()) : std::nullopt,
                  cases[i].gift)
            << cases[i].when << ": " << order;
    }

    const auto check = [&](const std::string& transaction) {
        const JsonValue receipt{{"environment", "Sandbox"},
                                {"bundle_id", "com.nuvi.fishing"},
                                {"product_id", "jewel6"},
                                {"transaction_id", transaction}};
        const JsonValue verify{{"UserID", std::to_string(kPlayer)},
                               {"Index", 2},
                               {"ProductID", "jewel6"},
                               {"Encode", Base64Encode(PrintJson(receipt))}};
        return Gate(805, {{"IosVerifyReq", PrintJson(verify)}}).second;
    };
    Calendar::Simulate(start.AddSeconds(-5), china);
    EXPECT_FALSE(check("before").contains("FullGift"));
    Calendar::Simulate(start.AddSeconds(5), china);
    EXPECT_EQ(check("within").value("FullGift", 0), 1);
    EXPECT_FALSE(check("before").contains("FullGift")) << "shown again, as it was first checked";
    Calendar::UseSystemClock();
}

// The orders delivered to a player are listed in the order that the game told their delivery, whenever each
// was paid, so that the list grows only at its end: a save that holds every one up to one of them keeps the
// ids of the rest alone.
TEST_F(PaymentServiceTest, ThePlayersDeliveredOrdersAreListedInTheOrderThatTheirDeliveryWasTold) {
    const std::vector<std::string> ids = Issue(kPlayer, 3);
    for (const std::string& id : ids) {
        PayNotice notice{.order = id, .product = "jewel_60_ol", .fen = 6000, .player = kPlayer, .paid = true};
        notice.sign = notice.Signature(server.NoticeKey());
        ASSERT_EQ(Post("/notify/fsk", ToJsonText(notice)), "success");
    }
    const auto listed = [&] {
        HttpRequest reply = Http::Post(server.Address() + "/cloud/info", Format(R"({{"UID":{0}}})", kPlayer));
        Http::WaitForAll();
        const JsonValue answer = ParseJson(reply.Text());
        std::vector<std::string> orders;
        for (const JsonValue& order : answer.at("Orders")) orders.push_back(order.at("OrderID"));
        return orders;
    };
    for (const std::size_t i : {2, 0}) {
        ASSERT_EQ(Gate(803, {{"UserID", std::to_string(kPlayer)}, {"OrderID", ids[i]}}).first, 1);
    }
    EXPECT_EQ(listed(), (std::vector{ids[2], ids[0]}));
    ASSERT_EQ(
        Gate(802, {{"UserID", std::to_string(kPlayer)}, {"OrderDeliveryCompleted", {ids[1], ids[2]}}}).first,
        1);
    EXPECT_EQ(listed(), (std::vector{ids[2], ids[0], ids[1]})) << "told again, an order keeps its place";
}

// A database made before orders kept their goods: its paid orders are given what the configuration sold at
// their approval, once, as the server that keeps them starts, in batches; an order of the game's own tables
// has none, and one that the configuration sells no goods for, or no longer at the price paid, keeps none and
// is named. The start says so before and after.
TEST(PaymentServiceUpgradeTest, PaidOrdersOfAnEarlierDatabaseKeepWhatTheConfigurationSoldThen) {
    const TemporaryFolder folder;
    struct Case {
        const char* product;
        int fen;
        int orders;
        int jewels;  // of the goods filled in; 0 for none
    };
    const Case cases[] = {
        {"jewel_60_ol", 6000, 1, 900},        // on offer when it was approved
        {"gift_NewHandGift_ol", 300, 1, 0},   // of the game's own tables
        {"jewel_6_ol", 600, 2500, 60},        // past a batch or two
        {"jewel_6_ol", 450, 3, 0},            // at a price that the configuration no longer asks
        {"NetConfig_gone_pack", 1200, 2, 0},  // a pack that it no longer sells
    };
    {
        Database database(folder.Path() / "server.sqlite");
        database.Run(
            "CREATE TABLE orders (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE, player INTEGER, "
            "channel "
            "INTEGER, product TEXT DEFAULT '', fen INTEGER DEFAULT 0, status INTEGER, delivered INTEGER "
            "DEFAULT "
            "0, paid INTEGER, issued INTEGER, source TEXT DEFAULT '', approved INTEGER, charge TEXT, former "
            "TEXT)");
        const int64_t approved = DateTime(2027, 3, 1, 12, 0, 0).ToUnixSeconds();
        database.Transaction([&] {
            for (const Case& c : cases) {
                for (int i = 0; i < c.orders; ++i)
                    database.Run(
                        "INSERT INTO orders (id, player, channel, product, fen, status, delivered, paid, "
                        "approved) VALUES (?, ?, 1, ?, ?, 7, 1, 1, ?)",
                        fmt::format("NV-{}-{}-{}", c.product, c.fen, i), kPlayer, c.product, c.fen, approved);
            }
            database.Run("INSERT INTO orders (id, player, channel, status) VALUES ('NV-open', ?, 1, 6)",
                         kPlayer);
            return true;
        });
    }
    std::vector<std::string> lines;
    const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
        if (line.find("what they sold") != std::string::npos ||
            line.find("filled in what") != std::string::npos)
            lines.push_back(line);
    });
    {
        const Server server{ServerOptions{.database = folder.Path() / "server.sqlite"}};
        HttpRequest reply = Http::Post(
            server.Address() + "/pay",
            PrintJson(JsonValue{
                {"Code", "801"},
                {"MainArg", nullptr},
                {"SubArg", {{"UserID", std::to_string(kPlayer)}, {"OrderID", "NV-jewel_60_ol-6000-0"}}}}),
            {{"code", "m"}});
        Http::WaitForAll();
        const JsonValue asked =
            ParseJson(ParseJson(reply.Text()).at("Result").at(0).at("Arg1").get<std::string>());
        EXPECT_EQ(asked.at("Goods").at(0).at("m_iCount"), 900) << asked;
    }
    {
        const Server again{ServerOptions{.database = folder.Path() / "server.sqlite"}};
    }
    Log::RemoveListener(listener);
    ASSERT_EQ(lines.size(), 2u) << "once, at the first start: " << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("2507 paid orders"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("server.jsonc"), std::string::npos)
        << lines[0] << ": the configuration judged by";
    EXPECT_NE(lines[1].find("2501 of 2507 paid orders"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("NetConfig_gone_pack (2)"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("jewel_6_ol (3)"), std::string::npos) << lines[1];

    Database database(folder.Path() / "server.sqlite");
    for (const Case& c : cases) {
        const std::vector<JsonValue> rows =
            database.Run("SELECT goods FROM orders WHERE product = ? AND fen = ?", c.product, c.fen);
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.orders)) << c.product;
        for (const JsonValue& row : rows) {
            if (c.jewels == 0) {
                EXPECT_TRUE(row.at("goods").is_null()) << c.product << " " << c.fen << ": " << row;
            } else {
                ASSERT_TRUE(row.at("goods").is_string()) << c.product << " " << c.fen;
                EXPECT_EQ(ParseJson(row.at("goods").get<std::string>()).at(0).at("m_iCount"), c.jewels)
                    << c.product;
            }
        }
    }
    EXPECT_TRUE(database.Run("SELECT goods FROM orders WHERE id = 'NV-open'").at(0).at("goods").is_null());
}

// A database made before orders kept their recharge gift's run (its orders keep their goods): each paid
// order is given the run of the configuration's calendar at its approval (the live one's runs through 2027),
// or none outside it, once, at the first start, a batch at a time; the start says so before and after.
TEST(PaymentServiceUpgradeTest, PaidOrdersOfAnEarlierDatabaseCountTowardTheRunThatHeldTheirApproval) {
    const TemporaryFolder folder;
    const struct {
        DateTime approved;
        int orders;
        std::optional<int> gift;
    } cases[] = {
        {DateTime(2027, 3, 1, 12, 0, 0), 2300, 1},            // past a batch or two
        {DateTime(2026, 6, 1, 12, 0, 0), 700, std::nullopt},  // before the run
    };
    {
        Database database(folder.Path() / "server.sqlite");
        database.Run(
            "CREATE TABLE orders (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE, player INTEGER, "
            "channel INTEGER, product TEXT DEFAULT '', fen INTEGER DEFAULT 0, status INTEGER, delivered "
            "INTEGER DEFAULT 0, paid INTEGER, issued INTEGER, source TEXT DEFAULT '', approved INTEGER, "
            "charge "
            "TEXT, former TEXT, seed TEXT, renewals INTEGER DEFAULT 0, goods TEXT, level INTEGER)");
        database.Transaction([&] {
            for (const auto& c : cases) {
                for (int i = 0; i < c.orders; ++i)
                    database.Run(
                        "INSERT INTO orders (id, player, channel, product, fen, status, delivered, paid, "
                        "issued, approved) VALUES (?, ?, 1, 'jewel_6_ol', 600, 7, 1, 1, ?, ?)",
                        fmt::format("NV-{}-{}", c.approved.ToUnixSeconds(), i), kPlayer,
                        c.approved.ToUnixSeconds() - 60, c.approved.ToUnixSeconds());
            }
            database.Run("INSERT INTO orders (id, player, channel, status) VALUES ('NV-open', ?, 1, 6)",
                         kPlayer);
            return true;
        });
    }
    std::vector<std::string> lines;
    const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
        if (line.find("recharge gift") != std::string::npos) lines.push_back(line);
    });
    Calendar::Simulate(DateTime(2027, 6, 1, 12, 0, 0), TimeSpan::FromHours(8));
    {
        const Server server{ServerOptions{.database = folder.Path() / "server.sqlite"}};
    }
    {
        const Server again{ServerOptions{.database = folder.Path() / "server.sqlite"}};
    }
    Calendar::UseSystemClock();
    Log::RemoveListener(listener);
    ASSERT_EQ(lines.size(), 2u) << "once, at the first start: " << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("3000 paid orders of an older server"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("of 2300 of 3000 paid orders"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("the other 700"), std::string::npos) << lines[1];

    Database database(folder.Path() / "server.sqlite");
    for (const auto& c : cases) {
        const std::vector<JsonValue> rows =
            database.Run("SELECT fullgift, count(*) AS n FROM orders WHERE approved = ? GROUP BY fullgift",
                         c.approved.ToUnixSeconds());
        ASSERT_EQ(rows.size(), 1u) << testing::PrintToString(rows);
        EXPECT_EQ(rows[0].at("n"), c.orders);
        EXPECT_EQ(rows[0].at("fullgift").is_null() ? std::nullopt
                                                   : std::optional(rows[0].at("fullgift").get<int>()),
                  c.gift);
    }
    EXPECT_TRUE(
        database.Run("SELECT fullgift FROM orders WHERE id = 'NV-open'").at(0).at("fullgift").is_null());
}

// The fail gift grants the row of its buyer's band of levels, so its sale keeps the goods of the level that
// the buyer's order told, held to the game's levels: a copy at another level that restores it, or whose start
// delivers it, is given what the buyer was. An order that told no level keeps none, as before; the newcomer
// gift keeps its one row.
TEST_F(PaymentServiceTest, AGiftOfTheGamesTablesKeepsTheGoodsOfItsBuyersLevel) {
    const struct {
        const char* product;
        JsonValue level;
        const char* rod;  // the first of the goods, or none
        size_t count;
    } cases[] = {
        {"gift_failed_1_ol", "7", "Rod_0012_01", 6},
        {"gift_failed_1_ol", "20", "Rod_0023_01", 4},
        {"gift_failed_16_ol", "15", "Rod_0012_01", 6},
        {"gift_failed_1_ol", "5000", "Rod_0021_01", 4},  // the game's highest level
        {"gift_failed_1_ol", "-3", "Rod_0012_01", 6},
        {"gift_failed_1_ol", nullptr, "none", 0},
        {"gift_NewHandGift_ol", "40", "Rod_0030_01", 4},
    };
    for (const auto& [product, level, rod, count] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", product, PrintJson(level)));
        const std::string id = Issue(kPlayer, 1, level).at(0);
        ASSERT_EQ(Notify(id, kPlayer, true, 600, {}, product), "success");
        const auto [state, asked] = Gate(801, {{"UserID", std::to_string(kPlayer)}, {"OrderID", id}});
        ASSERT_EQ(state, 1);
        ASSERT_EQ(Gate(803, {{"UserID", std::to_string(kPlayer)}, {"OrderID", id}}).first, 1);
        HttpRequest reply = Http::Post(server.Address() + "/cloud/info", Format(R"({{"UID":{0}}})", kPlayer));
        Http::WaitForAll();
        const JsonValue listed = ParseJson(reply.Text()).at("Orders").back();
        for (const JsonValue& order : {asked, listed}) {
            EXPECT_EQ(order.contains("Goods") ? order.at("Goods").at(0).at("m_strItemId") : "none", rod)
                << order;
            EXPECT_EQ(order.value("Goods", JsonValue::array()).size(), count) << order;
        }
        // Sold once to a player: the next case is another player's purchase of it.
        Database(folder.Path() / "server.sqlite").Run("UPDATE orders SET product = 'sold' WHERE id = ?", id);
    }
    EXPECT_TRUE(Issue(kPlayer, 1, "seven").empty());
    EXPECT_EQ(lastStatus, 400);
}

// A pack that the game sells once to a player is paid for once: a second copy of the player's folder that
// has not heard of the first purchase still offers it, and its payment is refused, under any of its order's
// names, so that the channel takes nothing; the order stays open. Another player buys it as ever, and the
// notice that paid it comes again as before.
TEST_F(PaymentServiceTest, APackSoldOnceIsRefusedToASecondPaymentOfThePlayer) {
    const std::vector<std::string> ids = Issue(kPlayer, 3);
    ASSERT_EQ(Notify(ids[0], kPlayer, true, 600, {}, "gift_NewHandGift_ol"), "success");
    EXPECT_EQ(Notify(ids[0], kPlayer, true, 600, {}, "gift_NewHandGift_ol"), "success") << "its notice again";
    EXPECT_EQ(Notify(ids[1], kPlayer, true, 600, {}, "gift_NewHandGift_ol"), "refused");
    EXPECT_EQ(Status(ids[1]), 6);
    const std::string renamed = Renew({ids[2]}).at(0);
    EXPECT_EQ(Notify(ids[2], kPlayer, true, 600, {}, "gift_NewHandGift_ol"), "refused") << "an earlier name";
    EXPECT_EQ(Status(renamed), 6);
    EXPECT_EQ(Notify(ids[1], kPlayer, true, 600), "success") << "the order buys what is the player's to buy";
    const std::string anothers = Issue(kOther, 1).at(0);
    EXPECT_EQ(Notify(anothers, kOther, true, 600, {}, "gift_NewHandGift_ol"), "success");
    EXPECT_EQ(Undelivered(nullptr), (std::vector{ids[0], ids[1]}));
}

// A database put back (a backup of the game's folder, or another copy's copied over it) never issued the
// orders that the channel was paid for since, and may have issued their numbers to others: the signed notice
// is the proof, and its order is made again from it, priced from the server's own list, once for its charge.
// A failure, an id of no form that the server issues, a player that registration never gave, a price that
// the game does not ask, or a second charge of the order, is refused.
TEST_F(PaymentServiceTest, ASignedPaymentOfAnOrderThatTheServerDoesNotHoldIsDelivered) {
    const std::vector<std::string> paid = Issue(kPlayer, 3);
    Database put(folder.Path() / "server.sqlite");
    put.Run("DELETE FROM orders");
    put.Run("UPDATE sqlite_sequence SET seq = 1 WHERE name = 'orders'");
    const std::vector<std::string> since = Issue(kPlayer, 2);  // the numbers of paid[1] and paid[2] again
    ASSERT_EQ(since[0].substr(0, 12), paid[1].substr(0, 12));
    const int64_t now = DateTime::Now().ToUnixSeconds();
    const auto notify = [&](const std::string& order, const std::string& charge, int player = kPlayer,
                            bool isPaid = true, int fen = 600) {
        PayNotice notice{
            .order = order, .product = "jewel_6_ol", .fen = fen, .player = player, .paid = isPaid};
        if (isPaid) {
            notice.approved = now;
            notice.charge = charge;
        }
        notice.sign = notice.Signature(server.NoticeKey());
        return Post("/notify/fsk", ToJsonText(notice));
    };
    const std::string beyond = fmt::format("NV{:010}{}", 9'000, paid[0].substr(12));
    const struct {
        const char* what;
        std::string order;
        std::string charge;
        int player;
        bool isPaid;
        int fen;
        const char* answer;
    } notices[] = {
        {"its number was issued, no order holds it", paid[0], "c0", kPlayer, true, 600, "success"},
        {"its number is another order's now", paid[1], "c1", kPlayer, true, 600, "success"},
        {"the same notice again", paid[1], "c1", kPlayer, true, 600, "success"},
        {"a second charge of it", paid[1], "c9", kPlayer, true, 600, "refused"},
        {"a number not issued yet", beyond, "c2", kPlayer, true, 600, "success"},
        {"a failure", paid[2], "", kPlayer, false, 600, "refused"},
        {"a player never registered", paid[2], "c3", 100500, true, 600, "refused"},
        {"a price the game does not ask", paid[2], "c4", kPlayer, true, 1, "refused"},
        {"an id of another form", "FLOOD1", "c5", kPlayer, true, 600, "refused"},
    };
    for (const auto& notice : notices)
        EXPECT_EQ(notify(notice.order, notice.charge, notice.player, notice.isPaid, notice.fen),
                  notice.answer)
            << notice.what;
    EXPECT_EQ(Status(paid[1]), 7);
    EXPECT_EQ(Status(since[0]), 6) << "the order that holds its number now is untouched";
    EXPECT_EQ(Undelivered(nullptr), (std::vector<std::string>{paid[0], paid[1], beyond})) << "once each";
}

// An order made again from its notice is issued by its approval on the server's clock, as the approval itself
// is placed: a phone an hour ahead whose notice waited ten minutes, paid a minute before the gift's end,
// counts within it, and a phone an hour behind as well.
TEST_F(PaymentServiceTest, AnOrderMadeAgainFromItsNoticeIsIssuedByTheServersClock) {
    const TimeSpan china = TimeSpan::FromHours(8);
    const DateTime end{2027, 12, 31, 23, 59, 59};
    const std::string suffix = Issue(kPlayer, 1).at(0).substr(12);
    const struct {
        const char* what;
        double phoneAhead;  // seconds
        int number;
    } phones[] = {{"an hour ahead", 3600, 9'001}, {"an hour behind", -3600, 9'002}, {"right", 0, 9'003}};
    for (const auto& phone : phones) {
        SCOPED_TRACE(phone.what);
        Calendar::Simulate(end.AddSeconds(600), china);
        const std::string order = fmt::format("NV{:010}{}", phone.number, suffix);
        PayNotice notice{
            .order = order, .product = "jewel_60_ol", .fen = 6000, .player = kPlayer, .paid = true};
        notice.approved = end.AddSeconds(-60 + phone.phoneAhead).ToUnixSeconds();
        notice.sent = end.AddSeconds(600 + phone.phoneAhead).ToUnixSeconds();
        notice.charge = "c";
        notice.sign = notice.Signature(server.NoticeKey());
        ASSERT_EQ(Post("/notify/fsk", ToJsonText(notice)), "success");
        const auto [state, asked] = Gate(801, {{"UserID", std::to_string(kPlayer)}, {"OrderID", order}});
        ASSERT_EQ(state, 1);
        EXPECT_EQ(asked.value("FullGift", 0), 1) << asked;
    }
    Calendar::UseSystemClock();
}

// The sending that a notice tells is not signed: one that no clock could tell (before the approval, by any
// amount) is a notice sent as approved, judged at its arrival, not a wait as long as the calendar.
TEST_F(PaymentServiceTest, ASendingThatNoClockTellsIsANoticeSentAsApproved) {
    const TimeSpan china = TimeSpan::FromHours(8);
    const DateTime start{2027, 1, 1, 0, 0, 0};
    Calendar::Simulate(start.AddSeconds(-20), china);
    const std::vector<std::string> ids = Issue(kPlayer, 2);
    Calendar::Simulate(start.AddSeconds(30), china);
    for (const auto& [i, sent] : {std::pair{0, std::numeric_limits<int64_t>::min()},
                                  std::pair{1, std::numeric_limits<int64_t>::max()}}) {
        PayNotice notice{
            .order = ids[i], .product = "jewel_60_ol", .fen = 6000, .player = kPlayer, .paid = true};
        notice.approved = start.AddSeconds(25).ToUnixSeconds();
        notice.sent = sent;
        notice.sign = notice.Signature(server.NoticeKey());
        ASSERT_EQ(Post("/notify/fsk", ToJsonText(notice)), "success");
    }
    const auto [state, asked] = Gate(801, {{"UserID", std::to_string(kPlayer)}, {"OrderID", ids[0]}});
    ASSERT_EQ(state, 1);
    EXPECT_EQ(asked.value("FullGift", 0), 1) << asked;
    EXPECT_EQ(
        Gate(801, {{"UserID", std::to_string(kPlayer)}, {"OrderID", ids[1]}}).second.value("FullGift", 0), 0)
        << "waited as long as a clock can tell: the order's issue, before the start";
    Calendar::UseSystemClock();
}

// A database made before orders named the recharge gift's run of their sale: its paid orders are given the
// run that the configuration held at their approval (at their issue where the notice told none).
TEST(PaymentServiceUpgradeTest, PaidOrdersOfAnEarlierDatabaseNameTheRechargeGiftOfTheirApproval) {
    const TemporaryFolder folder;
    Calendar::Simulate(DateTime(2027, 3, 1, 12, 0, 0), TimeSpan::FromHours(8));
    const auto seconds = [](DateTime at) { return at.ToUnixSeconds(); };
    const auto ticks = [](DateTime at) {
        return (at - Calendar::UtcOffset()).Ticks() / TimeSpan::kTicksPerSecond;
    };
    {
        Database database(folder.Path() / "server.sqlite");
        database.Run(
            "CREATE TABLE orders (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE, player INTEGER, "
            "channel INTEGER, product TEXT DEFAULT '', fen INTEGER DEFAULT 0, status INTEGER, delivered "
            "INTEGER DEFAULT 0, paid INTEGER, issued INTEGER, source TEXT DEFAULT '', approved INTEGER, "
            "charge "
            "TEXT, former TEXT, seed TEXT, renewals INTEGER DEFAULT 0, goods TEXT)");
        const DateTime eve{2026, 12, 31, 23, 0, 0};
        for (const auto& [id, approved] :
             {std::tuple{"NV-eve", seconds(eve.AddMinutes(50))},
              std::tuple{"NV-new-year", seconds(eve.AddHours(2))}, std::tuple{"NV-untold", int64_t{-1}}})
            database.Run(
                "INSERT INTO orders (id, player, channel, product, fen, status, delivered, paid, issued, "
                "approved) VALUES (?, ?, 1, 'jewel_6_ol', 600, 7, 1, 1, ?, ?)",
                id, kPlayer, ticks(eve), approved);
    }
    const Server server{ServerOptions{.database = folder.Path() / "server.sqlite"}};
    HttpRequest reply = Http::Post(server.Address() + "/cloud/info", Format(R"({{"UID":{0}}})", kPlayer));
    Http::WaitForAll();
    const JsonValue orders = ParseJson(reply.Text()).at("Orders");
    ASSERT_EQ(orders.size(), 3u) << orders;
    EXPECT_FALSE(orders[0].contains("FullGift")) << orders;
    EXPECT_EQ(orders[1].value("FullGift", 0), 1) << orders;
    EXPECT_FALSE(orders[2].contains("FullGift")) << "issued on the eve: " << orders;
    Calendar::UseSystemClock();
}

// A failed payment leaves the order to a later genuine payment of the same product and price, which the
// search then delivers; a paid order takes no failure.
TEST_F(PaymentServiceTest, AFailedOrderIsStillPaidByALaterNoticeAndAPaidOneFailsNoMore) {
    const std::vector<std::string> ids = Issue(kPlayer, 1);
    EXPECT_EQ(Notify(ids[0], kPlayer, false), "success");
    EXPECT_EQ(Status(ids[0]), 10);
    EXPECT_EQ(Notify(ids[0], kPlayer, false), "success") << "the same notice again";
    EXPECT_EQ(Notify(ids[0], kPlayer, true, 700), "refused") << "another price than the failed one's";
    EXPECT_EQ(Notify(ids[0], kPlayer, true), "success");
    EXPECT_EQ(Status(ids[0]), 7);
    EXPECT_EQ(Undelivered(nullptr), std::vector{ids[0]});
    EXPECT_EQ(Notify(ids[0], kPlayer, false), "refused");
    EXPECT_EQ(Status(ids[0]), 7);
}

// A paid order holds the price that its notice was taken at, checked then: the notice again later is held to
// that, though the offer that priced it has gone from the configuration since (a channel may send it starts
// later). A failed one took no money: its paid notice is priced as any other, and the offer's price is no
// longer asked, nor its jewels given.
TEST_F(PaymentServiceTest, AnOrderPricedByAnOfferThatHasEndedSinceIsStillPaidAtItsPrice) {
    std::string text = Files::Read(ServerConfig::ShippedFile()).value();
    const std::string offer = R"("price": 60, "baseCount")";
    ASSERT_NE(text.find(offer), std::string::npos);
    text.replace(text.find(offer), offer.size(), R"("price": 45, "baseCount")");
    // The board's pictures are found among the assets from anywhere.
    for (const std::string file : {"socket-test-key.pem", "players.jsonc"}) {
        const std::string named = '"' + file + '"';
        ASSERT_NE(text.find(named), std::string::npos) << file;
        text.replace(text.find(named), named.size(),
                     '"' + (ServerConfig::ShippedFile().parent_path() / file).string() + '"');
    }
    const std::filesystem::path config = folder.Path() / "offer.jsonc";
    ASSERT_TRUE(Files::WriteAtomic(config, text));
    const std::vector<std::string> ids = Issue(kPlayer, 2);
    {
        const Server offering{ServerOptions{.database = folder.Path() / "server.sqlite", .config = config}};
        for (const size_t i : {0, 1}) {
            PayNotice notice{
                .order = ids[i], .product = "jewel_60_ol", .fen = 4500, .player = kPlayer, .paid = i == 1};
            notice.sign = notice.Signature(server.NoticeKey());
            HttpRequest reply = Http::Post(offering.Address() + "/notify/fsk", ToJsonText(notice));
            Http::WaitForAll();
            ASSERT_EQ(ParseJson(reply.Text()).at("result"), "success") << i;
        }
    }
    EXPECT_EQ(Notify(ids[0], kPlayer, true, 4500, {}, "jewel_60_ol"), "refused") << "the failed one, paid";
    EXPECT_EQ(Notify(ids[1], kPlayer, true, 4500, {}, "jewel_60_ol"), "success") << "the same notice again";
    EXPECT_EQ(Status(ids[0]), 10);
    EXPECT_EQ(Status(ids[1]), 7);
    EXPECT_EQ(Notify(Issue(kPlayer, 1).at(0), kPlayer, true, 4500, {}, "jewel_60_ol"), "refused")
        << "an open order, at a price that the game no longer asks";
}

TEST_F(PaymentServiceTest, AnOrderIsOpenUntilNotifiedAndThenPaidOrFailed) {
    const std::vector<std::string> ids = Issue(kPlayer, 3);
    EXPECT_EQ(Status(ids[0]), 6);
    EXPECT_EQ(Notify(ids[0], kPlayer, true), "success");
    EXPECT_EQ(Status(ids[0]), 7);
    EXPECT_EQ(Notify(ids[0], kPlayer, true), "success") << "the same notice again";
    EXPECT_EQ(Notify(ids[0], kPlayer, false), "refused") << "a paid order changes no more";
    EXPECT_EQ(Notify(ids[0], kPlayer, true, 700), "refused");
    EXPECT_EQ(Status(ids[0]), 7);

    EXPECT_EQ(Notify(ids[1], kPlayer, false), "success");
    EXPECT_EQ(Status(ids[1]), 10);
    EXPECT_EQ(Status("NV-nobody-has-this"), 10);
    EXPECT_EQ(Notify(ids[2], kOther, true), "refused") << "issued to another";
    EXPECT_EQ(Notify("NV-nobody-has-this", kPlayer, true), "refused");
}

// A store takes the money for one order once. Two copies of one player's folder may offer one id on two
// sheets: the notice of the second approval is refused, and its sheet takes nothing, while the notice that
// paid the order, sent again by a phone that heard no answer, is taken again. An order paid before the server
// kept which approval paid it is judged as it was.
TEST_F(PaymentServiceTest, APaidOrderTakesNoSecondPaymentButItsOwnNoticeAgain) {
    const int64_t now = DateTime::Now().ToUnixSeconds();
    struct Payment {
        std::optional<int64_t> approved;
        std::optional<std::string> charge;
    };
    const auto notify = [&](const std::string& order, const Payment& payment) {
        PayNotice notice{.order = order,
                         .product = "jewel_6_ol",
                         .fen = 600,
                         .player = kPlayer,
                         .paid = true,
                         .approved = payment.approved,
                         .charge = payment.charge};
        notice.sign = notice.Signature(server.NoticeKey());
        return Post("/notify/fsk", ToJsonText(notice));
    };
    const struct {
        const char* what;
        Payment first, then;
        const char* answer;
    } cases[] = {
        {"the same notice again", {now, "a1"}, {now, "a1"}, "success"},
        {"another approval in the same second", {now, "a1"}, {now, "b2"}, "refused"},
        {"another approval", {now, "a1"}, {now + 1, "a1"}, "refused"},
        {"another approval that tells no payment", {now, "a1"}, {now, {}}, "refused"},
        {"an older phone's notice again", {}, {}, "success"},
        {"after an older phone's notice, another approval", {}, {now, "a1"}, "refused"},
    };
    for (const auto& [what, first, then, answer] : cases) {
        SCOPED_TRACE(what);
        const std::string order = Issue(kPlayer, 1).at(0);
        ASSERT_EQ(notify(order, first), "success");
        EXPECT_EQ(notify(order, then), answer);
        EXPECT_EQ(Status(order), 7);
    }
    const std::string paidBefore = Issue(kPlayer, 1).at(0);
    ASSERT_EQ(notify(paidBefore, {now, "a1"}), "success");
    Database(folder.Path() / "server.sqlite")
        .Run("UPDATE orders SET approved = NULL, charge = NULL WHERE id = ?", paidBefore);
    EXPECT_EQ(notify(paidBefore, {now + 1, "b2"}), "success") << "paid before the server kept its payment";
    EXPECT_EQ(notify(Issue(kPlayer, 1).at(0), {now, std::string(65, 'a')}), "failed") << "too long";
    EXPECT_EQ(lastStatus, 400);
}

// A game offers only the ids issued to its own run, and has the ids of an earlier run renewed: those still
// open and its own get new names for the same orders, and the old names are of no order from then on, so that
// a copy of the folder that offers one takes no money for it.
TEST_F(PaymentServiceTest, OpenOrdersAreRenewedOnceAndTheirOldIdsNameNothing) {
    const std::vector<std::string> ids = Issue(kPlayer, 4);
    const std::string anothers = Issue(kOther, 1).at(0);
    Notify(ids[0], kPlayer, true);
    const auto renew = [&](const std::vector<std::string>& earlier) {
        const auto [state, answer] = Gate(800, {{"UserID", std::to_string(kPlayer)},
                                                {"ChannelID", "1"},
                                                {"Count", "1"},
                                                {"Level", "3"},
                                                {"Version", "1"},
                                                {"Renew", earlier}});
        return state == 1 ? answer.get<std::vector<std::string>>() : std::vector<std::string>{};
    };
    const auto rows = [&] {
        return Database(folder.Path() / "server.sqlite").Run("SELECT count(*) AS n FROM orders")[0].at("n");
    };
    const JsonValue before = rows();
    const std::vector<std::string> renewed = renew({ids[0], ids[1], ids[2], anothers, "NV-nobody-has-this"});
    ASSERT_EQ(renewed.size(), 3) << "two renewed, and one new";
    EXPECT_EQ(rows(), before.get<int>() + 1);
    for (int i : {0, 1}) {
        EXPECT_EQ(renewed[i].substr(0, 12), ids[i + 1].substr(0, 12)) << "the same order";
        EXPECT_NE(renewed[i], ids[i + 1]);
        EXPECT_EQ(Status(renewed[i]), 6);
        EXPECT_EQ(Status(ids[i + 1]), 6) << "an earlier name, not paid";
    }
    // The money that a copy's channel took for an old id meanwhile, its notice kept or late, is an order of
    // its own; the renewed order goes on under its new name. Only for the player that the order is of.
    EXPECT_EQ(Notify(ids[2], kOther, true), "refused");
    EXPECT_EQ(Notify(ids[1], kPlayer, false), "refused") << "a failure is of no order";
    EXPECT_EQ(Notify(ids[1], kPlayer, true), "success");
    EXPECT_EQ(Status(ids[1]), 7);
    EXPECT_EQ(Status(renewed[0]), 6);
    EXPECT_EQ(Notify(renewed[0], kPlayer, true), "success");
    EXPECT_EQ(Status(ids[0]), 7) << "a paid order keeps its id";
    EXPECT_EQ(Status(anothers, kOther), 6) << "another's is not renewed";
    EXPECT_EQ(renew({ids[1], ids[2]}).size(), 1) << "renewed once, by the copy that asked first";
    EXPECT_EQ(renew(std::vector<std::string>(13, ids[3])).size(), 0) << "more than a pool holds";
    EXPECT_EQ(Status(ids[3]), 6);
}

// Every start of every copy renews the ids of an earlier run again, so one order may be renamed many times
// while a game that was issued one of its earlier names runs on and offers it, or its phone keeps the notice
// of a payment of it: that money is still an order, and the game that asks after it waits for its notice.
TEST_F(PaymentServiceTest, APaymentOfAnyEarlierNameOfARenewedOrderIsAnOrderOfItsOwn) {
    std::vector<std::string> names{Issue(kPlayer, 1).at(0)};
    for (int start = 0; start < 12; ++start) names.push_back(Renew({names.back()}).at(0));
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
    for (size_t i = 0; i + 1 < names.size(); ++i) {
        SCOPED_TRACE(fmt::format("renamed {} times since", names.size() - 1 - i));
        EXPECT_EQ(names[i].substr(0, 12), names.back().substr(0, 12));
        EXPECT_EQ(Status(names[i]), 6) << "not paid yet";
        EXPECT_EQ(Status(names[i], kOther), 10) << "another's";
        EXPECT_EQ(Notify(names[i], kOther, true), "refused") << "another's";
        EXPECT_EQ(Notify(names[i], kPlayer, true), "success");
        EXPECT_EQ(Status(names[i]), 7);
        EXPECT_EQ(Notify(names[i], kPlayer, true), "success") << "the same notice again";
    }
    EXPECT_EQ(Status(names.back()), 6) << "the order goes on under its newest name";
    EXPECT_TRUE(Renew({names.front(), names[5]}).empty()) << "an earlier name is renewed no more";
    // A secret that no name of the order had is of an order that the server does not hold (a database put
    // back may have given its number to this one since): the channel signed its payment, which is an order of
    // its own.
    std::string unknown = names.front();
    unknown.back() = unknown.back() == 'a' ? 'b' : 'a';
    EXPECT_EQ(Status(unknown), 10);
    EXPECT_EQ(Notify(unknown, kPlayer, true), "success");
    EXPECT_EQ(Undelivered(nullptr).size(), names.size());
    EXPECT_EQ(Database(folder.Path() / "server.sqlite")
                  .Run("SELECT former FROM orders WHERE id = ?", names.back())
                  .at(0)
                  .at("former"),
              names.front())
        << "a renewal keeps nothing of the names that come from the seed";
}

// The names that an older server kept of an order's renewals stay its names; and an order renamed as often
// as the server looks through is renamed no more: the copy that asks takes new ids, and the game that holds
// its last name buys under it.
TEST_F(PaymentServiceTest, AnOrderKeepsItsNamesOfAnOlderServerAndIsRenamedOnlySoOften) {
    const std::string order = Issue(kPlayer, 1).at(0);
    std::vector<std::string> older;
    for (int i = 0; i < 8; ++i) older.push_back(fmt::format("{}{:016x}", order.substr(0, 12), 0xabc0 + i));
    {
        Database database(folder.Path() / "server.sqlite");
        database.Run("UPDATE orders SET former = ? WHERE id = ?", Join(older, " "), order);
    }
    std::vector<std::string> names{order};
    for (int start = 0; start < 2; ++start) names.push_back(Renew({names.back()}).at(0));
    EXPECT_EQ(Notify(older.back(), kPlayer, true), "success") << "the oldest name that it kept";
    EXPECT_EQ(Notify(names[1], kPlayer, true), "success");
    EXPECT_EQ(Notify(order, kPlayer, true), "success");

    {
        Database database(folder.Path() / "server.sqlite");
        database.Run("UPDATE orders SET renewals = ? WHERE id = ?", kMostRenewals, names.back());
    }
    EXPECT_TRUE(Renew({names.back()}).empty());
    EXPECT_EQ(Status(names.back()), 6) << "still its name";
    EXPECT_EQ(Notify(names.back(), kPlayer, true), "success");
    EXPECT_EQ(Undelivered(nullptr).size(), 4);
}

// A renewal adds no order: a player whose day of orders is spent (strangers at its place may spend it) still
// gets the new names of its open orders at its start, and the pool that it copied is not lost for the day.
TEST_F(PaymentServiceTest, ARenewalIsAnsweredWhenTheDaysOrdersAreSpent) {
    const std::vector<std::string> held = Issue(kPlayer, 2);
    std::vector<std::string> issued;
    for (std::vector<std::string> more = held; !more.empty(); more = Issue(kPlayer, 6))
        issued.insert(issued.end(), more.begin(), more.end());
    ASSERT_EQ(issued.size(), 200) << "a player's day of orders at one place";
    EXPECT_EQ(lastStatus, 400);
    const auto [state, renewed] = Gate(800, {{"UserID", std::to_string(kPlayer)},
                                             {"ChannelID", "1"},
                                             {"Count", "1"},
                                             {"Level", "3"},
                                             {"Version", "1"},
                                             {"Renew", held}});
    ASSERT_EQ(state, 1) << lastStatus;
    ASSERT_EQ(renewed.size(), 2) << "the renewed alone";
    for (size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(renewed[i].get<std::string>().substr(0, 12), held[i].substr(0, 12));
        EXPECT_EQ(Status(renewed[i]), 6);
        EXPECT_EQ(Status(held[i]), 6) << "an earlier name, not paid";
    }
    EXPECT_TRUE(Issue(kPlayer, 1).empty()) << "no new order";
}

// Renewals with no room for new ids, which anyone at the player's place may send as often as they like, each
// with the newest names, write one line for a crowd of them, not one each.
TEST_F(PaymentServiceTest, RenewalsWithNoRoomForNewIdsAreOneLine) {
    std::vector<std::string> held = Issue(kPlayer, 2);
    for (std::vector<std::string> more = held; !more.empty(); more = Issue(kPlayer, 6)) {
    }
    ASSERT_EQ(lastStatus, 400) << "the player's day of orders at its place is spent";
    std::vector<std::string> lines;
    const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
        if (line.find("renewed") != std::string::npos) lines.push_back(line);
    });
    for (int i = 0; i < 30; ++i) {
        const auto [state, renewed] = Gate(800, {{"UserID", std::to_string(kPlayer)},
                                                 {"ChannelID", "1"},
                                                 {"Count", "1"},
                                                 {"Level", "3"},
                                                 {"Version", "1"},
                                                 {"Renew", held}});
        EXPECT_EQ(state, 1);
        if (renewed.size() != held.size()) break;
        held = renewed.get<std::vector<std::string>>();
    }
    Log::RemoveListener(listener);
    EXPECT_EQ(lines.size(), 1) << testing::PrintToString(lines);
}

// An operator reads one line for each paid order that a game delivered, once, with no signature in it.
TEST_F(PaymentServiceTest, EachPaidOrderDeliveredIsOneLineOfTheLog) {
    const std::vector<std::string> ids = Issue(kPlayer, 3);
    for (const std::string& order : ids) Notify(order, kPlayer, order != ids[2]);
    std::vector<std::string> lines;
    const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
        if (line.find("delivered") != std::string::npos) lines.push_back(line);
    });
    Gate(803, {{"UserID", std::to_string(kPlayer)}, {"OrderID", ids[0]}});
    Gate(803, {{"UserID", std::to_string(kPlayer)}, {"OrderID", ids[0]}});
    Undelivered(JsonValue::array({ids[0], ids[1], ids[2]}));
    Undelivered(JsonValue::array({ids[1]}));
    Log::RemoveListener(listener);
    ASSERT_EQ(lines.size(), 2) << testing::PrintToString(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], fmt::format("server: order {} of player {} delivered: jewel_6_ol for 600 fen",
                                        ids[i], kPlayer));
    }
}

TEST_F(PaymentServiceTest, TheSearchListsPaidUndeliveredOrdersOldestFirstAndTakesTheDeliveredOnes) {
    const std::vector<std::string> ids = Issue(kPlayer, 4);
    Notify(ids[2], kPlayer, true);
    Notify(ids[0], kPlayer, true);
    Notify(ids[1], kPlayer, false);
    EXPECT_EQ(Undelivered(nullptr), (std::vector{ids[2], ids[0]}));
    EXPECT_EQ(Undelivered(JsonValue::array({ids[2]})), (std::vector{ids[0]}));

    const auto [state, confirmed] = Gate(803, {{"UserID", std::to_string(kPlayer)}, {"OrderID", ids[0]}});
    EXPECT_EQ(state, 1);
    EXPECT_EQ(confirmed, ids[0]);
    EXPECT_TRUE(Undelivered(JsonValue::array()).empty());
}

TEST_F(PaymentServiceTest, WhatAPlayerMayNotAskIsRefusedAndAnUnreadableBodyIs400) {
    const std::vector<std::string> ids = Issue(kPlayer, 1);
    Notify(ids[0], kPlayer, true);
    const struct {
        const char* what;
        int code;
        JsonValue sub;
    } refused[] = {
        {"another's order", 801, {{"UserID", std::to_string(kOther)}, {"OrderID", ids[0]}}},
        {"another's delivery", 803, {{"UserID", std::to_string(kOther)}, {"OrderID", ids[0]}}},
        {"an unregistered id",
         800,
         {{"UserID", "424242"}, {"ChannelID", "1"}, {"Count", "2"}, {"Level", "1"}, {"Version", "1"}}},
        {"no ids",
         800,
         {{"UserID", std::to_string(kPlayer)},
          {"ChannelID", "1"},
          {"Count", "0"},
          {"Level", "1"},
          {"Version", "1"}}},
        {"too many ids",
         800,
         {{"UserID", std::to_string(kPlayer)},
          {"ChannelID", "1"},
          {"Count", "7"},
          {"Level", "1"},
          {"Version", "1"}}},
        {"an unknown code", 804, {{"UserID", std::to_string(kPlayer)}}},
    };
    for (const auto& [what, code, sub] : refused) {
        EXPECT_EQ(Gate(code, sub).first, 0) << what;
        EXPECT_EQ(lastStatus, 200) << what;
    }
    EXPECT_EQ(Status(ids[0]), 7) << "nothing changed";

    HttpRequest garbage = Http::Post(server.Address() + "/pay", "{not json", {{"code", "m"}});
    Http::WaitForAll();
    EXPECT_EQ(garbage.Status(), 400);
    EXPECT_EQ(Gate(801, {{"UserID", std::to_string(kPlayer)}, {"OrderID", ids[0]}}, "x").first, -1);
    EXPECT_EQ(lastStatus, 400);
    // A number or a list where the check of a receipt reads a text, and the reverse.
    for (const JsonValue& verify :
         {JsonValue{{"UserID", JsonValue::array()}}, JsonValue{{"Index", "first"}},
          JsonValue{{"ProductID", JsonValue::object()}}, JsonValue{{"Encode", JsonValue::array()}}}) {
        EXPECT_EQ(Gate(805, {{"IosVerifyReq", PrintJson(verify)}}).first, -1) << verify;
        EXPECT_EQ(lastStatus, 400) << verify;
    }
    // A receipt is a text: a number in its place is no request.
    EXPECT_EQ(
        Gate(805, {{"IosVerifyReq", R"({"UserID":"100001","Index":2,"ProductID":"x","Encode":12})"}}).first,
        -1);
    EXPECT_EQ(lastStatus, 400);
    // Peers quote numbers, or leave them bare: a bare id is read as its text.
    EXPECT_EQ(
        Gate(805, {{"IosVerifyReq", R"({"UserID":100001,"Index":"2","ProductID":7,"Encode":""})"}}).first, 1);
}

}  // namespace
}  // namespace nv::standin
