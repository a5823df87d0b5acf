/*
 * Runs the friend, ranking and feedback routes of a real server over HTTP, with a new database and
 * a simulated date for each test. Requests are built as text and posted by Send, and the tests
 * read the JSON that comes back: a refusal shows as a number or a null in the body, since Send
 * expects HTTP status 200 of every answer. Players are registered first and, for the friend list,
 * logged in once before they act. Where a test must know what was kept, it stops the server and
 * reads the same database again.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/io/Http.h"
#include "standin/server/Database.h"
#include "standin/server/Server.h"
#include "support/TemporaryFolder.h"

namespace nv::standin {
namespace {

// Nothing here creates these players: the server brings them, so the ids and the habits noted
// beside them must agree with its configuration.
constexpr int kOldWen = 1001;      // a seeded friend who gives energy
constexpr int kCaptainMo = 1003;   // a seeded friend who gives none
constexpr int kReedWalker = 1004;  // has asked every new player
constexpr int kBobberBao = 1005;   // on offer, and accepts at once
constexpr int kSilentSun = 1007;   // on offer, and never accepts
constexpr int kNightHeron = 2046;  // found by id alone

// The friend, ranking and feedback services of the live configuration, with registered players.
class SocialServices : public testing::Test {
protected:
    // The date is set before the server starts, so that no part of the start sees the real clock.
    SocialServices() {
        Calendar::Simulate({2027, 3, 1, 12, 0, 0});
        m_server.emplace(m_options);
    }

    // Waits for the answer before it returns, so requests reach the server one at a time and in
    // the order written.
    std::string Send(const std::string& path, const std::string& body) {
        HttpRequest request = Http::Post(m_server->Address() + path, body);
        Http::WaitForAll();
        EXPECT_EQ(request.Status(), 200) << path << " " << body;
        return request.Text();
    }

    // Each call sends the same IMEI, and the tests count on a new id every time. The answer must
    // begin with that id, or std::stoi throws.
    int Register() { return std::stoi(Send("/game", R"(regv2={"IMEI":"x"})")); }

    // The members alone, without the outer braces, so that Social can add its Target after them.
    // The id stands both outside and inside PlayerInfo, and the two must agree: a request where
    // they differ is refused below.
    static std::string Card(int uid) {
        return fmt::format(
            R"("UID":{0},"PlayerInfo":{{"UID":{0},"Name":"P{0}","Avatar":"002","Level":4,"BookC":1}})", uid);
    }

    // The body is the code, an equals sign and an object. For "apply" with 1005 and 1007 the
    // Target is {"1005":1,"1007":1}; with no targets it is {}, and for a login null. A comma is
    // added once the text is longer than its opening brace.
    JsonValue Social(const std::string& code, int uid, const std::vector<int>& targets = {}) {
        std::string target = "null";
        if (code != "login") {
            target = "{";
            for (const int other : targets)
                target += (target.size() > 1 ? "," : "") + fmt::format(R"("{}":1)", other);
            target += "}";
        }
        return ParseJson(Send("/social", code + "={" + Card(uid) + ",\"Target\":" + target + "}"));
    }

    // The relation and the two energy states of each listed player, by id.
    static std::map<int, std::array<int, 3>> Listed(const JsonValue& reply) {
        std::map<int, std::array<int, 3>> listed;
        // A refusal may carry no list. The map is then empty, and a test that looks a player up
        // with at() fails by the exception.
        if (!reply["MyFriends"].is_object()) return listed;
        for (const JsonValue& entry : reply["MyFriends"]["Friends"]) {
            listed[entry["PlayerInfo"]["UID"].get<int>()] = {
                entry["State"].get<int>(), entry["GetEnergy"].get<int>(), entry["SendEnergy"].get<int>()};
        }
        return listed;
    }

    // 1 means that the request was carried out; the refusals tested below each have a number of
    // their own.
    static int State(const JsonValue& reply) { return reply["JudgeState"].get<int>(); }

    // The order of these three matters: the options take their path from the folder, and the
    // server, declared last, is destroyed before the folder is.
    TemporaryFolder m_folder;
    ServerOptions m_options{.database = m_folder.Path() / "server.sqlite"};
    std::optional<Server> m_server;
};

TEST_F(SocialServices, ANewPlayerMeetsTheSeededOnesAtTheFirstLogin) {
    const int me = Register();
    const JsonValue reply = Social("login", me);
    EXPECT_EQ(State(reply), 1);
    EXPECT_EQ(reply["UID"], me);
    const auto listed = Listed(reply);
    // In order: 5 is a friend, 2 is energy waiting to be taken (3 once it is taken), and 0 is none
    // sent to that friend today (1 once it is sent).
    EXPECT_EQ(listed.at(kOldWen), (std::array{5, 2, 0}));
    EXPECT_EQ(listed.at(kCaptainMo), (std::array{5, 0, 0}));
    EXPECT_EQ(listed.at(kReedWalker)[0], 2);
    EXPECT_EQ(listed.at(kBobberBao)[0], 11);
    EXPECT_EQ(listed.at(kSilentSun)[0], 11);
    EXPECT_FALSE(listed.contains(kNightHeron));
    EXPECT_FALSE(listed.contains(me));
    // The list runs friends, then requests, then offers.
    std::vector<int> groups;
    // Read from the reply itself, as the map from Listed is sorted by id. The states 5, 2 and 11
    // do not rise in list order, so they become 0, 1 and 2 before the check.
    for (const JsonValue& entry : reply["MyFriends"]["Friends"]) {
        const int state = entry["State"].get<int>();
        groups.push_back(state == 5 ? 0 : state == 2 ? 1 : 2);
    }
    EXPECT_TRUE(std::ranges::is_sorted(groups));
}

TEST_F(SocialServices, RefusalsSayWhyAndKeepNothingOfTheRequest) {
    const int me = Register();
    const int other = Register();
    Social("login", me);
    Social("login", other);
    // All the cases run against the same player, so a refusal that changed something could upset a
    // later one.
    const struct {
        const char* code;
        std::vector<int> targets;
        int state;
    } kCases[] = {
        {"apply", {me}, 20},              // oneself
        {"apply", {99999}, 25},           // nobody
        {"apply", {kOldWen}, 23},         // a friend already
        {"apply", {kReedWalker}, 24},     // who has asked already
        {"apply", {kBobberBao, me}, 20},  // one refusal refuses all
        {"accpet", {other}, 6},           // who has not asked
        {"remove", {other}, 6},           // neither friend nor asking
        {"sendEnergy", {other}, 39},      // not a friend
        {"getEnergy", {kCaptainMo}, 32},  // has given nothing
        {"login", {}, 1},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.code);
        EXPECT_EQ(State(Social(each.code, me, each.targets)), each.state);
    }
    // Bobber Bao accepts at once, so had the refused pair been carried out in part, he would stand
    // at 5 here and not at 11.
    EXPECT_EQ(Listed(Social("login", me)).at(kBobberBao)[0], 11);

    EXPECT_EQ(State(Social("apply", me, {other})), 1);
    EXPECT_EQ(State(Social("apply", me, {other})), 8);  // asked already
    // The same request twice: the first is carried out, and the repeat gets a number of its own, 3
    // for sending and 4 for taking.
    EXPECT_EQ(State(Social("sendEnergy", me, {kOldWen})), 1);
    EXPECT_EQ(State(Social("sendEnergy", me, {kOldWen})), 3);
    EXPECT_EQ(State(Social("getEnergy", me, {kOldWen})), 1);
    EXPECT_EQ(State(Social("getEnergy", me, {kOldWen})), 4);

    // Neither an unreadable request nor a stranger's card is an HTTP error, and neither gets a list.
    for (const std::string& body : {std::string("login"), std::string("login={"),
                                    "login={\"UID\":" + ToText(me) + ",\"PlayerInfo\":{\"UID\":5}}"}) {
        const JsonValue reply = ParseJson(Send("/social", body));
        EXPECT_GE(State(reply), 98) << body;
        EXPECT_TRUE(reply["MyFriends"].is_null()) << body;
    }
}

TEST_F(SocialServices, TwoPlayersBefriendEachOtherAndShareEnergyOncePerDay) {
    const int ann = Register();
    const int bo = Register();
    Social("login", ann);
    Social("login", bo);
    EXPECT_EQ(State(Social("apply", ann, {bo})), 1);
    // Bo's list shows Ann at 2, as one who has asked; only his acceptance makes both of them
    // friends.
    EXPECT_EQ(Listed(Social("login", bo)).at(ann)[0], 2);
    EXPECT_EQ(State(Social("accpet", bo, {ann})), 1);
    EXPECT_EQ(Listed(Social("login", ann)).at(bo), (std::array{5, 0, 0}));

    const JsonValue given = Social("sendEnergy", bo, {ann, kOldWen});
    EXPECT_EQ(State(given), 1);
    // Two friends were given energy in one request, which leaves 18 of the day's 20.
    EXPECT_EQ(given["SendLeft"], 18);
    // One gift seen from both ends: the third number on the giver's list, and the second on the
    // receiver's, which goes from 2 to 3 when she takes it.
    EXPECT_EQ(Listed(given).at(ann)[2], 1);
    EXPECT_EQ(Listed(Social("login", ann)).at(bo)[1], 2);
    EXPECT_EQ(State(Social("getEnergy", ann, {bo, kOldWen})), 1);
    EXPECT_EQ(Listed(Social("login", ann)).at(bo)[1], 3);

    // Read before the clock moves, to compare with the next day's number.
    const int today = Social("login", ann)["EDay"].get<int>();
    Calendar::Advance(TimeSpan::FromDays(1));
    const JsonValue tomorrow = Social("login", ann);
    EXPECT_EQ(tomorrow["EDay"], today + 1);
    // Old Wen gives afresh each day, so his gift waits again at 2. Bo has sent nothing today, so
    // his falls from 3 to 0.
    EXPECT_EQ(Listed(tomorrow).at(kOldWen)[1], 2);
    EXPECT_EQ(Listed(tomorrow).at(bo)[1], 0);
    EXPECT_EQ(State(Social("getEnergy", ann, {kOldWen})), 1);
}

TEST_F(SocialServices, RequestsToTheSeededAreTakenOrLeftAndDeclinesLast) {
    const int me = Register();
    Social("login", me);
    const JsonValue asked = Social("apply", me, {kBobberBao, kSilentSun, kNightHeron});
    EXPECT_EQ(State(asked), 1);
    // Bobber Bao and Night Heron accept at once and become friends, the latter though no list
    // offered him. Silent Sun goes from 11, on offer, to 12, asked and not answered.
    EXPECT_EQ(Listed(asked).at(kBobberBao)[0], 5);
    EXPECT_EQ(Listed(asked).at(kSilentSun)[0], 12);
    EXPECT_EQ(Listed(asked).at(kNightHeron)[0], 5);

    EXPECT_EQ(State(Social("remove", me, {kReedWalker})), 1);  // declined
    EXPECT_EQ(State(Social("remove", me, {kNightHeron})), 1);  // no longer a friend
    // The new server has only the database to go by. Its next login must not seed this player
    // again, which would bring Reed Walker's request back.
    m_server.reset();
    m_server.emplace(m_options);
    const auto listed = Listed(Social("login", me));
    EXPECT_FALSE(listed.contains(kReedWalker));
    EXPECT_FALSE(listed.contains(kNightHeron));
    EXPECT_EQ(listed.at(kSilentSun)[0], 12);
}

TEST_F(SocialServices, TheTwentyFirstFriendIsRefusedOnEitherSide) {
    const int me = Register();
    Social("login", me);  // three seeded friends
    std::vector<int> others;
    // One player more than there is room for: 3 seeded friends and 17 of these make 20, and the
    // eighteenth is left to be refused.
    for (int i = 0; i < 18; ++i) {
        others.push_back(Register());
        Social("login", others.back());
    }
    for (int i = 0; i < 17; ++i) {
        // Stops the test at the first failure, since the numbers below hold only with exactly 20
        // friends.
        ASSERT_EQ(State(Social("apply", others[i], {me})), 1);
        ASSERT_EQ(State(Social("accpet", me, {others[i]})), 1);
    }
    // 21 says that the asker's own list is full, 22 that the other player's is. The first holds
    // even for Bobber Bao, who would accept at once.
    EXPECT_EQ(State(Social("apply", me, {others[17]})), 21);
    EXPECT_EQ(State(Social("apply", others[17], {me})), 22);
    EXPECT_EQ(State(Social("apply", me, {kBobberBao})), 21);
    EXPECT_EQ(Listed(Social("login", me)).size(), 20u + 1 + 3);  // and the request and the offers
}

TEST_F(SocialServices, RankingsPlaceByWeightThenDateThenIdAndRecordOnlyABetterBest) {
    const int ann = Register();
    const int bo = Register();
    Social("login", ann);
    Social("login", bo);
    // Claims "Best" whatever the weight, so the server must compare with the record itself, as the
    // landing of 0.5 shows.
    const auto land = [this](int uid, double kg) {
        return ParseJson(Send(
            "/rank", fmt::format(R"(world={{"FishID":"Fish_02_01_01","UID":{0},"RankInfo":{{)"
                                 R"("PlayerInfo":{{"UID":{0},"Name":"P{0}"}},"Weight":{1}}},"Best":true}})",
                                 uid, kg)));
    };
    // The first landing gives the seeded players with a factor their bests: 1.6 and 1.35 times it lead.
    JsonValue first = land(ann, 1.0);
    EXPECT_EQ(first["S"], 1);
    EXPECT_EQ(first["UpTop"], true);
    // Ann's 1.0 stands third, behind 1.6 and 1.35.
    EXPECT_EQ(first["Self"]["RankIdx"], 3);
    EXPECT_FLOAT_EQ(first["WTop"][0]["Weight"].get<float>(), 1.6f);
    EXPECT_EQ(first["WTop"][0]["PlayerInfo"]["UID"], kSilentSun);
    EXPECT_EQ(first["F"][0]["PlayerInfo"]["UID"], kOldWen);

    JsonValue lighter = land(ann, 0.5);
    EXPECT_FLOAT_EQ(lighter["Self"]["Weight"].get<float>(), 1.0f);
    EXPECT_EQ(lighter["S"], 0);

    // Bo lands the same weight later, and so stands below; outside the top he sees those around him.
    const JsonValue later = land(bo, 1.0);
    // 1.6, 1.35 and Ann's earlier 1.0 are ahead of him, and the top holds only three, so he is
    // fourth and outside it.
    EXPECT_EQ(later["Self"]["RankIdx"], 4);
    EXPECT_EQ(later["UpTop"], false);
    // Must stop the test when it fails, as the next line reads the first entry.
    ASSERT_FALSE(later["WNear"].empty());
    EXPECT_EQ(later["WNear"][0]["RankIdx"], 5);

    // Asking for the book lands nothing, so Bo keeps his place. A fish without a ranking gives an
    // empty top and a weight of 0, not a refusal.
    const JsonValue book =
        ParseJson(Send("/rank", R"(book={"UID":)" + ToText(bo) + R"(,"FishID":"Fish_02_01_01"})"));
    EXPECT_EQ(book["Self"]["RankIdx"], 4);
    EXPECT_EQ(book["WTop"].size(), 3u);
    const JsonValue unknown =
        ParseJson(Send("/rank", R"(book={"UID":)" + ToText(bo) + R"(,"FishID":"Fish_09_01_01"})"));
    EXPECT_TRUE(unknown["WTop"].empty());
    EXPECT_EQ(unknown["Self"]["Weight"], 0);

    for (const std::string& refused :
         {std::string("world=nonsense"), std::string("book={\"UID\":5,\"FishID\":\"F\"}"),
          std::string("world={\"FishID\":\"\",\"UID\":1}")}) {
        EXPECT_EQ(Send("/rank", refused), "null") << refused;
    }
}

TEST_F(SocialServices, FeedbackIsKeptOnlyFromARegisteredPlayerAndWithinItsLength) {
    const int me = Register();
    // The text goes into the JSON as it is, so it must hold no quotes or backslashes.
    const auto feedback = [&](int uid, const std::string& text) {
        return ParseJson(Send(
            "/feedback",
            fmt::format(R"({{"UID":{},"FeedBack":"{}","Email":"me@example.com"}})", uid, text)))["State"]
            .get<int>();
    };
    EXPECT_EQ(feedback(me, "the reel squeaks"), 1);
    EXPECT_EQ(feedback(me, ""), 0);
    EXPECT_EQ(feedback(me, std::string(1001, 'x')), 0);
    // Only one player is registered in this test's database, so an id 100 higher belongs to
    // nobody.
    EXPECT_EQ(feedback(me + 100, "from nobody"), 0);
    EXPECT_EQ(ParseJson(Send("/feedback", "not json"))["State"], 0);
    // The server is stopped first, so the rows read are those that outlast it.
    m_server.reset();
    Database database(m_options.database);
    const auto rows = database.Run("SELECT uid, text, contact FROM feedback");
    // One row for five requests: the four refused ones left nothing. The lines below need that
    // row, so a failure stops here.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["text"], "the reel squeaks");
    EXPECT_EQ(rows[0]["contact"], "me@example.com");
}

}  // namespace
}  // namespace nv::standin
