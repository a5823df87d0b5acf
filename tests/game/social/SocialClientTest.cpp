// The friend service's client against a scripted server: every outcome ends a caller's wait, and only a good
// reply about the player reaches the friend data.

#include <gtest/gtest.h>

#include "../net/OnlineGame.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/social/FriendCtrl.h"
#include "game/social/SocialCtrl.h"
#include "game/social/windows/ViewTiny_Friend.h"

namespace nv {
namespace {

// The reply that counts as good: the player's own UID and a JudgeState of 1. Its EDay of 300 and
// its single friend are the baseline that later checks compare against.
constexpr const char* kGood =
    R"({"UID":42,"MyFriends":{"Friends":[{"PlayerInfo":{"UID":7,"Name":"Seven","Avatar":"003","Level":4},
        "GetEnergy":2,"SendEnergy":0,"State":5}]},"EDay":300,"JudgeState":1})";

class SocialClient : public OnlineGame {
protected:
    // The login goes out during start-up, so a test must script the /social reply before calling
    // this. The two extra seconds give the answer time to arrive.
    void StartWithFriends() {
        PilotOptions options;
        options.game.server = server.Address();
        options.game.devSwitches = {"Daddy"};
        options.save = PreparedSave::Named("returning");
        options.game.dataDirectory = data.Path();
        pilot.emplace(options);
        Await("the home scene", UISceneManager::IsInMain, Pilot::kPatience);
        Wait(2);
    }

    // What the judge heard, if anything.
    std::optional<int> Ask(const std::string& reply) {
        server.Say("/social", reply);
        // Shared with the callback, which may still run after Ask has returned and must then have
        // something to write to. An empty result means that nothing was heard within the second.
        auto heard = std::make_shared<std::optional<int>>();
        SocialCtrl::GoGoGo("apply", Go::Social::Targets{{"7", 1}}, [heard](int result) { *heard = result; });
        Wait(1);
        return *heard;
    }
};

TEST_F(SocialClient, EveryReplyIsJudgedAndOnlyAGoodOneAboutThePlayerIsTaken) {
    server.Say("/social", kGood);
    StartWithFriends();
    ASSERT_EQ(FriendCtrl::EDay, 300);  // the login at start
    EXPECT_TRUE(SocialCtrl::SocialOK);

    // Each reply that carries an EDay says 301, so taking any of them would show against the 300
    // from the login. A refusal passes its own state on, while a reply about another player
    // becomes 98 and an unreadable or null one 99.
    const struct {
        const char* reply;
        int judged;
    } kCases[] = {
        {R"({"UID":42,"MyFriends":null,"EDay":301,"JudgeState":5})", 5},
        {R"({"UID":42,"EDay":301,"JudgeState":42})", 42},
        {R"({"UID":43,"MyFriends":null,"EDay":301,"JudgeState":1})", 98},  // about another player
        {"not json", 99},
        {"null", 99},
    };
    for (const auto& each : kCases) {
        EXPECT_EQ(Ask(each.reply), each.judged) << each.reply;
        EXPECT_EQ(FriendCtrl::EDay, 300) << each.reply;
        EXPECT_EQ(FriendCtrl::Instance()->m_listFriendData.size(), 1u) << each.reply;
    }
    // A good reply is taken even without MyFriends, and then it clears the friend held so far.
    EXPECT_EQ(Ask(R"({"UID":42,"EDay":302,"JudgeState":1})"), 1);  // without a list: the lists empty
    EXPECT_EQ(FriendCtrl::EDay, 302);
    EXPECT_TRUE(FriendCtrl::Instance()->m_listFriendData.empty());

    // With the connection refused there is no reply to judge, yet the caller must still hear a
    // result.
    Misbehave(Manner::Refusing);
    EXPECT_EQ(Ask(kGood), SocialCtrl::kNoReply);
}

TEST_F(SocialClient, TheFriendWindowsWaitEndsWithAnyAnswerAndOpensOnlyOnAGoodOne) {
    server.Say("/social", kGood);
    StartWithFriends();
    // One refusal by state, one about another player and one that is broken JSON: each must
    // release the input lock and leave the window shut.
    for (const char* refusal : {R"({"UID":42,"JudgeState":8})", R"({"UID":43,"JudgeState":1})", "{"}) {
        server.Say("/social", refusal);
        FriendCtrl::Instance()->TryShowFriend();
        Wait(1);
        EXPECT_FALSE(ViewMask::IsLock()) << refusal;
        EXPECT_FALSE(SingleView<ViewTiny_Friend>::IsLifeOn()) << refusal;
    }
    // No answer comes at all, so the client's own time limit has to end the wait; the test looks
    // one second after it.
    Misbehave(Manner::Silent);
    FriendCtrl::Instance()->TryShowFriend();
    Wait(FriendCtrl::kLoginPatience + 1);
    EXPECT_FALSE(ViewMask::IsLock());
    EXPECT_FALSE(SingleView<ViewTiny_Friend>::IsLifeOn());

    // A good answer now opens the window, which shows that none of the failed attempts left the
    // client stuck waiting.
    Misbehave(Manner::Answering);
    server.Say("/social", kGood);
    FriendCtrl::Instance()->TryShowFriend();
    Wait(1);
    EXPECT_TRUE(SingleView<ViewTiny_Friend>::IsLifeOn(true));
    EXPECT_FALSE(ViewMask::IsLock());
}

}  // namespace
}  // namespace nv
