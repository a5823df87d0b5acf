/*
 * Runs the home screen: its scenery by time of day, its fish tank, the moving gifts and title, and
 * dragging sideways. Creation sets the scenery at once, and In prepares the rest each time the
 * screen is shown. OnUpdate then compares the clock with the shown hour every few seconds and
 * blends to a new one, while gift timers run beside it. Dragging moves the panel directly, and
 * letting go hands it to a spring that settles on a page. The current hour is shared state: it
 * selects both the picture and the color of the clouds.
 */
#include "game/shell/home/UI_House.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/io/Assets.h"
#include "engine/render/Animation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/activities/GameEntryType.h"
#include "game/activities/HttpActivity.h"
#include "game/aquarium/FishTank.h"
#include "game/aquarium/FishTankCtrl.h"
#include "game/aquarium/UserAquaData.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/UserInfo.h"
#include "game/presentation/SceneEnvCtrlV2.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/IView_UI.h"
#include "game/shell/framework/ViewQueue.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/View_GameStartLoading.h"

namespace nv {
namespace {

using DayState = UI_House::DayState;

constexpr float kCheckSeconds = 3;
constexpr float kChangeSeconds = 6;

constexpr Vec2 kPictureSize{640, 1136};
constexpr Vec2 kTallPictureSize{640, 1386};

constexpr std::size_t kTankFish = 8;
constexpr float kLoadingScreenDelay = 0.1f;
constexpr float kTitleStepSeconds = 0.25f;
constexpr std::array kGiftClips{"NewGiftRoationAnimOne", "NewGiftRoationAnimTwo"};

constexpr float kShortDrag = 100;
constexpr float kLongDrag = 500;
constexpr float kDragPixelsWide = 720;  // the screen on which drags are measured

struct Hour {
    std::string_view picture;
    Color clouds;
};

// The rows are picked by the numeric value of the state, so their order must match the enum. A
// value outside the three rows makes at() throw.
const Hour& HourOf(DayState state) {
    static constexpr std::array<Hour, 3> kHours{{
        {"Bg_Morning", {1, 1, 1, 0.9f}},
        {"Bg_Nooning", {1, 0.74f, 0.62f, 0.8f}},
        {"Bg_Night", {0.42f, 0.5f, 0.78f, 0.4f}},
    }};
    return kHours.at(static_cast<std::size_t>(state));
}

// Tall screens use the same name with a 2 added, so night gives "Home/Bg_Night" or
// "Home/Bg_Night2".
std::string HourPicture(DayState state, bool tall) {
    return fmt::format("Home/{}{}", HourOf(state).picture, tall ? "2" : "");
}

// Names all six pictures, three hours in two shapes, through the same function that loads them, so
// the list can't drift from the names in use. A new hour must be added to this loop as well.
const Assets::Needed kHourPictures(
    [] {
        std::vector<std::string> files;
        for (const DayState state : {DayState::baitian, DayState::bangwan, DayState::wanshang}) {
            for (const bool tall : {false, true}) files.push_back(HourPicture(state, tall) + ".png");
        }
        return files;
    },
    "home's scenery at each hour, on each shape of screen");

void ShowHour(Picture& picture, DayState state) {
    const bool tall = FitMode::eFitOption == FitOption::Aspect_HighX;
    picture.Load(HourPicture(state, tall));
}

}  // namespace

NV_COMPONENT(UI_House);

void UI_House::OnCreate() {
    Instance = this;
    InitializeHouse();
    // Only the first gift's opening wait is drawn here; PlayGiftAnim draws a shorter range for its
    // later rounds.
    m_giftTimers.front().reload = static_cast<float>(Random::Range(30, 75));
    _FitMode();
    m_dragArea->onDragStart.Add(this, &UI_House::_DragHouseStart);
    m_dragArea->onDrag.Add(this, &UI_House::_DragHouseBg);
    m_dragArea->onDragEnd.Add(this, &UI_House::_DragHouseEnd);
}

// The picture covers the screen, and the clouds repeat a screen's width apart.
void UI_House::_FitMode() {
    const Vec2 screen{PreStart::fScreenWidth(), PreStart::fScrrenHeight()};
    const Vec2 picture = FitMode::eFitOption == FitOption::Aspect_HighX ? kTallPictureSize : kPictureSize;
    m_texMainBg->SetSize(picture);
    m_texMinorBg->SetSize(picture);
    const Vec2 cover = screen / picture;
    // The larger ratio leaves no gap, at the cost of some overhang: a 960 by 1136 screen and a 640
    // by 1136 picture give 1.5 and 1, so the scale is 1.5 and the height runs over.
    m_scenery->SetLocalScale(std::max(cover.x, cover.y));
    m_clouds->SetCellSize({static_cast<float>(PreStart::ScreenWidth()), 0});
}

void UI_House::In() {
    IView_UI::In();
    _CommonTop();
    _FishTank();
    DismissStartScreen();
    for (const Ref<Animation>& gift : m_gifts) gift->GetNode().SetLocalRotation(kNoRotation);
    UI_HouseMenu::Instance->GiftRefresh();
    UI_HouseMenu::Instance->ShowCouponIcon();
    HttpActivity::TryActivity();
    // PlayTitle has no end of its own, so showing the house again must not start a second loop
    // beside a running one.
    if (m_title.IsDone()) m_title = StartRoutine(PlayTitle());
}

void UI_House::DismissStartScreen() {
    // The start screen exists only on the first arrival or so long as nothing has removed it;
    // without one there is nothing to do. The callback holds its own reference for the short
    // delay.
    if (const Ref<View_GameStartLoading> screen = View_GameStartLoading::Instance) {
        screen->After(kLoadingScreenDelay, [screen] { screen->GetNode().Destroy(); });
    }
}

void UI_House::_CommonTop() {
    const Ref<ViewInner_CommonTop> bar = ViewInner_CommonTop::Instance();
    bar->In();
    bar->TryIn(mPanel->Depth(), TopInMode::With_Head);
    ViewInner_CommonTop::SetCurrUI(CurrUIView::Main);
}

void UI_House::_FishTank() {
    std::vector<std::string> ids;
    if (const AquaFishList* fishes = UserInfo::AquaData().GetLatestFishInfoList()) {
        for (const auto& fish : *fishes) {
            // Takes at most the first eight fish. Without a list the tank is still called, with no
            // fish.
            if (ids.size() < kTankFish) ids.push_back(fish->m_strFishID);
        }
    }
    FishTank::Instance().Show(ids, *m_waterTex);
}

void UI_House::OnUpdate() {
    // The clock check and the view queue wait for loading to finish, but the gift timers below do
    // not.
    if (PreStart::Instance()->loadfinish) {
        _fCheckIt += Time::RealDelta();
        if (_fCheckIt > kCheckSeconds) {
            _fCheckIt = 0;
            ChangeHouse();
        }
        if (!TUI_WorldSphere::sm_bChallenge && UI_HouseMenu::CanOpenGiftShow) ViewQueue::BiliBili();
    }
    for (std::size_t gift = 0; gift < m_giftTimers.size(); ++gift) {
        GiftTimer& timer = m_giftTimers[gift];
        if (timer.due)
            WexoUtil::TimerUtil(timer.left, timer.reload, {}, [this, gift] { PlayGiftAnim(gift); });
    }
}

// ---- Day, dusk and night

void UI_House::InitializeHouse() {
    m_eCurrDayState = SceneEnvCtrlV2::DayStateAt(DateTime::Now());
    ShowHour(*m_texMainBg, m_eCurrDayState);
    for (const Ref<Sprite>& cloud : m_clouds->GetNode().GetComponentsInChildren<Sprite>()) {
        cloud->SetColor(HourOf(m_eCurrDayState).clouds);
    }
}

void UI_House::ChangeHouse() {
    const DayState state = SceneEnvCtrlV2::DayStateAt(DateTime::Now());
    _UpdateDay(state);
    // The tank is told the hour at every check, changed or not, whereas _UpdateDay returns early
    // if it is the same.
    if (FishTankCtrl::Instance) FishTankCtrl::Instance->m_UpdateDay(state);
}

void UI_House::_UpdateDay(DayState state) {
    if (std::exchange(m_eCurrDayState, state) == state) return;
    if (TUI_WorldSphere::sm_bChallenge || TUI_WorldSphere::m_GameEntryType != GameEntryType::None) return;
    // The old picture must be copied before the new one is loaded into the main one, or both would
    // show the new hour and the fade would have nothing to fade from.
    m_texMinorBg->SetTexture(m_texMainBg->GetTexture());
    ShowHour(*m_texMainBg, state);
    _BlendChange();
}

// Tweens run on while the house is hidden, so it is never left between two hours.
void UI_House::_BlendChange() {
    m_texMinorBg->SetAlpha(1);
    TweenAlpha(m_texMinorBg->GetNode(), 0, kChangeSeconds).SetEase(Ease::Linear);
    for (const Ref<Sprite>& cloud : m_clouds->GetNode().GetComponentsInChildren<Sprite>()) {
        // The target color comes from m_eCurrDayState, so the new state has to be stored before
        // this runs.
        TweenColor(cloud, HourOf(m_eCurrDayState).clouds, kChangeSeconds);
    }
}

// ---- What keeps moving

// Each gift sets off the next; the first comes round again by itself.
void UI_House::PlayGiftAnim(std::size_t gift) {
    // The index relies on Random::Range leaving out its upper bound: with two clips it must be 0
    // or 1.
    m_gifts[gift]->Play(kGiftClips[Random::Range(0, static_cast<int>(kGiftClips.size()))]);
    if (gift == 0) {
        m_giftTimers[gift].reload = static_cast<float>(Random::Range(30, 40));
    } else {
        // A later gift plays once and then waits until its predecessor sets it off again. With
        // three gifts the chain runs 0, 1, 2 and stops until 0 comes round.
        m_giftTimers[gift].due = false;
    }
    if (gift + 1 < m_giftTimers.size()) m_giftTimers[gift + 1].due = true;
}

Routine UI_House::PlayTitle() {
    for (const Ref<Animation>& part : m_titleParts) part->Rewind();
    for (;;) {
        // The parts start a quarter of a second apart, so four parts would each replay every
        // second. The list must not be empty, because the only pause in the endless loop is inside
        // this one.
        for (const Ref<Animation>& part : m_titleParts) {
            part->Play();
            co_await Seconds(kTitleStepSeconds);
        }
    }
}

// ---- The sky follows the finger, and a swipe to the right opens the bag

void UI_House::_DragHouseStart() {
    // A spring still running would pull against the finger. The panel may be caught midway, so the
    // start position need not be 0.
    mPanel->StopSpring();
    _fDragStartX = mPanel->GetNode().LocalPosition().x;
}

void UI_House::_DragHouseBg(Vec2 delta) {
    const float width = PreStart::fScreenWidth();
    // Movement is scaled from a 720-pixel-wide screen: 72 pixels move the panel a tenth of the
    // width. The clamp below allows one screen to either side.
    const float x = mPanel->GetNode().LocalPosition().x + delta.x * width / kDragPixelsWide;
    mPanel->GetNode().SetLocalX(std::clamp(x, -width, width));
}

void UI_House::_DragHouseEnd() {
    const float x = mPanel->GetNode().LocalPosition().x;
    const bool movedLeft = x < _fDragStartX;
    int page = 0;
    // Going on in the direction of the drag takes little, and staying on a page after turning back
    // takes a lot. From 0 to 150 gives page 1, and from 0 to -150 page -1; caught at 600 and
    // released at 550 it moved left, but is still beyond 500 and keeps page 1 without opening the
    // bag.
    if (x > (movedLeft ? kLongDrag : kShortDrag)) page = 1;
    if (x < -(movedLeft ? kShortDrag : kLongDrag)) page = -1;
    if (page == 1 && !movedLeft) UI_HouseMenu::Instance->_Bag();

    // All pages look alike, so the sky can jump back to the middle one unseen.
    const Vec3 target{static_cast<float>(page * PreStart::ScreenWidth()), 0, 0};
    mPanel->SpringTo(target, Panel::kUsualSpring, Bind(this, [this] { mPanel->GetNode().SetLocalX(0); }));
}

}  // namespace nv
