// The payment windows that nothing in the game opens: the waiting dialog and its badge, the result, and the
// two choices of how to pay.

#include <gtest/gtest.h>

#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/PayData.h"
#include "game/payment/ui/ViewTiny_ChoicePay.h"
#include "game/payment/ui/ViewTiny_DialogWait.h"
#include "game/payment/ui/ViewTiny_PaymentMeiZu.h"
#include "game/payment/ui/View_FloatWaiting.h"
#include "game/payment/ui/View_PayUICtrl.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/UI_ViewPool.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

// Each test gets a fixture of its own, and so a game of its own, started from the save "returning"
// and brought to the home scene. The pilot is a member with an initialiser, so it already runs
// when the constructor's body sends it the first script.
class PaymentWindows : public testing::Test {
protected:
    PaymentWindows() { pilot.Run("home\nwait 1"); }
    Pilot pilot{{.save = PreparedSave::Named("returning")}};
};

TEST_F(PaymentWindows, TheWaitingDialogFliesIntoTheBadgeAndComesBackWhileTheStateWaits) {
    const Ref<View_PayUICtrl> ctrl = PreStart::m_goEvt()->AddComponent<View_PayUICtrl>();
    pilot.Wait(0.1f);
    EXPECT_FALSE(ctrl->IsEnabled()) << "Nil switches it off";
    // A state set while the component is off must have no effect on the screen. The same state
    // brings up the dialog once the component is switched on, without being set again.
    ctrl->DoState(PayOnUI_State::DialogWait);
    pilot.Wait(0.5f);
    EXPECT_FALSE(Sight::Find("ViewTiny_DialogWait")) << "not until it is switched on";
    ctrl->IsEnable(true);
    pilot.Run("await ViewTiny_DialogWait/**/yes\nwait 1");
    EXPECT_EQ(Sight::TextOf("ViewTiny_DialogWait/**/title/text"), "Waiting for the payment");
    ctrl->DoState(PayOnUI_State::ResultReady);  // or the dialog would come straight back
    pilot.Run("tap ViewTiny_DialogWait/**/yes\nwait 1");
    EXPECT_FALSE(Sight::Find("ViewTiny_DialogWait"));
    EXPECT_TRUE(ctrl->ShowFloatWaiting());
    ASSERT_TRUE(Sight::Find("View_FloatWaiting/**/desc"));
    std::set<std::string> texts;
    // The text changes as the badge runs, and the phase at the first look is not known. Eight
    // looks 0.2 s apart cover 1.6 s, and the set gathers what they saw: both the text without dots
    // and the one with five must be among them.
    for (int step = 0; step < 8; ++step) {
        pilot.Wait(0.2f);
        texts.insert(Sight::TextOf("View_FloatWaiting/**/desc"));
    }
    EXPECT_TRUE(texts.contains("Goods on their way") && texts.contains("Goods on their way....."));
    ctrl->SetShowFloatWaiting(false);
    pilot.Wait(0.5f);
    EXPECT_TRUE(Sight::Find("View_FloatWaiting/**/desc")) << "the badge stays";

    // This time the state stays at DialogWait when the dialog is closed, so the dialog has to turn
    // up again by itself.
    ctrl->DoState(PayOnUI_State::DialogWait);
    pilot.Run("await ViewTiny_DialogWait/**/yes\ntap ViewTiny_DialogWait/**/close\nwait 0.2");
    pilot.Run("wait 1\nawait ViewTiny_DialogWait/**/yes");
}

TEST_F(PaymentWindows, TheChoiceOfHowToPayAnswersAndClosesEveryWay) {
    // Each pair holds the pilot's command and the number the callback must hear: 1 and 2 for the
    // two ways to pay, 0 for leaving by the close button or the back key. Only the first entry
    // spells out std::pair, and the braces after it take their type from there.
    for (const auto& [press, answer] : {std::pair{"tap ViewTiny_ChoicePay/**/Alipay", 1},
                                        {"tap ViewTiny_ChoicePay/**/WeChat", 2},
                                        {"tap ViewTiny_ChoicePay/**/close", 0},
                                        {"back", 0}}) {
        SCOPED_TRACE(press);
        // No way of closing answers -1, so a callback that is not called fails the test even where
        // 0 is expected.
        int heard = -1;
        SingleView<ViewTiny_ChoicePay>::Instance()->ShowIt([&heard](int choice) { heard = choice; });
        pilot.Run(std::string("await ViewTiny_ChoicePay/**/Alipay\nwait 0.5\n") + press + "\nwait 1");
        EXPECT_EQ(heard, answer);
        EXPECT_FALSE(Sight::Find("ViewTiny_ChoicePay/**/Alipay"));
    }
    SingleView<ViewTiny_ChoicePay>::Instance()->ShowIt({});
    pilot.Run("await ViewTiny_ChoicePay/**/Alipay\nwait 0.5\ntap ViewTiny_ChoicePay/**/Alipay\nwait 1");
    EXPECT_FALSE(Sight::Find("ViewTiny_ChoicePay/**/Alipay")) << "also without a callback";
}

TEST_F(PaymentWindows, TheMeizuOfferBuysOnlineAndRefusesAnOfferWithoutAPayPoint) {
    const Ref<ViewTiny_PaymentMeiZu> offer = SingleView<ViewTiny_PaymentMeiZu>::Instance();
    PayData online = *GameData::GetPayDataOnline().At(0);
    // A copy, so the game's table keeps its entry. It differs from the good offer only in the
    // index -1, which stands for an offer without a pay point.
    PayData broken = online;
    broken.m_iIdx = -1;
    // The second argument is the offer behind the Online button. Here that is the broken one, so
    // the tap must end in the error popup and not in the pay sheet.
    offer->SetPayData(online, broken);
    offer->Show();
    pilot.Run(
        "await ViewTiny_PaymentMeiZu/**/Online/buy\nwait 0.5\ntap ViewTiny_PaymentMeiZu/**/Online/buy\nwait "
        "1");
    EXPECT_EQ(Sight::TextOf("ViewTiny_Common/**/content"), LocalizationFish::Get("_PayError_Request"));
    EXPECT_FALSE(Sight::Find("PaySheet"));
    pilot.Run("tap ViewTiny_Common/**/ok\nwait 1");

    // The offers change places while the window is still open, and the next tap on the same button
    // must already use the good one.
    offer->SetPayData(broken, online);
    pilot.Run("tap ViewTiny_PaymentMeiZu/**/Online/buy\nwait 1");
    EXPECT_EQ(Sight::TextOf("PaySheet/**/product"), LocalizationFish::Get(online.m_strId));
    pilot.Run("pay decline\nwait 1");
    EXPECT_TRUE(Sight::Find("ViewTiny_PaymentMeiZu/**/Online/buy")) << "it stays open";
    pilot.Run("tap ViewTiny_PaymentMeiZu/**/Sms/buy\nwait 1");
    EXPECT_FALSE(Sight::Find("PaySheet")) << "the SMS billing takes nothing here";
}

TEST_F(PaymentWindows, TheResultOpensAndClosesByItsButtonOrTheBackKey) {
    // Either way of closing gets a window opened anew, and the command doubles as the failure
    // message to tell which of the two left it standing.
    for (const char* close : {"tap ViewTiny_PayResult/**/ok", "back"}) {
        UI_ViewPool::GiveTinyUI("ViewTiny_PayResult")->In();
        pilot.Run(std::string("await ViewTiny_PayResult/**/ok\nwait 0.5\n") + close + "\nwait 1");
        EXPECT_FALSE(Sight::Find("ViewTiny_PayResult/**/ok")) << close;
    }
}

}  // namespace
}  // namespace nv
