// The iOS path's remote switches and rating prompt, against a scripted server.

#include <gmock/gmock.h>

#include "OnlineGame.h"
#include "game/net/AppleReqPfu.h"
#include "game/net/URL.h"
#include "game/platform/AppleEvaluate.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

// Attaches the switch component to the running game's PreStart node after choosing the iOS mode
// and project, so requests take the iOS path.
class IosSwitches : public OnlineGame {
protected:
    IosSwitches() {
        Start();
        BetaMode::SDKMode = eSDKMode::C_IOS;
        URL::ProjType = ProjType::Zelm_iOS;
        switches = PreStart::Instance()->GetNode().AddComponent<AppleReqPfu>();
    }
    // ProjType is static and outlives the fixture, so it is put back for the tests that follow.
    ~IosSwitches() override { URL::ProjType = ProjType::Zelm_Android; }

    // The reply must be scripted before the request goes out, and the wait gives the answer time
    // to arrive.
    void Answer(ReqPfuType kind, const std::string& reply, Action act = {}) {
        server.Say("/ios/switch", reply);
        switches->ReqShow(kind, std::move(act));
        Wait(1);
    }

    Ref<AppleReqPfu> switches;
};

TEST_F(IosSwitches, EachKindAppliesItsAnswerAndAnythingButANumberAppliesNothing) {
    // The CDK answer works in reverse: 1 clears the flag and 0 sets it.
    Answer(ReqPfuType::CDK, "1");
    EXPECT_FALSE(UserInfo::SetData().m_bShowCdkAndPingLun);
    Answer(ReqPfuType::CDK, "0");
    EXPECT_TRUE(UserInfo::SetData().m_bShowCdkAndPingLun);
    EXPECT_THAT(server.Heard("/ios/switch").back(), testing::HasSubstr("\"Apk\""));

    Answer(ReqPfuType::Challenge, "0");
    EXPECT_TRUE(AppleReqPfu::isShowChallengeBtn);
    // Zero shows the button and 2 hides it; text that is not a number leaves the last state
    // standing.
    Answer(ReqPfuType::Challenge, "2");
    EXPECT_FALSE(AppleReqPfu::isShowChallengeBtn);
    Answer(ReqPfuType::Challenge, "yes");
    EXPECT_FALSE(AppleReqPfu::isShowChallengeBtn);

    int called = 0;
    // The callback runs once for a numeric answer, while a refused request does not run it, so the
    // count stays at 1.
    Answer(ReqPfuType::EnergyAd, "7", [&] { ++called; });
    EXPECT_EQ(called, 1);
    Misbehave(Manner::Refusing);
    Answer(ReqPfuType::EnergyAd, "0", [&] { ++called; });
    EXPECT_EQ(called, 1);
}

TEST_F(IosSwitches, ARatingPutOffComesBackTheNextDayAndAnAnswerEndsIt) {
    SaveData_UserInfo& player = UserInfo::UserData();
    // An answer of 1 postpones the rating and stamps the date, which blocks another request on the
    // same day.
    AppleEvaluate::EvaluateCallBack(R"({"evaluate": 1})");
    EXPECT_EQ(player.m_iEvaluateState, AppleEvaluate::kNotYet);
    EXPECT_FALSE(player.m_strLastGuideEvaluateDate.empty());
    server.Say("/ios/switch", "0");
    AppleEvaluate::ReqShow();  // the same day: nothing is asked
    Wait(1);
    EXPECT_TRUE(server.Heard("/ios/switch").empty());
    // Any stored date other than today's would do; this one lets the request go out.
    player.m_strLastGuideEvaluateDate = "2027/02/27";
    AppleEvaluate::ReqShow();
    Wait(1);
    EXPECT_EQ(server.Heard("/ios/switch").size(), 1);

    AppleEvaluate::EvaluateCallBack("{}");  // no "evaluate": rated
    EXPECT_EQ(player.m_iEvaluateState, AppleEvaluate::kRated);
    AppleEvaluate::EvaluateCallBack(R"({"evaluate": 5})");
    EXPECT_EQ(player.m_iEvaluateState, AppleEvaluate::kDeclined);
}

}  // namespace
}  // namespace nv
