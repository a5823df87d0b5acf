/*
 * Drives popups, the grey backdrop, the input lock, window animations and buttons through
 * simulated frames and touches. SetUp creates the shared interface before each fixture test;
 * NewPopup then builds a window under it without showing it, and Open shows it as well. Opening
 * and closing take time, so tests run frames or seconds before they look at the result. The
 * screen-shape test at the end needs none of this and stands outside the fixture.
 */
#include <gmock/gmock.h>

#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widget.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewGrayBg.h"
#include "game/shell/framework/ViewMask.h"
#include "support/Frames.h"

namespace nv {
namespace {

// Adds nothing of its own, so the tests see the base window's behaviour. The template in NewPopup
// creates it by its tag.
class PlainPopup : public IView_Tiny {};
NV_COMPONENT(PlainPopup);

class WindowFramework : public testing::Test {
protected:
    void SetUp() override { Instantiate("UI/Common/Interface"); }

    static Ref<IView_Tiny> NewPopup() {
        const Ref<Node> node = Template::Parse(R"(<PlainPopup><Panel name="Panel">
            <HitArea name="bgCollider" stretch="Screen"/>
            <Solid name="ok" size="200 200"><OnclickEnhance/></Solid></Panel></PlainPopup>)")
                                   .Instantiate();
        node->GetComponent<IView_Tiny>()->SetParent();
        return node->GetComponent<IView_Tiny>();
    }

    static Ref<IView_Tiny> Open() {
        const Ref<IView_Tiny> popup = NewPopup();
        popup->In();
        return popup;
    }

    // Press and release are queued together, and the frames that follow let the interface handle
    // them.
    static void Touch(Vec2 from, Vec2 to) {
        Input::PushPress(from);
        Input::PushRelease(to);
        RunFrames(3);
    }

    static Node& Grey() { return ViewGrayBg::Instance->GetNode(); }
};

TEST_F(WindowFramework, PopupsStackUpToSixtyAndCloseTopFirstUntilTheGreyClears) {
    std::vector<Ref<IView_Tiny>> popups;
    std::vector<int> depths;
    // Each popup opens ten above the one before, until the fifth and sixth meet at the ceiling of
    // sixty.
    for (int i = 0; i < 6; ++i) depths.push_back(popups.emplace_back(Open())->GetPanel()->Depth());
    EXPECT_THAT(depths, testing::ElementsAre(25, 35, 45, 55, 60, 60));
    EXPECT_EQ(TinyPanelMgr::m_CurrPanelDepth, 70);  // what was given, before the panel was held at sixty

    // This window dies without being closed, so its entry must not use up an Escape. Four calls
    // with no frame between them then close numbers 5, 4, 3 and 1, and leave 0.
    popups[2]->GetNode().DestroyNow();
    for (int i = 0; i < 4; ++i) TinyPanelMgr::Escape();
    RunSeconds(0.5f);
    EXPECT_THAT(TinyPanelMgr::Popups(), testing::ElementsAre(popups[0]));
    EXPECT_EQ(Grey().GetComponent<Panel>()->Depth(), 3);
    EXPECT_EQ(Grey().GetComponentInChildren<Widget>()->Alpha(), 0.65f);

    TinyPanelMgr::Escape();
    RunFrames(2);
    EXPECT_FALSE(Grey().IsActive());
    TinyPanelMgr::PopAll();
    EXPECT_EQ(TinyPanelMgr::m_CurrPanelDepth, 0);
}

TEST_F(WindowFramework, APopupOpenedAgainFromBelowIsListedOnce) {
    const Ref<IView_Tiny> first = Open();
    const Ref<IView_Tiny> second = Open();
    // Opening it again moves it above the second popup. Were it listed twice, the single Out below
    // would leave an entry behind.
    first->In();
    EXPECT_GT(first->GetPanel()->Depth(), second->GetPanel()->Depth());
    first->Out();
    EXPECT_THAT(TinyPanelMgr::Popups(), testing::ElementsAre(second));
}

TEST_F(WindowFramework, TheInputLockCountsFloorsAtZeroAndTimesInRealTime) {
    // Game time stands still for the whole test, so a timed lock that followed it would not end.
    Time::SetScale(0);
    // Releasing with nothing locked must not count as minus one, or the two locks below would
    // cancel out too early. They take two releases, and the LockSecond between them does not ask
    // for a third.
    ViewMask::Lock(false);
    ViewMask::Lock(true);
    ViewMask::Lock(true);
    ViewMask::LockSecond(5);
    ViewMask::Lock(false);
    EXPECT_EQ(HitTest(Screen::Size() / 2.f)->Name(), "lock");
    ViewMask::Lock(false);
    EXPECT_FALSE(ViewMask::IsLock());

    // The second call replaces the five seconds with 0.2. Lock(false) does not cut that short:
    // input is still locked after 0.1 s and free after 0.25 s.
    ViewMask::LockSecond(5);
    ViewMask::LockSecond(0.2f);
    ViewMask::Lock(false);
    RunSeconds(0.1f);
    EXPECT_TRUE(ViewMask::IsLock());
    RunSeconds(0.15f);
    EXPECT_FALSE(HitTest(Screen::Size() / 2.f));
}

TEST_F(WindowFramework, TheUsualAnimationsCallBackOnTimeAndSurviveTheWindowsDeath) {
    const Ref<IView_Tiny> popup = NewPopup();
    int calls = 0;
    // The callback comes on the second frame, before the opening animation is over; Running turns
    // true later.
    ViewEffectCtrl::Show_TinyA1(popup, [&] { ++calls; });
    RunFrames(1);
    EXPECT_EQ(std::pair(TinyPanelMgr::QueueSize(), calls), std::pair(1, 0));
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(popup->Running());
    RunSeconds(0.25f);
    EXPECT_TRUE(popup->Running());

    popup->bDestroyOnClose = true;
    ViewEffectCtrl::Close_TinyA1(popup, [&] { ++calls; });
    RunSeconds(0.15f);
    EXPECT_EQ(calls, 1);
    // Closing again while the first close is still under way must not add another callback: the
    // count ends at 2, not 3.
    ViewEffectCtrl::Close_TinyA1(popup, [&] { ++calls; });
    RunSeconds(0.5f);
    EXPECT_EQ(calls, 2);
    // bDestroyOnClose destroyed the node, so the reference now tests false.
    EXPECT_FALSE(popup);
}

TEST_F(WindowFramework, AButtonClicksOnlyWhenEnabledAndReleasedOverIt) {
    const Ref<OnclickEnhance> button = Open()->GetNode().GetComponentInChildren<OnclickEnhance>();
    int clicks = 0;
    button->onClick.Set([&] { ++clicks; });
    RunSeconds(0.3f);
    const Vec2 middle = Screen::Size() / 2.f;
    // The button reaches 100 units from its middle, so a release 300 away misses it and one 80
    // away still clicks.
    Touch(middle, middle + Vec2(300, 0));
    EXPECT_EQ(clicks, 0);
    Touch(middle, middle + Vec2(80, 0));
    EXPECT_EQ(clicks, 1);
    button->SetIsEnabled(false);
    Touch(middle, middle);
    EXPECT_EQ(clicks, 1);
}

TEST(FitMode, ClassifiesScreensByTheirShape) {
    using enum FitOption;
    // Height over width does not sort these in one line: 2.22 is Universal, 2.17 is HighX, and
    // 1.78 and 1.67 are Universal again. Below that, 1.43 is High and 1.33 is Higher.
    const std::tuple<int, int, FitOption> cases[] = {
        {1080, 2400, Aspect_Universal}, {1125, 2436, Aspect_HighX}, {1080, 1920, Aspect_Universal},
        {600, 1000, Aspect_Universal},  {700, 1000, Aspect_High},   {768, 1024, Aspect_Higher}};
    for (const auto& [width, height, option] : cases) {
        Screen::SetSize(width, height);
        FitMode::DecideFitMode();
        EXPECT_EQ(FitMode::eFitOption, option) << width << "x" << height;
    }
}

}  // namespace
}  // namespace nv
