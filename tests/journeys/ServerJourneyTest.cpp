/*
 * Runs the game against a server that answers and against ones that do not. The first journey
 * makes two runs over one data folder and reads the server's SQLite file directly, so what the
 * game believes is compared with what was stored. The second takes each kind of trouble by name,
 * demands that a save still reaches the local disk, and, where the server can recover, turns it to
 * answering and waits for the registration before it looks for the upload.
 */
#include <gmock/gmock.h>

#include "../game/net/OnlineGame.h"
#include "game/activities/AutumnActivityData.h"
#include "game/activities/HttpActivity.h"
#include "game/net/CloudFile.h"
#include "game/net/DoFile.h"
#include "game/net/GoUtil.h"
#include "game/player/LocalFile.h"
#include "standin/server/Database.h"

namespace nv {
namespace {

TEST(ServerJourney, TheFirstStartRegistersAndALaterCatchReachesTheSameAccount) {
    const TemporaryFolder data;
    // The run is killed, not quit, so the registration has to be complete within its two seconds.
    const PilotRun first = PilotRun::Of({"--data-dir", data.Path()}, "wait 2\nkill\n");
    standin::Database database(data.Path() / "server.sqlite");
    const auto players = database.Run("SELECT uid FROM players");
    // An assertion, because players[0] is read further down and an empty result would be indexed
    // out of range.
    ASSERT_EQ(players.size(), 1u) << first.output;

    PilotOptions options{.save = PreparedSave::Named("returning")};
    options.game.dataDirectory = data.Path();
    Pilot pilot(options);
    pilot.AwaitThat("the home scene", UISceneManager::IsInMain);
    HttpActivity::TryActivity();
    pilot.Wait(1);
    EXPECT_TRUE(AutumnActivityData::AO("AutumnDrop"));
    EXPECT_EQ(GoUtil::UID(), players[0]["uid"]);
    EXPECT_TRUE(UserInfo::Instance().IsRecevieBoard);
    EXPECT_EQ(UserInfo::Instance().m_strGiftShowIndex, "");

    UserInfo::UserData().SetGold(4321);
    UserInfo::SaveNow("FightingEnd");
    pilot.Wait(1);
    CloudFile::GetCFileInfo();
    pilot.Wait(1);
    EXPECT_EQ(CloudFile::CFileInfo()->Gold, 4321);
    EXPECT_EQ(CloudFile::CFileInfo()->Ver, LocalFile::Ver());
    EXPECT_EQ(CloudFile::CFileInfo()->Dic.Count(), 5);
    // A second registration under the same data folder would leave two rows here.
    EXPECT_EQ(database.Run("SELECT uid FROM players").size(), 1u);
}

class BadServerJourney : public OnlineGame, public testing::WithParamInterface<std::string> {};

TEST_P(BadServerJourney, ThePlayerGetsHomeAndLosesNothing) {
    // A parameter that names no Manner falls back to Refusing.
    Misbehave(EnumFromName<Manner>(GetParam()).value_or(Manner::Refusing));
    Start(GetParam() == "Off" ? "off" : GetParam() == "Absent" ? "http://127.0.0.1:1" : "");
    EXPECT_FALSE(GoUtil::REGOK());

    UserInfo::UserData().SetGold(432198);
    UserInfo::SaveNow("FightingEnd");
    EXPECT_THAT(LocalFile::GetSaveData("d_main.wtf").value(), testing::HasSubstr("432198"));

    // The raised version is all it takes for the save to go up once the player has an id.
    if (GetParam() == "Off" || GetParam() == "Absent") return;
    Misbehave(Manner::Answering);
    Await("the registration", GoUtil::REGOK, 25);
    // The upload follows the registration, so the two are awaited in that order.
    Await("the upload", [] { return DoFile::TransState() == FileTransfState::CanUp; });
    EXPECT_EQ(server.Heard("/cloud/upload").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Is, BadServerJourney,
                         testing::Values("Off", "Absent", "Refusing", "Silent", "CutOff", "Garbage"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace nv
