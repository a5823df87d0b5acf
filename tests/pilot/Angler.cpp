#include "pilot/Angler.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/gauges/SubCtrl_CastPower.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_Loading.h"
#include "game/shop/windows/ViewTiny_BuyCharge.h"
#include "game/tutorial/windows/ViewTiny_CommonMask.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

constexpr float kLongestFight = 600;
constexpr float kLetGoAbove = 0.88f;
constexpr float kReelBelow = 0.62f;
constexpr float kAroundTheZone = 0.04f;
constexpr float kFlickPixels = 80;
constexpr int kLossesForEachFish = 10;
constexpr const char* kReel = "m_sprReelIcon";
constexpr double kRefusalSeconds = 1;  // the reminder of what is missing shows first
constexpr int kMostSaleRounds = 100;
constexpr int kMostFruitlessRounds = 3;
constexpr int kFramesToShow = 180;
constexpr float kWholeRowPixels = 100;
constexpr int kMostSwipes = 12;  // down a bag of a hundred rows or more
constexpr int kSwipeFrames = 6;
constexpr float kSwipePixelsEachFrame = 60;

// What a player taps to get on, in the order of preference.
std::vector<std::string>& Prompts() {
    static std::vector<std::string> paths{
        "ViewTiny_FishingProp/**/sure", "GameMask/tapFish", "Success/**/sell", "Success/**/keep",
        "Success/**/complete",          "Fail/**/quit"};
    return paths;
}

const AnglerPrompt kDroppedItem("ViewTiny_ItemShow/**/sure");
// The list of what a purchase delivered, which the back key leaves open.
const AnglerPrompt kReceivedItems("ViewTiny_CDKShow/**/sure");
const AnglerPrompt kFightLessons("lesson/tap");
const AnglerPrompt kLessonPage("MoviePage/**/screen");
const AnglerPrompt kQuestReward("ViewTiny_Quest/**/main/claim");

// As the sell button does for litter.
bool LooksDisabled(std::string_view path) {
    const Ref<Node> button = Sight::Find(path);
    const Ref<Sprite> face = button ? button->GetComponent<Sprite>() : nullptr;
    return face && face->SpriteName() == "buttonGrey";
}

// The middle of the opening that a guide leaves in the dark, if one does.
std::optional<Vec2> GuidedPoint() {
    const Ref<Node> opening = Sight::Find("WeXo_MaskPanel/shade/opening");
    if (!opening) return std::nullopt;
    return Sight::Flipped(ScreenRect(*opening)->Center());
}

STATE_INGAME State() {
    return InGameStateCtrl::GETCurrent();
}

// A challenge shows its fish until the cast, and closing that would end the visit. The back key would
// also undo each step of a guide.
bool IsWindowInTheWay() {
    const std::vector<Ref<IView_Tiny>>& popups = TinyPanelMgr::Popups();
    return !popups.empty() && !popups.back().As<ViewTiny_TiggerStartFishShow>() &&
           !popups.back().As<ViewTiny_CommonMask>();
}

// The reel refuses a cast without the energy for it, and offers energy for jewels instead.
bool IsEnergyOffered() {
    const std::vector<Ref<IView_Tiny>>& popups = TinyPanelMgr::Popups();
    return State() == STATE_INGAME::Ready && std::ranges::any_of(popups, [](const Ref<IView_Tiny>& popup) {
               return popup.As<ViewTiny_BuyCharge>() != nullptr;
           });
}

bool IsBagFull() {
    const SaveData_UserInfo& player = UserInfo::UserData();
    return std::ssize(player.m_listProp) >= player.m_nBagSlot;
}

// Where a finger ticks each row of the bag's sale of many that shows whole, from the top.
std::vector<Vec2> RowsToTick() {
    std::vector<Vec2> points;
    const Ref<Node> list = Sight::Find("ViewTiny_Bag/**/view");
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        for (const Ref<Node>& child : node.Children()) {
            const std::optional<Rect> shown = child->Name() == "choose" ? ScreenRect(*child) : std::nullopt;
            if (shown && shown->height > kWholeRowPixels) points.push_back(Sight::Flipped(shown->Center()));
            visit(*child);
        }
    };
    if (list) visit(*list);
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.y < b.y; });
    return points;
}

bool CanCast() {
    return UISceneManager::IsInGame() && State() == STATE_INGAME::Ready &&
           InGameCoreCtrl::Instance().m_bLoadingEnd && !ViewMask::IsLock() && !IsWindowInTheWay() &&
           Sight::PointToPress(kReel);
}

// What the game opens in place of a cast that it refuses.
bool IsCastRefused() {
    if (Time::FrameCount() % 10 != 0 || ViewMask::IsLock()) return false;
    return UISceneManager::IsBagOrStore() || Sight::PointToPress("ViewTiny_CommonWarning/**/btnB") ||
           Sight::PointToPress("ViewTiny_ShopBuy/**/gold");
}

const PilotLine kLines[] = {
    {"gofishing", [](Pilot& pilot, const PilotWords& words,
                     std::ostream&) { Angler(pilot).GoFishing(static_cast<int>(words.Number(0, 1))); }},
    {"recover", [](Pilot& pilot, const PilotWords&, std::ostream&) { Angler(pilot).Recover(); }},
    {"cast", [](Pilot& pilot, const PilotWords&, std::ostream&) { Angler(pilot).Cast(); }},
    {"fight",
     [](Pilot& pilot, const PilotWords& words, std::ostream&) {
         const double end = Time::RealExact() + words.Number(0, kLongestFight);
         Angler(pilot).Fight([end] { return Time::HasReachedReal(end); });
     }},
    {"fish", [](Pilot& pilot, const PilotWords& words,
                std::ostream&) { Angler(pilot).Catch(static_cast<int>(words.Number(0))); }},
};

}  // namespace

AnglerPrompt::AnglerPrompt(std::string path) {
    Prompts().insert(Prompts().begin(), std::move(path));
}

void Angler::GoFishing(int stage, std::string_view placeId) {
    if (!UISceneManager::IsInMain()) m_pilot.Run("home");
    ScenePlaceData::nSelMapPage = (stage - 1) / ScenePlaceData::kPlacesPerPage;
    ScenePlaceData::nSelLocIndex = (stage - 1) % ScenePlaceData::kPlacesPerPage;
    ScenePlaceData::LastEnterStageIdx = stage;
    MapInfo::SetPlaceDataByID(placeId.empty() ? ScenePlaceData::GetMapName() : placeId);
    UISceneManager::Instance()->ChangeScene(SCENEType::UI_InGame);
    m_pilot.AwaitThat("the place to load",
                      [] { return UISceneManager::IsInGame() && View_Loading::QuestTryShow; });
    Finish();
}

void Angler::Recover() {
    constexpr int kMostTries = 200;
    for (int tries = 0; tries < kMostTries; ++tries) {
        m_pilot.Wait(1);
        if (ViewMask::IsLock()) continue;
        if (TinyPanelMgr::QueueSize() == 0) {
            if (UISceneManager::IsInMain()) return GoFishing(1);
            if (UISceneManager::IsInGame() && Sight::PointToPress(kReel)) return Finish();
        }
        if (TapPrompt()) continue;
        // Not every window answers the back key.
        if (tries % 2 == 0) {
            m_pilot.Back();
        } else {
            m_pilot.Monkey(1);
        }
    }
    throw PilotFailure("found no way back to the water");
}

void Angler::Cast() {
    CastUnlessRefused(false);
}

bool Angler::TryCast() {
    return CastUnlessRefused(true);
}

// A full bag refuses the cast, and its warning leads to the bag: there the angler sells the first rows that
// its sale of many lets it tick, on the tab of all items, as a player who needs the room would, until the bag
// has room. Purchases may have filled it past its slots, and with what cannot be sold (the starter gear, what
// is in use, what sells for nothing): after a round that sells nothing, the angler takes the warning's other
// offer and makes the bag bigger, if its jewels pay for that. A round that something else gets in the way of
// starts again from the water.
void Angler::MakeRoomInTheBag() {
    const auto tapIfThere = [this](std::string_view path) {
        for (int frames = 0; frames < kFramesToShow; ++frames) {
            if (!ViewMask::IsLock() && Sight::PointToPress(path)) {
                m_pilot.Tap(path);
                return true;
            }
            m_pilot.Step();
        }
        return false;
    };
    for (int round = 0, fruitless = 0; IsBagFull(); ++round) {
        if (round == kMostSaleRounds || fruitless == kMostFruitlessRounds)
            throw PilotFailure("the bag stays full, though the angler sells from it");
        const SaveData_UserInfo& player = UserInfo::UserData();
        const std::size_t held = player.m_listProp.size();
        const int slots = player.m_nBagSlot;
        m_pilot.Tap(kReel);
        if (fruitless > 0) {
            if (tapIfThere("ViewTiny_CommonWarning/**/btnC") && tapIfThere("ViewTiny_BuyBag/**/confirm"))
                m_pilot.Wait(1);
        } else if (tapIfThere("ViewTiny_CommonWarning/**/btnB") && tapIfThere("ViewTiny_Bag/**/tabs/all") &&
                   tapIfThere("ViewTiny_Bag/**/sellMany")) {
            m_pilot.Wait(1);
            TickRowsInSight();
            if (tapIfThere("ViewTiny_Bag/**/sure")) tapIfThere("ViewTiny_KeyToSell/**/sell");
            m_pilot.Wait(1);
        }
        Recover();
        const bool roomMade = player.m_listProp.size() < held || player.m_nBagSlot > slots;
        fruitless = roomMade ? 0 : fruitless + 1;
    }
}

// What cannot be sold (the starter gear, what is in use) shows no tick box and may fill the top of the list:
// the angler scrolls down it until rows that can be ticked come into sight, or the list ends.
void Angler::TickRowsInSight() {
    for (int swipes = 0; swipes <= kMostSwipes; ++swipes) {
        const std::vector<Vec2> rows = RowsToTick();
        if (!rows.empty()) {
            for (const Vec2 row : rows) {
                m_pilot.Tap(row);
                m_pilot.Wait(0.2f);
            }
            return;
        }
        const Ref<Node> list = Sight::Find("ViewTiny_Bag/**/view");
        const std::optional<Rect> shown = list ? ScreenRect(*list) : std::nullopt;
        if (!shown) return;
        m_pilot.Press(Sight::Flipped(shown->Center()));
        for (int frame = 0; frame < kSwipeFrames; ++frame) m_pilot.Drag({0, -kSwipePixelsEachFrame});
        m_pilot.Release();
        m_pilot.Wait(1);
    }
}

bool Angler::CastUnlessRefused(bool stopsWhenRefused) {
    Finish();
    if (!stopsWhenRefused && IsBagFull()) {
        MakeRoomInTheBag();
        Finish();
    }
    m_pilot.Tap(kReel);
    const double tapped = Time::RealExact();
    bool hasStruck = false;
    bool isRefused = false;
    PlayUntil(
        "a bite", [&] { return State() >= STATE_INGAME::Hooking || isRefused; },
        [&] {
            if (IsEnergyOffered())
                throw PilotFailure(
                    fmt::format("no energy for a cast ({} left): the reel opened the energy "
                                "shop; skip lets energy come back",
                                UserInfo::UserData().Energy()));
            // The meter moves on by a cell while the finger comes down.
            m_eyes.Look();
            if (!hasStruck && m_eyes.Seen().litCells >= SubCtrl_CastPower::kTop - 1 &&
                Sight::PointToPress(kReel)) {
                hasStruck = true;
                m_pilot.Tap(*Sight::PointToPress(kReel));
            } else {
                DismissPrompt();
            }
            isRefused = stopsWhenRefused && State() == STATE_INGAME::Ready &&
                        Time::HasReachedReal(tapped + kRefusalSeconds) && IsCastRefused();
        });
    return !isRefused;
}

void Angler::Fight(const std::function<bool()>& stop) {
    const auto isOver = [&] {
        return State() == STATE_INGAME::Landing || State() == STATE_INGAME::LineBreaking || (stop && stop());
    };
    PlayUntil("the fight to end", isOver, [this] {
        if (!DismissPrompt()) WorkTheReel();
    });
    SetReeling(false);
}

void Angler::Finish() {
    if (State() > STATE_INGAME::Ready) Fight([] { return State() == STATE_INGAME::Ready; });
    int quietFrames = 0;
    PlayUntil(
        "the next cast", [&] { return quietFrames > 30; },
        [&] {
            quietFrames = CanCast() ? quietFrames + 1 : 0;
            if (DismissPrompt() || ViewMask::IsLock()) return;
            // A window's own button first, as a player who reads it would.
            if (State() == STATE_INGAME::Ready && IsWindowInTheWay() && !TapPrompt()) m_pilot.Back();
            // At home, where a guide may lead, a window of news may stop it; not every one answers the back
            // key.
            if (!UISceneManager::IsInGame() && IsWindowInTheWay() && Time::FrameCount() % 30 == 15) {
                const std::optional<Vec2> close = Sight::PointToPress("ViewTiny_Common/**/close");
                close ? m_pilot.Tap(*close) : m_pilot.Back();
            }
        });
}

void Angler::Catch(int fish) {
    // As the first line after a start, the goal counts from the catches of the save, once it is read.
    m_pilot.AwaitThat("the save to be read", [] { return UserInfo::LoadEnd; });
    const int goal = UserInfo::PlayData().m_nCatchCnt + fish;
    for (int casts = 0; UserInfo::PlayData().m_nCatchCnt < goal; ++casts) {
        if (casts > fish * kLossesForEachFish)
            throw PilotFailure("the fish here are too strong for this tackle");
        Cast();
        Finish();
    }
}

void Angler::SetReeling(bool isReeling) {
    if (isReeling == m_isReeling) return;
    if (!isReeling) {
        m_pilot.Release();
    } else if (const std::optional<Vec2> point = Sight::PointToPress(kReel)) {
        m_pilot.Press(*point);
    } else {
        return;
    }
    m_isReeling = isReeling;
}

void Angler::AwaitState(STATE_INGAME state, float seconds) {
    m_pilot.AwaitThat(EnumName(state), [state] { return State() == state; }, seconds);
}

void Angler::PlayUntil(std::string_view what, const std::function<bool()>& condition,
                       const std::function<void()>& play) {
    const double end = Time::RealExact() + (State() > STATE_INGAME::Ready ? kLongestFight : Pilot::kPatience);
    while (!condition()) {
        // The frame clock stands still once the game has quit, and so would the deadline.
        if (m_pilot.HasQuit()) throw PilotFailure("the game has ended, in " + std::string(EnumName(State())));
        if (Time::HasReachedReal(end))
            throw PilotFailure("waited in vain for " + std::string(what) + ", in " +
                               std::string(EnumName(State())));
        play();
        m_pilot.Step();
    }
}

// Looks only now and then, since a search of the screen costs more than a frame.
bool Angler::DismissPrompt() {
    constexpr int kEveryFrames = 10;
    return Time::FrameCount() % kEveryFrames == 0 && !ViewMask::IsLock() && TapPrompt();
}

bool Angler::TapPrompt() {
    if (const std::optional<Vec2> point = GuidedPoint()) {
        m_pilot.Tap(*point);
        return true;
    }
    for (const std::string& path : Prompts()) {
        const std::optional<Vec2> point = Sight::PointToPress(path);
        if (!point || LooksDisabled(path)) continue;
        SetReeling(false);
        m_pilot.Tap(*point);
        return true;
    }
    return false;
}

void Angler::WorkTheReel() {
    m_eyes.Look();
    const AnglerEyes::Glimpse& seen = m_eyes.Seen();
    if (seen.flick) return Flick(*seen.flick * kFlickPixels);

    // The stun lesson says: ease off, then enter the power zone again until the stun bar is full. While the
    // fish is let go it swims off, so the needle goes only just out of the zone and back.
    const float reelBelow = seen.isStunLesson ? seen.powerZone - kAroundTheZone : kReelBelow;
    const float letGoAbove = seen.isStunLesson ? seen.powerZone + kAroundTheZone : kLetGoAbove;
    const bool isWaitedFor = seen.isHandOnReel && m_eyes.IsNeedleStill();
    if (isWaitedFor || m_eyes.ExpectedTension() < reelBelow) {
        SetReeling(true);
    } else if (m_eyes.ExpectedTension() > letGoAbove) {
        SetReeling(false);
    }
}

void Angler::Flick(Vec2 offset) {
    SetReeling(true);
    if (!m_isReeling) return;
    m_pilot.Drag(offset);
    m_pilot.Step();
    SetReeling(false);
}

}  // namespace nv
