/*
 * Checks that statistics lists left on disk by an earlier run are sent, that overlong and damaged
 * ones are dropped, and that an unanswered list is kept on disk. Leave plants the lists once the
 * Pilot exists but before the home scene is awaited, and Received reads from the server's database
 * what arrived, in order of arrival.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataCollect.h"
#include "game/player/UserInfo.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Pilot.h"
#include "standin/server/Server.h"

namespace nv {
namespace {

using namespace Statistics;

template <class Entry>
void Leave(const char* file, size_t entries) {
    ListOf<Entry> list;
    list.List.resize(entries);
    // A failed ASSERT ends only this function; the calling test goes on.
    ASSERT_TRUE(Files::WriteAtomic(UserInfo::RootPath() + file, ToJsonText(list)));
}

// The lengths of the lists that the server has been sent under this code.
std::vector<size_t> Received(const Pilot& pilot, const std::string& code) {
    standin::Database database(pilot.DataDirectory() / standin::Server::kDatabaseName);
    std::vector<size_t> lengths;
    for (const JsonValue& row :
         database.Run("SELECT payload FROM reports WHERE code = ? ORDER BY id", code)) {
        lengths.push_back(ParseJson(row["payload"].get<std::string>()).at("List").size());
    }
    return lengths;
}

TEST(DataCollect, ListsOutliveARunAndGoWholeUntilTheServerHasTakenThem) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    Leave<FightingResult>("l_fr.json", 101);
    Leave<MoneyChange>("l_money.json", 100);
    ASSERT_TRUE(Files::WriteAtomic(UserInfo::RootPath() + "l_pay.json", "{\"List\":["));
    pilot.AwaitThat("the home scene", &UISceneManager::IsInMain);
    pilot.AwaitThat("the registration", &GoUtil::REGOK);
    ASSERT_TRUE(Scene::FindComponent<DataCollect>());

    GoUtil::FightingResult({});
    GoUtil::Money(5, 0, "first");
    // The 100 entries left on disk and "first" go together as 101. "second" comes while that list
    // is unanswered, so it goes alone as 1. For the fights 101 were left, one too many to keep, so
    // only the new one arrives.
    GoUtil::Money(0, -1, "second");
    pilot.Wait(1);
    EXPECT_EQ(Received(pilot, "fr"), (std::vector<size_t>{1})) << "the overlong list was dropped";
    EXPECT_EQ(Received(pilot, "money"), (std::vector<size_t>{101, 1}));
    EXPECT_FALSE(Files::Exists(UserInfo::RootPath() + "l_pay.json"));

    GoUtil::Pay(5.5f, "jewels");  // and no time for the answer
    // Quitting before the server answers must leave the payment in its file, where its price of
    // 5.5 stands as 6.
    pilot.Quit();
    const auto kept = FromJsonText<PayLogList>(Files::Read(UserInfo::RootPath() + "l_pay.json").value());
    ASSERT_EQ(kept->List.size(), 1u);
    EXPECT_EQ(kept->List[0].RMB, 6);
}

}  // namespace
}  // namespace nv
