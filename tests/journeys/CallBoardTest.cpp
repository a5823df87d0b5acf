// The call board's walk in the live configuration, and the feedback form against the stand-in server.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/TextInput.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/framework/ViewQueue.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/social/CallBoardItemData.h"
#include "game/social/windows/ViewTiny_Comment.h"
#include "game/social/windows/ViewTiny_CommentItem.h"
#include "game/social/windows/View_About.h"
#include "game/social/windows/Viewtiny_CallBoard.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/server/Database.h"
#include "standin/server/Server.h"
#include "standin/server/ServerConfig.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

constexpr const char* kBoard = "Viewtiny_CallBoard/**/";

class CallBoardWalk : public testing::Test {
protected:
    CallBoardWalk() {
        options.game.dataDirectory = data.Path();
        options.game.serverConfig = standin::ServerConfig::ShippedFile();
    }

    std::string Title() { return Sight::TextOf(std::string(kBoard) + "TitleLb_AllText"); }

    TemporaryFolder data;
    PilotOptions options{.save = PreparedSave::Named("returning")};
};

TEST_F(CallBoardWalk, ThePagesComeInOrderOnceARunAndLeaveTheQueueFree) {
    Pilot pilot(options);
    pilot.Await(std::string(kBoard) + "BtnCloset_Only");
    EXPECT_EQ(Title(), LocalizationFish::Get("_Board_Welcome_Title"));

    // A second press before the next page has opened, by button or back key, is ignored.
    pilot.Tap(std::string(kBoard) + "BtnCloset_Only");
    pilot.Back();
    pilot.Await(std::string(kBoard) + "BtnReturn");
    EXPECT_EQ(CallBorad_QueueAndData::CurrentBoardQueueIndex, 1);
    EXPECT_EQ(Title(), LocalizationFish::Get("_Board_Shop_Title"));

    // The shop's button hands the walk to the jewel shop, which gives it back when it closes.
    pilot.Tap(std::string(kBoard) + "BtnReturn");
    pilot.Await("ViewTiny_BuyJewel/**/close");
    EXPECT_TRUE(ViewQueue::BiliBili());  // the queue still waits for the board
    pilot.Tap("ViewTiny_BuyJewel/**/close");
    pilot.Await(std::string(kBoard) + "SpecialBtn");
    EXPECT_EQ(Sight::TextOf(std::string(kBoard) + "SpecialBtn"),
              LocalizationFish::Get("_Board_Fishing_Button"));
    EXPECT_TRUE(ViewQueue::BiliBili());  // the queue still waits for the board

    // The last page ends the walk: a first visit home then offers the special gift, and the queue is free.
    pilot.Tap(std::string(kBoard) + "BtnCloset_Only");
    pilot.Wait(1.5f);
    EXPECT_FALSE(SingleView<Viewtiny_CallBoard>::IsLifeOn());
    pilot.Run("dismiss");  // the packs that the rotation offers once the board has closed
    EXPECT_FALSE(ViewMask::IsLock());
    EXPECT_FALSE(UserInfo::Instance().firstInGame);
    for (int left = 5; left > 0 && TinyPanelMgr::QueueSize() > 0; --left) pilot.Run("back\nwait 1");
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
    EXPECT_FALSE(ViewQueue::BiliBili());
    EXPECT_FALSE(UserInfo::isfirstshowcallboard);

    // Home again from the water: no board.
    pilot.Run("gofishing\nfish 1");
    UISceneManager::Instance()->ChangeScene(SCENEType::UI_Main);
    pilot.AwaitThat("home", [] { return UISceneManager::IsInMain() && !ViewMask::IsLock(); });
    pilot.Wait(3);
    EXPECT_FALSE(Sight::Find(std::string(kBoard) + "item"));
}

TEST_F(CallBoardWalk, ThePictureButtonGoesFishingAndARestartGreetsAgain) {
    {
        Pilot pilot(options);
        pilot.Await(std::string(kBoard) + "BtnCloset_Only");
        pilot.Tap(std::string(kBoard) + "BtnCloset_Only");
        pilot.Tap(std::string(kBoard) + "BtnReturn");
        pilot.Tap("ViewTiny_BuyJewel/**/close");
        pilot.Tap(std::string(kBoard) + "SpecialBtn");
        pilot.AwaitThat("the water", UISceneManager::IsInGame);
        EXPECT_FALSE(SingleView<Viewtiny_CallBoard>::IsLifeOn());
        EXPECT_FALSE(ViewQueue::BiliBili());
    }
    const PilotRun again = PilotRun::Of({"--data-dir", data.Path().string(), "--server-config",
                                         standin::ServerConfig::ShippedFile().string()},
                                        std::string("await ") + kBoard + "BtnCloset_Only\nquit");
    EXPECT_EQ(again.exitCode, 0) << again.output;
}

TEST_F(CallBoardWalk, WithoutTheServerThereIsNoBoardAndNothingWaits) {
    options.game.server = "off";
    Pilot pilot(options);
    pilot.Run("await withHead/avatar\nwait 3");
    EXPECT_FALSE(Sight::Find(std::string(kBoard) + "item"));
    EXPECT_FALSE(ViewMask::IsLock());
    pilot.Run("gofishing\nfish 1");
}

// Played without a server by choice, the requests that go nowhere say nothing of it. The texts' load time is
// the machine's, and a busy one is slow to load them (0.6 s at a load of 100): that warning is no one's here.
TEST(CallBoardWithoutServer, AGameWithoutAServerWarnsOfNothing) {
    const PilotRun run =
        PilotRun::Of({"--server", "off", "--save", "returning"}, "wait 5\ngofishing\nfish 1\nquit");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("LoadFontFromJson: elapse=") != std::string::npos) continue;
        EXPECT_EQ(line.find("warning"), std::string::npos) << line;
    }
}

// ---- Feedback

class Feedback : public testing::Test {
protected:
    void Open(Pilot& pilot) {
        pilot.Tap("feedback");
        pilot.Await("ViewTiny_CommentItem/**/send");
    }

    void Write(Pilot& pilot, const std::string& text) {
        pilot.Tap("ViewTiny_CommentItem/**/feedback");
        const Ref<ViewTiny_CommentItem> form = SingleView<ViewTiny_CommentItem>::Existing();
        form->GetNode().FindDescendant("feedback")->GetComponent<TextInput>()->SetValue(text);
    }

    std::string Send(Pilot& pilot) {
        pilot.Tap("ViewTiny_CommentItem/**/send");
        pilot.Wait(0.3f);
        const std::string said = Sight::TextOf("UIReminder");
        pilot.Wait(2.5f);
        return said;
    }

    size_t Stored() {
        return standin::Database(data.Path() / standin::Server::kDatabaseName)
            .Run("SELECT * FROM feedback")
            .size();
    }

    bool IsOpen() { return SingleView<ViewTiny_CommentItem>::IsLifeOn(true); }

    TemporaryFolder data;
};

TEST_F(Feedback, IsCheckedSentOnceAndSentAgainAfterTheServerCameBack) {
    PilotOptions options{.save = PreparedSave::Named("returning")};
    options.game.dataDirectory = data.Path();
    Pilot pilot(options);
    pilot.Run("await withHead/avatar\nwait 2");
    Open(pilot);
    EXPECT_EQ(Send(pilot), LocalizationFish::Get("_CommentNull"));
    Write(pilot, "abc");
    EXPECT_EQ(Send(pilot), LocalizationFish::Get("_CommentMin"));
    EXPECT_EQ(Stored(), 0u);

    Write(pilot, "abcd");
    EXPECT_EQ(Send(pilot), LocalizationFish::Get("_Commentsucceed"));
    EXPECT_EQ(Stored(), 1u);
    EXPECT_FALSE(IsOpen());

    Open(pilot);
    EXPECT_EQ(Send(pilot), LocalizationFish::Get("_CommentUp"));
    EXPECT_EQ(Stored(), 1u);

    // A send that fails is not remembered: the same words go once the server is back.
    Write(pilot, "the line tangles at dusk");
    pilot.Run("server down");
    Send(pilot);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Stored(), 1u);
    pilot.Run("server up\nwait 12");  // the game's network flag comes back with its next probe
    EXPECT_EQ(Send(pilot), LocalizationFish::Get("_Commentsucceed"));
    EXPECT_EQ(Stored(), 2u);
    EXPECT_FALSE(IsOpen());

    // A second press while the first is on its way sends nothing more.
    Open(pilot);
    Write(pilot, "pressed twice");
    const Ref<ViewTiny_CommentItem> form = SingleView<ViewTiny_CommentItem>::Existing();
    form->_Refer();
    EXPECT_TRUE(form->IsSending());
    form->_Refer();
    pilot.Wait(2);
    EXPECT_EQ(Stored(), 3u);
}

TEST_F(Feedback, WaitsForTheRegistration) {
    PilotOptions options{.save = PreparedSave::Named("returning")};
    options.game.dataDirectory = data.Path();
    options.game.server = "off";
    Pilot pilot(options);
    pilot.Run("await withHead/avatar\nwait 2");
    // Without a board the rotation of gift packs offers one first.
    for (int left = 5; left > 0 && TinyPanelMgr::QueueSize() > 0; --left) pilot.Run("back\nwait 1");
    Open(pilot);
    Write(pilot, "no one hears this");
    EXPECT_EQ(Send(pilot), LocalizationFish::Get("_NotYetUID"));
    EXPECT_TRUE(IsOpen());
}

// The rate-or-complain window and the about window, which no control of this build opens.
TEST(RateAndAbout, AnyAnswerIsKeptAndTheAboutWindowGoesWhenClosed) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    pilot.Run("await withHead/avatar\nwait 2");
    for (int left = 5; left > 0 && TinyPanelMgr::QueueSize() > 0; --left) pilot.Run("back\nwait 1");
    for (const char* answer : {"roast", "good", "later", "close"}) {
        SCOPED_TRACE(answer);
        UserInfo::UserData().m_iEvaluateState = 0;
        ViewTiny_Comment::Instance()->In();
        pilot.Tap(std::string("ViewTiny_Comment/**/") + answer);
        pilot.Wait(1);
        EXPECT_EQ(UserInfo::UserData().m_iEvaluateState, 1);
        EXPECT_FALSE(SingleView<ViewTiny_Comment>::IsLifeOn(true));
        EXPECT_EQ(SingleView<ViewTiny_CommentItem>::IsLifeOn(true), answer == std::string("roast"));
        if (SingleView<ViewTiny_CommentItem>::IsLifeOn(true)) pilot.Tap("ViewTiny_CommentItem/**/close");
        pilot.Wait(0.5f);
    }

    const Ref<View_About> about = View_About::Instance();
    about->In();
    pilot.Wait(0.5f);
    EXPECT_EQ(Sight::TextOf("View_About/**/version"), BuildManager::GetVersion());
    EXPECT_EQ(View_About::GetText(*about->GetNode().FindDescendant("telephone")->GetComponent<ClickDad>()),
              UserInfo::Instance().m_strCSTelephone);
    pilot.Tap("View_About/**/ok");
    pilot.Wait(0.5f);
    EXPECT_FALSE(about);
    EXPECT_FALSE(ViewMask::IsLock());
}

}  // namespace
}  // namespace nv
