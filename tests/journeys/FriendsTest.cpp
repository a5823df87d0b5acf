// Friends and rankings, which a developer turns on with the switch Daddy, against the stand-in server's
// seeded players.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/foundation/EventManager.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/FloatMsg.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/FriendCtrl.h"
#include "game/social/RankCtrl.h"
#include "game/social/windows/View3D_BookRank.h"
#include "game/social/windows/ViewTiny_Friend.h"
#include "game/social/windows/ViewTiny_Rank.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/server/Database.h"
#include "standin/server/Server.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

using Go::Social::FriendEnergyState;

// Ids of seeded players, as they stand in the server's tables. The first is a friend from the
// start, the second has asked to be one, and the third becomes a friend as soon as a search asks
// for the id.
constexpr int kOldWen = 1001;
constexpr int kReedWalker = 1004;
constexpr int kNightHeron = 2046;

// The rows of the friend window's main page: Reed Walker's request, then Old Wen and Lakeside Lin, who give
// energy, and Captain Mo.
enum Row { kRequest, kWen, kLin, kMo };

// The constructor starts no game, so a test can still change the options before Start builds the
// pilot from them. The row helpers then act on the open window, while Server reads the embedded
// server's database in the same data folder, so a test can compare what the player sees with what
// is stored.
class Friends : public testing::Test {
protected:
    Friends() { options.game.devSwitches = {"Daddy"}; }

    void Start() {
        options.game.dataDirectory = data.Path();
        // A pilot that is still there is destroyed before the new one is built. The data folder
        // stays, so a second Start finds what the first one left.
        pilot.emplace(options);
        pilot->Run("await withHead/avatar\nwait 2");
    }

    void OpenFriends() { pilot->Run("friends\nawait ViewTiny_Friend/**/add\nwait 0.5"); }

    // Rows count from 0 as they stand in the grid at this moment, so a number from Row holds only
    // on the main page and while the request is unanswered. The window must be open; the result is
    // null when there is no such row.
    Ref<Node> RowPart(int row, std::string_view part) {
        const Ref<ViewTiny_Friend> window = SingleView<ViewTiny_Friend>::Existing();
        const Ref<Node> cell = window->GetNode().FindDescendant("grid")->Child(row);
        return cell ? cell->FindDescendant(part) : nullptr;
    }

    // The same part stands in several rows and its path does not tell them apart, so the tap goes
    // to the centre of the button in the wanted row, flipped into the coordinates that Tap takes.
    // A failed assert leaves only this helper, and the test goes on without the tap.
    void TapRow(int row, std::string_view part) {
        const Ref<Node> button = RowPart(row, part);
        ASSERT_TRUE(button) << part << " of row " << row;
        pilot->Tap(Sight::Flipped(ScreenRect(*button)->Center()));
    }

    // Opens the database file for each query, so it also works after the game and its server have
    // been ended.
    std::vector<JsonValue> Server(const char* sql) {
        return standin::Database(data.Path() / standin::Server::kDatabaseName).Run(sql);
    }

    // Read from the running game, so it can be used only between Start and the end of the pilot.
    int Me() const { return FriendCtrl::Instance()->m_SelfData.UID; }

    // Declared before pilot, so that the folder outlives the game that uses it.
    TemporaryFolder data;
    PilotOptions options{.save = PreparedSave::Named("returning")};
    // Empty until Start; a test resets it when another process is to use the data folder.
    std::optional<Pilot> pilot;
};

TEST_F(Friends, TheWindowShowsTheSeededFriendsARequestAndThoseOnOffer) {
    Start();
    OpenFriends();
    const FriendCtrl& friends = *FriendCtrl::Instance();
    ASSERT_EQ(friends.m_listFriendData.size(), 3u);
    EXPECT_EQ(friends.m_listFriendData[0]->UID, kOldWen);  // the highest level first
    ASSERT_EQ(friends.m_listNewApplyData.size(), 1u);
    EXPECT_EQ(friends.m_listNewApplyData[0]->UID, kReedWalker);
    EXPECT_EQ(friends.m_listRecommendsData.size(), 3u);
    EXPECT_EQ(Sight::TextOf("ViewTiny_Friend/**/self/row/**/uid"), Format("ID: {0}", Me()));
    EXPECT_TRUE(RowPart(kRequest, "requestButtons")->IsActiveInTree());
    EXPECT_TRUE(RowPart(kWen, "collect")->IsActiveInTree());
    EXPECT_FALSE(RowPart(kMo, "collect")->IsActiveInTree());
    EXPECT_FALSE(ViewMask::IsLock());

    pilot->Tap("ViewTiny_Friend/**/add");
    pilot->Wait(0.5f);
    EXPECT_EQ(SingleView<ViewTiny_Friend>::Existing()->State(), ViewTiny_Friend::ViewState::Recommend);
    // The rows of this page are numbered anew, so row 0 is a player on offer here and not the
    // request.
    EXPECT_TRUE(RowPart(0, "ask")->IsActiveInTree());
    // The back key goes one page at a time: from the offers to the main page, and only then out of
    // the window.
    pilot->Back();
    pilot->Wait(0.5f);
    EXPECT_EQ(SingleView<ViewTiny_Friend>::Existing()->State(), ViewTiny_Friend::ViewState::Main);
    pilot->Run("back\nwait 0.5");
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
}

TEST_F(Friends, GiftsToTwoFriendsGoInOneRequestAndAnAcceptedRequestMakesAFriend) {
    Start();
    OpenFriends();
    TapRow(kWen, "give");
    pilot->Wait(0.3f);
    TapRow(kLin, "give");
    pilot->Wait(0.3f);
    EXPECT_EQ(RowPart(kWen, "give")->Find<Label>("text")->Text(), "Given");
    EXPECT_EQ(RowPart(kLin, "give")->Find<Label>("text")->Text(), "Given");
    EXPECT_TRUE(Server("SELECT * FROM gifts").empty());  // the batch waits a second after the last click
    // The second click came 0.3 seconds after the first and the check above 0.3 seconds after
    // that, still inside the second of waiting. Two seconds more let the batch go out and be
    // stored.
    pilot->Wait(2);
    EXPECT_EQ(Server("SELECT * FROM gifts WHERE collected = 0").size(), 2u);
    EXPECT_EQ(FriendCtrl::Instance()->remainSendEnergy, 18);

    TapRow(kRequest, "accept");
    pilot->Wait(1);
    // Looks only at the row with this player as a; TwoPlayersFindAndBefriendEachOther checks that
    // a friendship is stored in both directions.
    EXPECT_EQ(
        Server(Format("SELECT * FROM friends WHERE a = {0} AND b = {1}", Me(), kReedWalker).c_str()).size(),
        1u);
    EXPECT_EQ(FriendCtrl::Instance()->m_listFriendData.size(), 4u);
    EXPECT_TRUE(FriendCtrl::Instance()->m_listNewApplyData.empty());
}

TEST_F(Friends, IgnoringARequestDeclinesItForGood) {
    Start();
    OpenFriends();
    TapRow(kRequest, "ignore");
    pilot->Wait(1);
    EXPECT_TRUE(FriendCtrl::Instance()->m_listNewApplyData.empty());
    EXPECT_TRUE(Server("SELECT * FROM asks").empty());
    EXPECT_EQ(Server(Format("SELECT * FROM friends WHERE a = {0}", Me()).c_str()).size(), 3u);
    // Ends this game first, so that the next process has the data folder to itself.
    pilot.reset();

    // Started without --save, so it goes on from the data left in the folder. The one popup it
    // expects is the friend window.
    const PilotRun again =
        PilotRun::Of({"--data-dir", data.Path().string(), "--dev", "Daddy"},
                     "await withHead/avatar\nwait 2\nfriends\nawait ViewTiny_Friend/**/add\n"
                     "expect popups == 1\nquit");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    // Asked again after the restart, since a request seeded a second time would show up here.
    EXPECT_TRUE(Server("SELECT * FROM asks").empty());
}

TEST_F(Friends, ASearchByIdAsksAndADeletionEndsAFriendship) {
    Start();
    OpenFriends();
    pilot->Tap("ViewTiny_Friend/**/add");
    pilot->Tap("ViewTiny_Friend/**/search/uid");
    pilot->Run(Format("type {0}\nwait 0.2", kNightHeron));
    pilot->Tap("ViewTiny_Friend/**/search/find");
    pilot->Wait(1);
    // The friendship is stored at once, with no acceptance in between, unlike the one between two
    // real players further down.
    EXPECT_EQ(
        Server(Format("SELECT * FROM friends WHERE a = {0} AND b = {1}", Me(), kNightHeron).c_str()).size(),
        1u);

    pilot->Tap("ViewTiny_Friend/**/back");
    pilot->Tap("ViewTiny_Friend/**/delete");
    pilot->Wait(0.5f);
    // On this page row 0 is a friend, not the request. Three seeded friends and the one just found
    // make 4, and this deletion brings them back to 3.
    TapRow(0, "choose");
    pilot->Tap("ViewTiny_Friend/**/confirm");
    pilot->Wait(1.5f);
    EXPECT_FALSE(Sight::Find("ViewMask/lockCircle")) << "the busy circle outlasts the answer";
    EXPECT_EQ(Server(Format("SELECT * FROM friends WHERE a = {0}", Me()).c_str()).size(), 3u);
    EXPECT_EQ(SingleView<ViewTiny_Friend>::Existing()->State(), ViewTiny_Friend::ViewState::MainOfDelete);
}

TEST_F(Friends, SearchesThatAreNoIdOfAnotherAskNothing) {
    // 2147483647 is the greatest int and still reads as an id, while one more gives nothing
    // instead of overflowing. Zero, a minus sign, a letter at the end, a space at the front and an
    // empty text give nothing either.
    const struct {
        std::string_view text;
        std::optional<int> id;
    } kCases[] = {{"2046", 2046},       {"2147483647", 2147483647}, {"2147483648", std::nullopt},
                  {"0", std::nullopt},  {"-3", std::nullopt},       {"12a", std::nullopt},
                  {" 7", std::nullopt}, {"", std::nullopt}};
    // Needs neither Start nor a window, because ReadUserId is called without an object.
    for (const auto& each : kCases) EXPECT_EQ(ViewTiny_Friend::ReadUserId(each.text), each.id) << each.text;
}

// The energy and the day's mark are saved together: a kill just after the click keeps both, and the friend
// gives nothing twice. The server hears of it once the batch has gone.
// Messages that come one after another stack, each on its own plate, the newer below.
TEST_F(Friends, MessagesInARowStandOnPlatesOneAboveTheOther) {
    Start();
    OpenFriends();
    // A search for the player's own id brings a message and no request. The second search follows
    // after 0.3 seconds, while the first message is still up.
    pilot->Run("tap ViewTiny_Friend/**/add\nwait 1\ntap ViewTiny_Friend/**/search/uid\ntype " +
               std::to_string(Me()) + "\ntap ViewTiny_Friend/**/search/find\nwait 0.3");
    pilot->Run("tap ViewTiny_Friend/**/search/find\nwait 0.5");
    std::vector<Rect> plates;
    for (const Ref<FloatMsg>& message : Scene::FindComponents<FloatMsg>()) {
        // Messages that are switched off are passed over, as their plates are not on the screen.
        if (message->GetNode().IsActiveInTree())
            plates.push_back(*ScreenRect(*message->GetNode().FindDescendant("plate")));
    }
    ASSERT_EQ(plates.size(), 2u);
    // The order in which the messages are found does not matter: they are sorted by y, and the
    // smaller y is the upper plate. Plates may touch: with the upper at 100 and 40 high, the lower
    // may begin at 140.
    const auto [upper, lower] = std::minmax(plates[0], plates[1], [](Rect a, Rect b) { return a.y < b.y; });
    EXPECT_GE(lower.y, upper.y + upper.height) << "the plates overlap";
}

// The energies that a run printed with `state`.
std::vector<int> EnergiesOf(const PilotRun& run) {
    // Takes the lines that begin like the JSON of the state and reads the energy from each, in the
    // order printed, so callers can compare them by index.
    std::vector<int> energies;
    for (const std::string& line : Split(run.output, '\n')) {
        if (line.starts_with("{\"scene\"")) energies.push_back(ParseJson(line)["energy"].get<int>());
    }
    return energies;
}

// Ends with a line break, so that a test can put its own commands straight after it.
constexpr const char* kOpenFriends =
    "await withHead/avatar\nwait 2\nfriends\nawait ViewTiny_Friend/**/add\nwait 0.5\n";

// What the server gave is granted, and only that: a kill before the collection reached it gives nothing on
// either side, and the friend still gives.
TEST_F(Friends, CollectedEnergyIsWhatTheServerGaveThroughAKillAndAgainTheNextDay) {
    const std::vector<std::string> arguments{
        "--data-dir", data.Path().string(), "--save", "returning", "--dev", "Daddy"};
    // The energy is printed before and after the tap, and the kill follows without a wait, so the
    // collection is still held back when the process dies.
    const PilotRun collect = PilotRun::Of(
        arguments, std::string(kOpenFriends) + "state\ntap ViewTiny_Friend/**/collect\nstate\nkill");
    ASSERT_EQ(collect.exitCode, 0) << collect.output;
    const std::vector<int> energies = EnergiesOf(collect);
    ASSERT_EQ(energies.size(), 2u) << collect.output;
    const int energy = energies[0];
    // The click alone adds nothing to the energy; that comes with the server's answer.
    EXPECT_EQ(energies[1], energy);
    EXPECT_TRUE(Server("SELECT * FROM gifts").empty());

    // Without a prepared save the next Start goes on from what the killed process left, which is
    // the state to be checked.
    options.save.reset();
    Start();
    EXPECT_EQ(UserInfo::UserData().Energy(), energy);
    // No mark for the day was kept either, as it would stop the friends from giving.
    EXPECT_EQ(UserInfo::UserData().m_dicFriendEnergyDay.Count(), 0);
    OpenFriends();
    TapRow(kWen, "collect");
    TapRow(kLin, "collect");
    // Still unchanged straight after both taps; the two gifts are added together once the batch
    // has been answered.
    EXPECT_EQ(UserInfo::UserData().Energy(), energy);
    pilot->Wait(2);
    EXPECT_EQ(UserInfo::UserData().Energy(), energy + 2 * FriendCtrl::kEnergyPerFriend);
    EXPECT_EQ(UserInfo::UserData().m_dicFriendEnergyDay.Count(), 2);
    EXPECT_EQ(Server("SELECT * FROM gifts WHERE collected = 1").size(), 2u);

    // 86400 seconds are 24 hours, enough for the day's marks to run out. The window is closed
    // before and opened afresh after the skip.
    pilot->Run("back\nwait 0.5\nskip 86400\nwait 1");
    OpenFriends();
    TapRow(kWen, "collect");
    pilot->Wait(2);
    EXPECT_EQ(UserInfo::UserData().Energy(), energy + 3 * FriendCtrl::kEnergyPerFriend);
    // The first day's gifts stay in the table, so one more makes 3.
    EXPECT_EQ(Server("SELECT * FROM gifts WHERE collected = 1").size(), 3u);
}

// A clock run years ahead, and put right: the gifts collected then stay taken for the day, not for years.
TEST_F(Friends, AClockRunYearsAheadAndBackLeavesTheGiftsTakenForADay) {
    const std::vector<std::string> arguments{
        "--data-dir", data.Path().string(), "--save", "returning", "--dev", "Daddy",
        "--date",     "2030-06-01 12:00:00"};
    const PilotRun ahead =
        PilotRun::Of(arguments, std::string(kOpenFriends) + "tap ViewTiny_Friend/**/collect\nwait 2\nquit");
    ASSERT_EQ(ahead.exitCode, 0) << ahead.output;

    // This Start takes neither the save nor the date of the first run, so it finds a mark that
    // lies years ahead of its own clock.
    options.save.reset();
    Start();
    ASSERT_EQ(UserInfo::UserData().m_dicFriendEnergyDay.Count(), 1);
    const int energy = UserInfo::UserData().Energy();
    // Counts the friends whose gift is taken, from the list of FriendCtrl and not from the rows on
    // the screen.
    const auto collected = [] {
        return std::ranges::count_if(FriendCtrl::Instance()->m_listFriendData, [](const auto& row) {
            return row->energyGetState == FriendEnergyState::GetEnd;
        });
    };
    OpenFriends();
    EXPECT_EQ(collected(), 1);
    // Both rows are tapped, but one gift is already taken, so only one is gained.
    TapRow(kWen, "collect");
    TapRow(kLin, "collect");
    pilot->Wait(2);
    EXPECT_EQ(UserInfo::UserData().Energy(), energy + FriendCtrl::kEnergyPerFriend);  // the other friend's

    pilot->Run("back\nwait 0.5\nskip 86400\nwait 1");
    OpenFriends();
    // A single day is enough to free the mark, although the date it was made on is still years
    // away.
    EXPECT_EQ(collected(), 0);
    TapRow(kWen, "collect");
    TapRow(kLin, "collect");
    pilot->Wait(2);
    // One gift on the day before and two now make 3 over the energy at the start.
    EXPECT_EQ(UserInfo::UserData().Energy(), energy + 3 * FriendCtrl::kEnergyPerFriend);
}

// With no answer from the server nothing is granted, and the row can be collected again.
TEST_F(Friends, ACollectionWithoutAnAnswerLeavesTheRowToCollect) {
    Start();
    OpenFriends();
    const int energy = UserInfo::UserData().Energy();
    // Goes down only after the window has loaded, so that the collection alone is left without an
    // answer.
    pilot->Run("server down");
    TapRow(kWen, "collect");
    const std::string told = LocalizationFish::Get("_Friend_EnergyNotCollected");
    // Up to 30 seconds are allowed, because the request has to be given up before the player can
    // be told.
    pilot->AwaitThat(
        "the word that nothing was collected", [&] { return Sight::Tree().find(told) != std::string::npos; },
        30);
    pilot->Step();  // a timed lock ends in the frame after its time
    EXPECT_FALSE(Sight::Find("ViewMask/lockCircle")) << "the busy circle stands over the word";
    EXPECT_EQ(UserInfo::UserData().Energy(), energy);
    // This list holds friends only, so the friend in row 1 of the window, below the request, is at
    // index 0 here.
    EXPECT_EQ(FriendCtrl::Instance()->m_listFriendData[0]->energyGetState, FriendEnergyState::GetOk);
}

// Without the server the window cannot open, whether the server was off from the start, so that the player
// was never known to it, or went down afterwards: the player is told so at once, in a message that stays
// until it is read, and nothing stays locked.
TEST_F(Friends, WithoutTheServerTheWindowSaysSoAtOnce) {
    for (const char* server : {"off", "down"}) {
        SCOPED_TRACE(server);
        // With "off" there is no server from the start; with "down" the embedded one runs first
        // and is stopped after Start.
        options.game.server = std::string(server) == "off" ? "off" : "embedded";
        Start();
        if (std::string(server) == "down") pilot->Run("server down");
        const std::string told = LocalizationFish::Get("_Server_ConnectFailed");
        pilot->Run("friends");
        pilot->AwaitThat(
            "the word that the server cannot be reached",
            [&] { return Sight::Tree().find(told) != std::string::npos; }, 1.5f);
        EXPECT_FALSE(Sight::Find("ViewTiny_Friend"));
        pilot->Wait(0.5f);
        EXPECT_FALSE(ViewMask::IsLock());
        // Long enough for a late answer to show itself: the window must not open by then, and the
        // message must still be there.
        pilot->Wait(12);
        EXPECT_FALSE(Sight::Find("ViewTiny_Friend")) << "nor later, unasked";
        EXPECT_EQ(Sight::TextOf("ViewTiny_Common/**/content"), told);
        pilot->Run("tap ViewTiny_Common/**/ok\nwait 1");
        EXPECT_EQ(Sight::Tree().find(told), std::string::npos);
        pilot.reset();
    }
}

// The data folder copied to a second device: both copies collect the same gift at once, and only the one
// that the server gave it to gains it.
TEST(FriendsOnOneServer, TwoCopiesOfOnePlayerGainAGiftOnce) {
    const TemporaryFolder server;
    // One server with its own database, outside both data folders, so that the two copies meet at
    // the same tables.
    std::optional<standin::Server> shared(standin::ServerOptions{
        .database = server.Path() / "server.sqlite", .config = standin::ServerConfig::QuietFile()});
    const TemporaryFolder first;
    const TemporaryFolder second;
    // Plays one whole game in a process of its own and returns the energies it printed. Only the
    // first run asks for the prepared save; a later run on the same folder goes on from it.
    const auto play = [&](const TemporaryFolder& data, const std::string& script, bool prepared = false) {
        std::vector<std::string> arguments{
            "--data-dir", data.Path().string(), "--server", shared->Address(), "--dev", "Daddy"};
        if (prepared) arguments.insert(arguments.end(), {"--save", "returning"});
        const PilotRun run = PilotRun::Of(arguments, kOpenFriends + script + "\nquit");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return EnergiesOf(run);
    };
    // Played once before the copying, so that the folder already holds the player known to the
    // server and both copies are that one player.
    play(first, "wait 0.5", true);
    std::filesystem::copy(
        first.Path(), second.Path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);

    // The second copy's window shows the gift still to collect while the first collects it.
    PilotOptions options;
    // The second copy runs inside the test, so its window can stay open while the first copy plays
    // as another process.
    options.game.dataDirectory = second.Path();
    options.game.server = shared->Address();
    options.game.devSwitches = {"Daddy"};
    Pilot pilot(options);
    pilot.Run(kOpenFriends);
    // Read before the first copy collects, as this is the value that must not change.
    const int energy = UserInfo::UserData().Energy();
    const std::vector<int> one = play(first, "state\ntap ViewTiny_Friend/**/collect\nwait 2\nstate");
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[1], one[0] + FriendCtrl::kEnergyPerFriend);
    // This window was loaded before the gift was taken, so the tap still asks for it; the answer
    // must leave the energy as it was.
    pilot.Run("tap ViewTiny_Friend/**/collect\nwait 3");
    EXPECT_EQ(UserInfo::UserData().Energy(), energy);
    // Two copies asked, but the gift is stored once.
    EXPECT_EQ(standin::Database(server.Path() / "server.sqlite").Run("SELECT * FROM gifts").size(), 1u);
}

// Two desktop games with their own data folders, against one nuvifin-server.
TEST(FriendsOnOneServer, TwoPlayersFindAndBefriendEachOther) {
    const TemporaryFolder server;
    std::optional<standin::Server> shared(standin::ServerOptions{
        .database = server.Path() / "server.sqlite", .config = standin::ServerConfig::QuietFile()});
    const TemporaryFolder first;
    const TemporaryFolder second;
    const auto play = [&](const TemporaryFolder& data, const std::string& script) {
        const PilotRun run = PilotRun::Of(
            {"--data-dir", data.Path().string(), "--save", "returning", "--server", shared->Address(),
             "--dev", "Daddy"},
            "await withHead/avatar\nwait 2\nfriends\nawait ViewTiny_Friend/**/add\n" + script + "\nquit");
        EXPECT_EQ(run.exitCode, 0) << run.output;
    };
    // This run only brings the second player to the server. The table then holds a single row, and
    // its uid is the one the first player will search for.
    play(second, "wait 0.5");
    const auto uids =
        standin::Database(server.Path() / "server.sqlite").Run("SELECT uid FROM players ORDER BY uid");
    ASSERT_EQ(uids.size(), 1u);
    const int secondUid = uids[0]["uid"].get<int>();

    play(first, "tap ViewTiny_Friend/**/add\ntap ViewTiny_Friend/**/search/uid\ntype " + ToText(secondUid) +
                    "\ntap ViewTiny_Friend/**/search/find\nwait 1");
    // The seeded request stands first; the other player's is the second row.
    play(second, "tap ViewTiny_Friend/**/accept\nwait 1\ntap ViewTiny_Friend/**/accept\nwait 1");
    // The server is stopped before its file is opened, so that its writing is over when the tables
    // are read.
    shared.reset();
    standin::Database database(server.Path() / "server.sqlite");
    // Only two players have come to this server, so the one with another uid is the first. With no
    // such row, at(0) throws and the test fails here.
    const auto firstUid =
        database.Run("SELECT uid FROM players WHERE uid <> ?", secondUid).at(0)["uid"].get<int>();
    // A friendship takes two rows, one from each side, and both have to be there.
    EXPECT_EQ(database.Run("SELECT * FROM friends WHERE a = ? AND b = ?", firstUid, secondUid).size(), 1u);
    EXPECT_EQ(database.Run("SELECT * FROM friends WHERE a = ? AND b = ?", secondUid, firstUid).size(), 1u);
}

// ---- Rankings

class Rankings : public Friends {};

TEST_F(Rankings, AFirstLandingRisesIntoTheTopAndThePanelOpensBothPages) {
    Start();
    // The window comes up by itself after the landing; no button is tapped for it.
    pilot->Run("gofishing\ncast\nfight 40\nawait ViewTiny_Rank/**/ok 10\nwait 2");
    const Ref<ViewTiny_Rank> window = SingleView<ViewTiny_Rank>::Existing();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsOnWorld());  // the seeded players' bests put the first landing third
    EXPECT_EQ(Sight::TextOf("ViewTiny_Rank/**/own/place"), "3");
    pilot->Run("tap ViewTiny_Rank/**/ok\nwait 1");
    EXPECT_FALSE(ViewMask::IsLock());

    // Once that window is closed, each of the panel's two buttons must open it on its own page.
    pilot->Run("tap ViewInner_InGameRank/**/Friend\nwait 1");
    EXPECT_FALSE(SingleView<ViewTiny_Rank>::Existing()->IsOnWorld());
    pilot->Run("tap ViewTiny_Rank/**/ok\nwait 1\ntap ViewInner_InGameRank/**/World\nwait 1");
    EXPECT_TRUE(SingleView<ViewTiny_Rank>::Existing()->IsOnWorld());
    // Another catch after the windows shows that they left nothing in the way of play.
    pilot->Run("tap ViewTiny_Rank/**/ok\nwait 1\nfish 1");
}

// A rise among friends alone starts on the friend page, where the player's own row grows in from almost
// nothing; one that the server calls a world rise starts on the world page, whose rows fall into their
// places.
TEST_F(Rankings, TheRiseBringsInTheRowsOfItsPage) {
    Start();
    using Go::Rank::Rank;
    const auto someone = [](int uid, const char* name, float weight, int place) {
        return Rank{.PlayerInfo = {.UID = uid, .Name = name}, .Weight = weight, .RankIdx = place};
    };
    for (const bool world : {false, true}) {
        SCOPED_TRACE(world ? "world" : "friends");
        Go::Rank::ResRankData data;
        // S decides the page: 1 starts on the world page, 0 on the friend page.
        data.S = world ? 1 : 0;
        // The numbers fit together: 2.5 at place 40 stands between 2.6 at 39 and 2.4 at 41. Among
        // friends the same 2.5 is first, ahead of the 1.5 at place 2.
        data.Self = Rank{.Weight = 2.5f, .RankIdx = 40};
        data.WTop = {someone(kOldWen, "Old Wen", 9, 1), someone(kNightHeron, "Night Heron", 8, 2)};
        data.WNear = {someone(kReedWalker, "Reed Walker", 2.6f, 39), someone(3001, "Far Away", 2.4f, 41)};
        data.F = {someone(kOldWen, "Old Wen", 1.5f, 2)};
        const Ref<ViewTiny_Rank> window = SingleView<ViewTiny_Rank>::Instance();
        window->LoadData(data, Rank{.Weight = 2.5f, .RankIdx = 1});
        // Stays empty until the callback runs, so the check below also fails when the window never
        // calls back.
        std::optional<bool> judged;
        window->ShowUpView([&](bool result) { judged = result; });
        // Gives the rows time to finish moving; each one in use must then be at full size and
        // fully opaque.
        pilot->Wait(2);

        EXPECT_EQ(judged, true);
        EXPECT_EQ(window->IsOnWorld(), world);
        const Ref<Node> rows =
            Sight::Find(world ? "ViewTiny_Rank/**/world/rows" : "ViewTiny_Rank/**/friends/rows");
        ASSERT_TRUE(rows);
        for (const Ref<Node>& row : rows->Children()) {
            // Rows that are not in use stay in the tree switched off, and their scale says
            // nothing.
            if (!row->IsActive()) continue;
            SCOPED_TRACE(row->Name());
            EXPECT_FLOAT_EQ(row->LocalScale().x, 1);
            EXPECT_FLOAT_EQ(row->FindDescendant("plate")->GetComponent<Widget>()->Alpha(), 1);
        }
        EXPECT_FALSE(ViewMask::IsLock());
        // Removed so that the second round starts with a new window, not with rows already in
        // their places.
        window->GetNode().Destroy();
        pilot->Wait(0.5);
    }
}

TEST_F(Rankings, WithoutTheServerTheSuccessScreenGoesOn) {
    Start();
    // The server goes down before the landing, so no ranking can be fetched for it. The catch must
    // still run to its end, and no rank window may be left.
    pilot->Run("gofishing\nserver down\nfish 1");
    EXPECT_FALSE(SingleView<ViewTiny_Rank>::IsLifeOn());
}

TEST_F(Rankings, TheHandbooksBoardShowsTheWorldAndTheFriendsOfASpecies) {
    options.save = PreparedSave::Named("level7");
    Start();
    // Asked for directly, without the handbook: with no entries the board must not appear.
    RankCtrl::BookRank("Fish_09_01_01", true);  // nobody has landed it
    pilot->Wait(2);
    EXPECT_FALSE(Sight::Find("BookRank3D/**/board"));

    // These taps go to fixed points on the screen and cannot wait for a target, so each wait lets
    // the page come in before the next tap.
    pilot->Run(
        "tap handbook\nwait 2\ntap 176 376\nwait 2\ntap 120 320\nwait 2\ntap 120 320\nwait 2\ntap pull\nwait "
        "1");
    pilot->Run("tap ViewInner_BookRank/**/world\nwait 2");
    EXPECT_TRUE(Sight::Find("BookRank3D/**/board"));
    EXPECT_GE(Sight::Find("BookRank3D/**/world/rows")->ChildCount(), 1);
    // The tap at 320 1100 closes the board, which has to happen before the other button is used.
    pilot->Run("tap 320 1100\nwait 1\ntap ViewInner_BookRank/**/friends\nwait 2");
    EXPECT_TRUE(Sight::Find("BookRank3D/**/friends"));
    pilot->Run("tap 320 1100\nwait 1");
    EXPECT_FALSE(Sight::Find("BookRank3D/**/board"));
    EXPECT_FALSE(ViewMask::IsLock());
}

// The board holds one input lock while it shows: the back key closes it as a tap does, and showing it again
// while it shows (a reply asked for again after the busy circle's time) takes no second one.
TEST_F(Rankings, TheHandbooksBoardLetsGoOfItsLockAtTheBackKeyAndAfterASecondShowing) {
    options.save = PreparedSave::Named("level7");
    Start();
    pilot->Run(
        "tap handbook\nwait 2\ntap 176 376\nwait 2\ntap 120 320\nwait 2\ntap 120 320\nwait 2\ntap pull\nwait "
        "1\ntap ViewInner_BookRank/**/world\nwait 2");
    ASSERT_TRUE(Sight::Find("BookRank3D/**/board"));
    // The back key must take only the board; the handbook page below it has to stay, as the last
    // check of this part asks.
    pilot->Run("back\nwait 1");
    EXPECT_FALSE(Sight::Find("BookRank3D/**/board"));
    EXPECT_FALSE(ViewMask::IsLock());
    EXPECT_TRUE(Sight::Find("ViewInner_BookRank/**/world")) << "the back key closed the board alone";

    pilot->Run("tap ViewInner_BookRank/**/world\nwait 2");
    const Ref<View3D_BookRank> board = Sight::Find("BookRank3D")->GetComponentInChildren<View3D_BookRank>();
    ASSERT_TRUE(board && board->IsShown());
    // Called while the board is already up. If this took a second lock, the single tap below would
    // close the board and leave the input locked.
    board->Show(true);
    pilot->Run("wait 1\ntap 320 1100\nwait 1");
    EXPECT_FALSE(Sight::Find("BookRank3D/**/board"));
    EXPECT_FALSE(ViewMask::IsLock());
}

// An unreadable reply of the handbook's ranking only ends the busy circle; a failed request also says so. The
// reply's text is traced either way.
TEST_F(Rankings, AnUnreadableBookReplyOnlyEndsTheBusyCircle) {
    Start();
    const std::string failed = LocalizationFish::Get("排行榜获取失败...");
    int traced = 0;
    // The listener refers to the local counter, so it has to be removed before the test ends. Only
    // EXPECT checks stand in between, so none of them can leave the test early and skip the
    // removal.
    const int listener = Log::AddListener([&](Log::Level, const std::string& line) {
        if (line.starts_with("Rank Res:")) ++traced;
    });
    RankCtrl::BookRank("Fish_09_01_01", true);
    EXPECT_TRUE(ViewMask::IsLock());
    // The reply is handed in as an event with a null pointer, which stands for an answer that
    // could not be read; the lock taken by BookRank must end all the same.
    EventManager::Notify("rank_book",
                         {std::string("Fish_09_01_01"), std::shared_ptr<Go::Rank::ResBookRank>()});
    pilot->Step();
    EXPECT_FALSE(ViewMask::IsLock());
    EXPECT_EQ(Sight::Tree().find(failed), std::string::npos);
    pilot->Wait(1);
    EXPECT_EQ(traced, 1);

    // From here the request itself fails, and the player must be told, unlike above. The lock has
    // to end in this case too.
    pilot->Run("server down\nwait 4");
    RankCtrl::BookRank("Fish_09_01_02", true);
    pilot->Wait(0.5);
    EXPECT_NE(Sight::Tree().find(failed), std::string::npos);
    EXPECT_FALSE(ViewMask::IsLock());
    Log::RemoveListener(listener);
}

}  // namespace
}  // namespace nv
