/*
 * Drives GoUtil's requests through a running game and checks them by what the scripted server
 * heard and what the game then tells. The game tests set a reply or the server's manner, let
 * frames pass, then read the requests. The last test needs no game: it feeds competition replies
 * straight to the parser.
 */
#include <gmock/gmock.h>

#include "OnlineGame.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/GoUtil.h"

namespace nv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using GameServer = OnlineGame;

TEST_F(GameServer, ReportsWaitForARegistrationThatKeepsTrying) {
    server.Say("regv2", "-3");
    Start();
    GoUtil::Refit("Rod_1", "a//c/d", {true, true, true}, 2);
    Wait(11);
    EXPECT_FALSE(GoUtil::REGOK());
    EXPECT_GE(server.Heard("regv2").size(), 3u);
    EXPECT_TRUE(server.Heard("refit").empty());

    server.Say("regv2", "42");
    Await("the report", [&] { return !server.Heard("refit").empty(); }, 17);
    EXPECT_EQ(GoUtil::UID(), 42);
    // The report that was held back still tells UID 0, although 42 is known by now.
    EXPECT_THAT(server.Heard("refit")[0], testing::StartsWith(R"(refit={"PlayerBase":{"UID":0,)"));
    // The path splits at each slash and keeps its empty piece; a true flag brackets its piece
    // unless that is empty, and d, the fourth, has no flag.
    EXPECT_THAT(server.Heard("refit")[0], HasSubstr(R"-("UpLevel":2,"Attrs":["(a)","","(c)","d"])-"));
}

TEST_F(GameServer, OneFailureStopsRequestsUntilAProbeIsAnswered) {
    Start();
    std::vector<std::string> outcomes;
    const auto send = [&] {
        GoUtil::TrySend({GoProtocol::dc, "evt", {}, [&](bool ok, const GoReply& reply) {
                             outcomes.push_back(ok ? "taken" : reply.value_or("refused"));
                         }});
        Wait(0.1f);
    };
    server.Say("evt", "OK");
    send();
    Misbehave(Manner::Refusing);
    send();
    send();
    // Three sends, two requests: OK in capitals is heard but not taken, the next ends as a
    // timeout, and the third is turned down without reaching the server.
    EXPECT_THAT(server.Heard("evt"), ElementsAre("evt=null", "evt=null"));

    Misbehave(Manner::Answering);
    server.Say("evt", "ok");
    Await("the probe", GoUtil::NETOK, 16);
    send();
    EXPECT_THAT(outcomes, ElementsAre("refused", "timeout", "refused", "taken"));

    // The probe's time is too old by now to answer a repeat.
    Wait(4);
    server.Say("gettime", "2027-03-02 08:00:00.5");
    std::vector<std::string> times;
    for (int i = 0; i < 2; ++i)
        GoUtil::TryServerTime([&](const std::string& time) { times.push_back(time); });
    Wait(0.1f);
    EXPECT_THAT(times, ElementsAre("2027-03-02 08:00:00", "2027-03-02 08:00:00"));
    EXPECT_EQ(WexoUtil::ServerDateTime(), DateTime(2027, 3, 2, 8));
}

TEST_F(GameServer, MoneyThatChangedHandsOfflineIsReportedOnceItIsBack) {
    Start();
    Misbehave(Manner::CutOff);
    GoUtil::Money(-50, 0, "Offline");
    Wait(1);
    Misbehave(Manner::Answering);
    Await("the probe", GoUtil::NETOK, 16);
    GoUtil::Money(0, 0, "Nothing");
    GoUtil::Money(7, 0, "Online");
    Wait(1);
    ASSERT_EQ(server.Heard("money").size(), 2u);
    // The change made offline shares a report with the next one, and a change of zero is left out.
    EXPECT_THAT(server.Heard("money")[1], testing::AllOf(HasSubstr("Offline"), HasSubstr("Online"),
                                                         testing::Not(HasSubstr("Nothing"))));
}

TEST(CompetitionReply, IsReadOnlyInItsForm) {
    // Own score and place, a comma, then rows parted by * with six fields parted by #: id, head,
    // game, name, score, place.
    const auto page = DataGameEntryWithMe::Parse(R"("4.5_2,1#h#g#Ann#9.0#1*42#h#g#Bo#4.5#2")");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->MyScore, "4.5");
    EXPECT_EQ(page->MyRankScore, 2);
    ASSERT_EQ(page->ResUserInfo.size(), 2u);
    EXPECT_EQ(
        ToJsonText(page->ResUserInfo[1]),
        R"({"UserID":"42","UserHead":"h","UserScore":"4.5","UserRankScore":2,"UserName":"Bo","GameName":"g"})");
    EXPECT_EQ(DataGameEntryWithMe::Parse(R"("1#h#g#Ann#9.0#1")")->MyRankScore, -1);
    // Beyond the last place the rows are empty, with or without the player's own part.
    for (const char* empty : {R"("")", R"("4.5_2,")"}) {
        ASSERT_TRUE(DataGameEntryWithMe::Parse(empty)) << empty;
        EXPECT_TRUE(DataGameEntryWithMe::Parse(empty)->ResUserInfo.empty()) << empty;
    }

    // In turn: no quotes, nothing, a lone quote, five fields, a place that is no number, an own
    // part without its place.
    for (const char* bad :
         {"noneUser", "", R"(")", R"("1#h#g#Ann#9.0")", R"("1#h#g#Ann#9.0#x")", R"("4.5,1#h#g#A#9#1")"}) {
        EXPECT_FALSE(DataGameEntryWithMe::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace nv
