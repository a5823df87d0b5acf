// Windows as they lie on screens of every shape and in every language: what must not cover what, and
// captions of one row that must print alike.

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/host/Screen.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/fishing/InGameStates.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/CallBoardItemData.h"
#include "pilot/Pilot.h"
#include "pilot/PreparedSave.h"
#include "pilot/Sight.h"
#include "standin/server/ServerConfig.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

class SettingsOnAScreen : public testing::TestWithParam<std::pair<int, int>> {};

// The window is opened from the top bar, whose gold, jewels and energy stay in sight above it, as they do
// above the avatars' window that it opens.
TEST_P(SettingsOnAScreen, LieBelowTheCountersOfTheTopBarAndOnTheScreen) {
    PilotOptions options;
    options.game.size = {GetParam().first, GetParam().second};
    Pilot pilot(options);
    pilot.Run("home\nwait 1\ntap withHead/avatar\nwait 1.5");

    // The engine's rectangles have their origin at the bottom of the screen.
    const std::optional<Rect> title = ScreenRect(*Sight::Find("ViewTiny_Setting/**/frame/title"));
    const std::optional<Rect> frame = ScreenRect(*Sight::Find("ViewTiny_Setting/**/frame"));
    const std::optional<Rect> energy = ScreenRect(*Sight::Find("info/Energy"));
    ASSERT_TRUE(title && frame && energy);
    EXPECT_LE(title->Max().y, energy->Min().y);
    EXPECT_GE(frame->Min().y, 0);
    EXPECT_TRUE(Sight::PointToPress("ViewTiny_Setting/**/feedback"));
    EXPECT_TRUE(Sight::PointToPress("ViewTiny_Setting/**/close"));

    // The avatars' window hides the settings under it wholly.
    pilot.Run("tap changeAvatar\nwait 1.5");
    const std::optional<Rect> avatars = ScreenRect(*Sight::Find("HeadChoice/**/frame"));
    ASSERT_TRUE(avatars);
    EXPECT_EQ(*avatars, *frame);
}

INSTANTIATE_TEST_SUITE_P(Layout, SettingsOnAScreen,
                         testing::Values(std::pair{640, 1136}, std::pair{640, 1386}, std::pair{640, 960},
                                         std::pair{768, 1024}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

class ChestOnAScreen : public testing::TestWithParam<std::pair<int, int>> {};

// A wider screen is shorter in interface units: the chest goes down with its ring and leaves the title
// readable.
TEST_P(ChestOnAScreen, ShowsTheChestBelowItsTitle) {
    PilotOptions options{.save = PreparedSave::Named("rich")};
    options.game.size = {GetParam().first, GetParam().second};
    Pilot pilot(options);
    pilot.Run("home\nwait 1\ntap toggle\ntap chest\nwait 2");
    const std::optional<Rect> title = ScreenRect(*Sight::Find("ViewTiny_Chest/**/head/**/text"));
    const std::optional<Rect> chest = ScreenRect(*Sight::Find("ViewTiny_Chest/**/npc"));
    ASSERT_TRUE(title && chest);
    EXPECT_GE(title->Min().y, chest->Max().y);
}

INSTANTIATE_TEST_SUITE_P(Layout, ChestOnAScreen,
                         testing::Values(std::pair{640, 1136}, std::pair{640, 1386}, std::pair{640, 960},
                                         std::pair{768, 1024}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

class ActionListOnAScreen : public testing::TestWithParam<std::pair<int, int>> {};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Unfolded at the water, the list's column reaches up the left edge, over the offers on a short screen: these
// fade and take no tap while it is out, and come back when it folds.
TEST_P(ActionListOnAScreen, LeavesNoOfferShowingOrTappableUnderItsColumn) {
    PilotOptions options;
    options.game.size = {GetParam().first, GetParam().second};
    options.save = PreparedSave::Named("level7");
    options.date = {2027, 3, 1, 12, 30, 0};  // the free energy is offered at noon
    Pilot pilot(options);
    pilot.Run("home\ngofishing 2\nwait 1");
    const Ref<Node> bar = Sight::Find("ViewInner_InGameAction");
    ASSERT_TRUE(bar);
    std::vector<std::pair<Ref<Node>, Rect>> offers;
    for (const char* offer : {"energyGift", "tengLongGift"}) {
        const std::optional<Rect> rect = ScreenRect(*Sight::Find(offer));
        ASSERT_TRUE(rect) << offer;
        offers.emplace_back(bar->FindDescendant(offer), *rect);
    }

    pilot.Run("tap list\nwait 1.5");
    int covered = 0;
    for (const char* button : {"column/aquarium", "column/bag", "column/chests"}) {
        const std::optional<Rect> rect = ScreenRect(*Sight::Find(button));
        ASSERT_TRUE(rect) << button;
        for (const auto& [offer, where] : offers) {
            if (!Overlap(where, *rect)) continue;
            ++covered;
            EXPECT_FALSE(ScreenRect(*offer)) << offer->Name() << " shows or takes a tap under " << button;
        }
    }
    if (GetParam().second * 640 < 1136 * GetParam().first) EXPECT_GT(covered, 0);  // a short screen

    pilot.Run("tap list\nwait 1.5");
    EXPECT_TRUE(Sight::PointToPress("energyGift"));
    EXPECT_TRUE(Sight::PointToPress("tengLongGift"));
}

INSTANTIATE_TEST_SUITE_P(Layout, ActionListOnAScreen,
                         testing::Values(std::pair{640, 1136}, std::pair{640, 960}, std::pair{768, 1024}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

// The offers that come and go with the clock take the highest free places of their column, so that on a short
// screen the New Year's knots, the only one out in February's afternoon, stand clear of the list's button.
TEST_P(ActionListOnAScreen, KeepsTheClockOffersClearOfItsButton) {
    PilotOptions options;
    options.game.size = {GetParam().first, GetParam().second};
    options.game.serverConfig = standin::ServerConfig::ShippedFile();
    options.save = PreparedSave::Named("late");
    options.date = {2027, 2, 6, 15, 30, 0};
    Pilot pilot(options);
    pilot.Run("callboard off\nhome\nwait 2\ndismiss\nwait 1\ngofishing 1\nwait 1");
    const std::optional<Rect> list = ScreenRect(*Sight::Find("ViewInner_InGameAction/**/corner/list"));
    ASSERT_TRUE(list);
    for (const char* part : {"knots", "knots/text"}) {
        const std::optional<Rect> rect =
            ScreenRect(*Sight::Find(std::string("ViewInner_InGameAction/**/") + part));
        ASSERT_TRUE(rect) << part;
        EXPECT_FALSE(Overlap(*rect, *list))
            << part << " at y " << rect->y << ", the list's button at y " << list->y;
    }
    EXPECT_TRUE(Sight::PointToPress("knots"));
}

class ChallengeMapInALanguage : public testing::TestWithParam<const char*> {};

// Every chapter's title on the first page of the map stands clear of the plate that names it.
TEST_P(ChallengeMapInALanguage, KeepsEachTitleOffItsPlate) {
    PilotOptions options{.save = PreparedSave::Named("late")};
    options.game.language = GetParam();
    Pilot pilot(options);
    pilot.Run("home\nwait 1\ndismiss\ntap challenge\nwait 2");
    for (int chapter = 1; chapter <= 5; ++chapter) {
        SCOPED_TRACE(chapter);
        const std::string at = fmt::format("ViewTiny_Challenge/**/chapter{}/", chapter);
        const std::optional<Rect> title = ScreenRect(*Sight::Find(at + "title"));
        const std::optional<Rect> plate = ScreenRect(*Sight::Find(at + "sign"));
        ASSERT_TRUE(title && plate);
        EXPECT_GE(title->Min().y, plate->Max().y);
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, ChallengeMapInALanguage, testing::Values("zh", "en", "id"));

// The tallest windows of the events and the friends, on the shortest screen in interface units: each shrinks
// until its title and its bottom are on the screen.
TEST(TallWindowsOnAWideScreen, KeepTheirTitlesAndTheirBottomsOnTheScreen) {
    CallBorad_QueueAndData::isignore =
        true;  // the call board's walk of the live configuration closes at once
    PilotOptions options{.date = DateTime(2027, 2, 6, 10, 0, 0), .save = PreparedSave::Named("late")};
    options.game.size = {768, 1024};
    options.game.serverConfig = standin::ServerConfig::ShippedFile();
    options.game.devSwitches = {"Daddy"};
    Pilot pilot(options);
    pilot.Run("home\nwait 1\ndismiss");
    const struct {
        const char* open;
        const char* sheet;
        const char* close;
        const char* ribbon = "title";
    } windows[] = {
        {"tap newYear", "ViewTiny_XinChunActivity/Panel/frame", ""},
        {"tap Knots", "ViewTiny_ChineseKnotActivity/Panel/frame",
         "tap ViewTiny_ChineseKnotActivity/**/close"},
        {"tap Fireworks", "ViewTiny_FireWorkActicity/Panel/frame", "back"},
        {"tap RedPackets", "ViewTiny_RedpacketActivity/Panel/sheet",
         "tap ViewTiny_RedpacketActivity/**/close"},
        {"tap ViewTiny_XinChunActivity/**/close\nwait 1\nrewards wheel",
         "ViewTiny_FortuneWheel/Panel/second/sheet", "tap ViewTiny_FortuneWheel/**/close"},
        {"friends", "ViewTiny_Friend/Panel/frame", "tap ViewTiny_Friend/**/close"},
        {"tap challenge\nwait 2\ntap chapter1/island", "ViewTiny_ChallengeShow/Panel/frame", "", "chapter"},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.sheet);
        pilot.Run(std::string(window.open) + "\nwait 1.5");
        const Ref<Node> sheet = Sight::Find(window.sheet);
        ASSERT_TRUE(sheet);
        const std::optional<Rect> frame = ScreenRect(*sheet);
        const std::optional<Rect> title = ScreenRect(*sheet->Find(window.ribbon));
        ASSERT_TRUE(frame && title);
        // What passes an edge of the screen is measured up to that edge.
        EXPECT_LT(title->Max().y, 1024);
        EXPECT_GT(frame->Min().y, 0);
        if (*window.close) pilot.Run(std::string(window.close) + "\nwait 1");
    }
}

class HomeMenuInALanguage : public testing::TestWithParam<std::tuple<const char*, std::pair<int, int>>> {};

// At noon the free energy stands beside the feedback; no caption of that row may print smaller than another,
// and none, the free energy's as large as its pulse makes it, may come within ten units, outlines and all, of
// the next in its row.
TEST_P(HomeMenuInALanguage, PrintsItsCaptionsAtOneSizeAndApart) {
    const auto& [language, size] = GetParam();
    PilotOptions options;
    options.game.language = language;
    options.game.size = {size.first, size.second};
    options.game.serverConfig = standin::ServerConfig::ShippedFile();  // the events add their entries
    options.date = {2027, 3, 1, 12, 30, 0};
    options.save = PreparedSave::Named("rich");
    Pilot pilot(options);
    pilot.Run("home\ndismiss\nwait 1");

    const Ref<Node> entries = Sight::Find("topLeft/entries");
    ASSERT_TRUE(entries);
    ASSERT_TRUE(Sight::Find("entries/freeEnergy/text"));
    std::vector<std::pair<std::string, Box>> captions;
    float printed = 0;
    float unit = 0;  // one unit of the layout, in the world
    for (const Ref<Label>& caption : entries->GetComponentsInChildren<Label>()) {
        if (caption->GetNode().Name() != "text" || !Sight::Find(caption->GetNode().Parent()->Name()))
            continue;
        SCOPED_TRACE(caption->PlainText());
        if (printed == 0) printed = caption->PrintedFontSize();
        EXPECT_EQ(caption->PrintedFontSize(), printed);
        const float grown = caption->GetNode().Parent()->Name() == "freeEnergy" ? 1.07f : 1;
        const Vec3 centre = caption->GetNode().Position();
        unit = caption->GetNode().WorldScale().x;
        const Vec2 half = caption->PrintedSize() * 0.5f * grown * unit;
        captions.emplace_back(caption->PlainText(), Box{Vec2(centre) - half, Vec2(centre) + half});
    }
    ASSERT_GE(captions.size(), 6);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        for (std::size_t j = i + 1; j < captions.size(); ++j) {
            const Box& a = captions[i].second;
            const Box& b = captions[j].second;
            const float gap = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
            const bool sameRow = a.min.y < b.max.y && b.min.y < a.max.y;
            if (sameRow) EXPECT_GT(gap, 10 * unit) << captions[i].first << " and " << captions[j].first;
        }
    }

    // The column of jewels and gift packs prints its captions at one size too: a long name takes two lines.
    const Ref<Node> column = Sight::Find("topRight");
    ASSERT_TRUE(column);
    std::vector<float> sizes;
    for (const Ref<Label>& caption : column->GetComponentsInChildren<Label>()) {
        if (caption->GetNode().Name() != "text" || !caption->GetNode().IsActiveInTree()) continue;
        SCOPED_TRACE(caption->PlainText());
        EXPECT_FALSE(caption->Overflows());
        sizes.push_back(caption->PrintedFontSize());
    }
    ASSERT_EQ(sizes.size(), 4u);  // at level 20: the jewels and three packs
    EXPECT_EQ(std::ranges::min(sizes), std::ranges::max(sizes));
}

INSTANTIATE_TEST_SUITE_P(Layout, HomeMenuInALanguage,
                         testing::Combine(testing::Values("zh", "zh-Hant", "en", "id"),
                                          testing::Values(std::pair{640, 1136}, std::pair{768, 1024})),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             std::erase(name, '-');
                             const auto size = std::get<1>(info.param);
                             return fmt::format("{}_{}x{}", name, size.first, size.second);
                         });

// ---- What a beginner meets: lessons, guides and the quest over the bag

// Whether `inner` lies wholly within `outer`.
bool Within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x &&
           inner.Max().y <= outer.Max().y;
}

// The widget drawn last over a point of the screen, whose origin is at the bottom.
Ref<Widget> DrawnOnTop(Vec2 point) {
    Ref<Widget> top;
    for (const Ref<Widget>& widget : VisibleWidgets()) {
        const std::optional<Rect> rect = ScreenRect(widget->GetNode());
        if (rect && rect->Contains(point)) top = widget;
    }
    return top;
}

// What the widget of this node draws over, in the world, without what lies below it.
Box WorldBox(const Node& node) {
    const Ref<Widget> widget = node.GetComponent<Widget>();
    return widget->Bounds().Transformed(node.WorldMatrix());
}

// The purchase that finishes the first shopping quest brings the quest's window up over the bag, which it
// darkens as every popup darkens what stands behind it.
TEST(QuestOverTheBag, DarkensTheBag) {
    Pilot pilot({.seed = 2});
    pilot.Run(
        "fish 6\nwait 1\ntap Grid/Rod_0001_01\nwait 2\ntap toShop\nwait 1.5\ntap item0_2\nwait 1.5\n"
        "tap detail/buyGold\nwait 2\ntap yes\nawait ViewTiny_Quest/**/claim\nwait 1");
    const Ref<Node> stats = Sight::Find("ViewTiny_Bag/**/stats");
    ASSERT_TRUE(stats);
    const Ref<Widget> top = DrawnOnTop(ScreenRect(*stats)->Center());
    ASSERT_TRUE(top);
    EXPECT_EQ(top->GetNode().Name(), "veil") << top->GetNode().Path();
    EXPECT_TRUE(top->GetNode().IsWithin(*Sight::Find("ViewTiny_Quest")));
}

class NewYearHubInALanguage : public testing::TestWithParam<const char*> {};

// Each of the three cells carries the name of the window that it opens, above its picture.
TEST_P(NewYearHubInALanguage, NamesEachCellAsTheWindowThatItOpens) {
    CallBorad_QueueAndData::isignore = true;
    PilotOptions options{.date = DateTime(2027, 2, 6, 10, 0, 0), .save = PreparedSave::Named("late")};
    options.game.language = GetParam();
    options.game.serverConfig = standin::ServerConfig::ShippedFile();
    Pilot pilot(options);
    pilot.Run("home\nwait 1\ndismiss\ntap newYear\nwait 1.5");
    const struct {
        const char* cell;
        const char* title;
    } cells[] = {{"Knots", "_XinChun_KnotTitle"},
                 {"RedPackets", "_RedPack_Title"},
                 {"Fireworks", "_XinChun_FireworkTitle"}};
    for (const auto& [cell, title] : cells) {
        SCOPED_TRACE(cell);
        const std::string at = fmt::format("ViewTiny_XinChunActivity/**/{}/", cell);
        const Ref<Node> name = Sight::Find(at + "title");
        ASSERT_TRUE(name);
        EXPECT_EQ(Sight::TextOf(at + "title"), LocalizationFish::Get(title));
        EXPECT_EQ(Sight::FaultOf(*name->GetComponent<Label>()), "");
        const std::optional<Rect> named = ScreenRect(*name);
        const std::optional<Rect> picture = ScreenRect(*Sight::Find(at + "frame"));
        const std::optional<Rect> card =
            ScreenRect(*Sight::Find("ViewTiny_XinChunActivity/**/" + std::string(cell)));
        ASSERT_TRUE(named && picture && card);
        EXPECT_GE(named->y, picture->Max().y);
        EXPECT_TRUE(Within(*named, *card));
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, NewYearHubInALanguage, testing::Values("en", "zh"));

// The first cast with the meter explains its bonuses and asks for a tap on the same plate.
TEST(CastMeterLesson, AsksForItsTapOnItsOwnPlate) {
    Pilot pilot({.seed = 2});
    pilot.Run("fish 6\nwait 1\ntap m_sprReelIcon\nwait 3\ntap m_sprReelIcon\nawait hints/**/continue");
    const Ref<Node> call = Sight::Find("hints/**/continue");
    const Ref<Node> plate = Sight::Find("castHint/plate");
    ASSERT_TRUE(call && plate);
    EXPECT_TRUE(Within(*ScreenRect(*call), *ScreenRect(*plate)));
}

class FightLessonOnAScreen : public testing::TestWithParam<std::pair<int, int>> {};

// The third catch's stop for a slack line comes while the tension's ribbon stands above it, pulsing: the two
// keep apart at the ribbon's largest.
TEST_P(FightLessonOnAScreen, KeepsItsStopClearOfTheTensionsRibbon) {
    PilotOptions options{.seed = 2};
    options.game.size = {GetParam().first, GetParam().second};
    Pilot pilot(options);
    pilot.Run(
        "fish 2\ncast\nwait 4\npress m_sprReelIcon\nwait 1\nrelease\nawait lesson/tap/hint\nawait "
        "caution/tooLow");
    const Box stop = WorldBox(*Sight::Find("lesson/tap"));
    const Box ribbon = WorldBox(*Sight::Find("caution/tooLow"));
    EXPECT_FALSE(stop.Overlaps(Box::Around(ribbon.Center(), ribbon.Size() * 1.05f)));
}

INSTANTIATE_TEST_SUITE_P(Layout, FightLessonOnAScreen,
                         testing::Values(std::pair{640, 1136}, std::pair{768, 1024}), [](const auto& info) {
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

// At the second place a player who never opened the daily quests is shown their button, while a quest about a
// reel marks the reel's cell: one hand points at a time, and the button's caption stays in sight. Once the
// button has been tapped the cell's hand comes back.
TEST(DailyQuestsGuide, IsTheOneHandShownAndLeavesTheCaptionInSight) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run("home\ngofishing 2\nwait 2\nfish 12\nwait 2");
    const Ref<Node> bar = Sight::Find("ViewInner_InGameAction");
    ASSERT_TRUE(bar && bar->FindDescendant("BlueHandGuide"));
    const auto hands = [] {
        std::vector<Ref<Widget>> shown;
        for (const Ref<Widget>& widget : VisibleWidgets()) {
            const Ref<Sprite> sprite = widget.As<Sprite>();
            if (sprite && sprite->SpriteName() == "hand") shown.push_back(widget);
        }
        return shown;
    };
    ASSERT_EQ(hands().size(), 1u);
    const std::optional<Rect> caption = ScreenRect(*Sight::Find("dailyQuests/text"));
    ASSERT_TRUE(caption);
    EXPECT_FALSE(Overlap(*ScreenRect(hands().front()->GetNode()), *caption));
    // It goes with the bar, which slides out for the fight.
    pilot.Run("cast\nwait 1");
    EXPECT_TRUE(hands().empty());
    pilot.Run("fish 1\nwait 2");
    ASSERT_EQ(hands().size(), 1u);

    pilot.Run("tap dailyQuests\nwait 1.5\nback\nwait 1.5");
    ASSERT_EQ(hands().size(), 1u);
    EXPECT_TRUE(hands().front()->GetNode().IsWithin(*bar->FindDescendant("BlueHandGuide")));
    // At the cells by the screen's right edge it taps from the left, whole (a unit is a pixel here).
    const Ref<Widget> hand = hands().front();
    EXPECT_GE(ScreenRect(hand->GetNode())->width, 0.97f * hand->Width());
}

class PauseOnAScreen : public testing::TestWithParam<std::pair<int, int>> {};

// The pause's ribbon leaves the line's length, under the fish's distance, in sight.
TEST_P(PauseOnAScreen, LeavesTheLinesLengthInSight) {
    PilotOptions options{.save = PreparedSave::Named("level7")};
    options.game.size = {GetParam().first, GetParam().second};
    Pilot pilot(options);
    pilot.Run("home\ngofishing 1\ncast\nfight 2\ntap pause\nwait 1");
    const std::optional<Rect> ribbon = ScreenRect(*Sight::Find("ViewTiny_GamePause/**/title"));
    const std::optional<Rect> length = ScreenRect(*Sight::Find("line/length"));
    ASSERT_TRUE(ribbon && length);
    EXPECT_FALSE(Overlap(*ribbon, *length));
}

INSTANTIATE_TEST_SUITE_P(Layout, PauseOnAScreen, testing::Values(std::pair{640, 1136}, std::pair{768, 1024}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

// Unfolded, every caption of the list stands clear of the screen's bottom edge.
TEST_P(ActionListOnAScreen, KeepsItsCaptionsOffTheScreensEdge) {
    PilotOptions options{.save = PreparedSave::Named("level7")};
    options.game.size = {GetParam().first, GetParam().second};
    Pilot pilot(options);
    pilot.Run("home\ngofishing 2\nwait 1\ntap list\nwait 1.5");
    for (const char* button :
         {"column/aquarium", "column/bag", "column/chests", "row/achievements", "row/handbook"}) {
        SCOPED_TRACE(button);
        const std::optional<Rect> caption = ScreenRect(*Sight::Find(std::string(button) + "/text"));
        ASSERT_TRUE(caption);
        EXPECT_GE(caption->y, 8);
    }
}

// Fights the fish on the line, a quarter of a second at a time, until it is worn out, then lets go of the
// reel for a frame or two: the distance's figure, or none where the fish did not tire within so many fights.
Ref<Node> WearOutTheFish(Pilot& pilot, int fights) {
    for (int i = 0; i < fights && !IsHelpless(TargetFishInfo::m_eCycleState); ++i) pilot.Run("fight 0.25");
    if (!IsHelpless(TargetFishInfo::m_eCycleState)) return nullptr;
    pilot.Release();
    pilot.Step(2);
    return Sight::Find("line/figure");
}

// A worn-out fish's distance grows to seven times its size while the reel is held, and settles back once it
// is let go: the figure is meant to fill the middle of the screen for that moment.
TEST(WornOutFish, GrowsItsDistanceSevenTimesWhileTheReelIsHeld) {
    Pilot pilot({.save = PreparedSave::Named("rich")});
    pilot.Run("home\ngofishing 1\ncast");
    const Ref<Node> figure = WearOutTheFish(pilot, 160);
    ASSERT_TRUE(figure) << "the fish wore out";

    pilot.Press(*Sight::PointToPress("m_sprReelIcon"));
    float largest = 0;
    for (int frame = 0; frame < 40 && IsHelpless(TargetFishInfo::m_eCycleState); ++frame) {
        pilot.Step();
        largest = std::max(largest, figure->LocalScale().x);
    }
    EXPECT_FLOAT_EQ(largest, 7);
    EXPECT_GE(figure->LocalScale().x, 3.5f);
    pilot.Release();
    pilot.Step(60);
    EXPECT_FLOAT_EQ(figure->LocalScale().x, 1);
}

class SwollenDistanceOnAScreen : public testing::TestWithParam<std::pair<int, int>> {};

// The distance of a worn-out fish, grown while the reel is held, fills the open water: it leaves the tension
// gauge, the lesson's tip of the second catch, the reel and its hint in sight.
TEST_P(SwollenDistanceOnAScreen, LeavesTheGaugeTheLessonsTipAndTheReelInSight) {
    for (const auto& [save, catches] : {std::pair{"", 1}, std::pair{"rich", 0}}) {
        SCOPED_TRACE(save);
        PilotOptions options{.seed = 2};
        options.game.size = {GetParam().first, GetParam().second};
        if (*save) options.save = PreparedSave::Named(save);
        Pilot pilot(options);
        pilot.Run(*save ? "home\ngofishing 1\ncast" : fmt::format("fish {}\ncast", catches));
        const Ref<Node> figure = WearOutTheFish(pilot, 200);
        ASSERT_TRUE(figure) << "the fish wore out";
        pilot.Press(*Sight::PointToPress("m_sprReelIcon"));
        int grown = 0;
        for (int frame = 0; frame < 40 && IsHelpless(TargetFishInfo::m_eCycleState); ++frame) {
            pilot.Step();
            if (figure->LocalScale().x > 3.4f && figure->LocalScale().x < 3.6f)
                ++grown;
            else
                continue;
            const std::optional<Rect> drawn = ScreenRect(*figure);
            ASSERT_TRUE(drawn);
            for (const char* other : {"gauge/all/shake/bar/frame", "line/**/distanceNote/paper",
                                      "hints/reelHint", "m_sprReelIcon"}) {
                const Ref<Node> node = Sight::Find(other);
                const std::optional<Rect> rect = node ? ScreenRect(*node) : std::nullopt;
                if (rect)
                    EXPECT_FALSE(Overlap(*drawn, *rect)) << other << " under the distance, frame " << frame;
            }
        }
        EXPECT_GT(grown, 0);
        pilot.Release();
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, SwollenDistanceOnAScreen,
                         testing::Values(std::pair{640, 1136}, std::pair{768, 1024}, std::pair{480, 1000},
                                         std::pair{900, 1200}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

class DistanceLessonOnAScreen : public testing::TestWithParam<std::pair<int, int>> {};

// The distance lesson's last note ("Almost there") on a screen short for its width, fought in bouts that let
// go of the reel, so that the reel's hint comes back under the note: the fish's pin and strength stay in
// sight between them, the hint standing aside where it alone would leave them no room.
TEST_P(DistanceLessonOnAScreen, KeepsThePinInSightUnderItsLastNote) {
    constexpr float kShrinksAway = 10;  // the pin of a helpless fish this near, as the landing begins
    PilotOptions options;
    options.game.size = {GetParam().first, GetParam().second};
    Pilot pilot(options);
    pilot.Run("fish 1\ncast");
    int read = 0;
    for (int bout = 0; bout < 200; ++bout) {  // a bout after the landing ends at once
        pilot.Run("fight 0.25");
        const Ref<Node> note = Sight::Find("line/**/distanceNote/text");
        if (!note || note->GetComponent<Label>()->Key() != "New_Distance_teachingtip_06") continue;
        if (TargetFishInfo::m_fVirDist <= kShrinksAway) continue;
        ++read;
        EXPECT_TRUE(Sight::Find("strength/pin/lean/plate") && Sight::Find("strength/bar/track"))
            << "bout " << bout;
    }
    EXPECT_GT(read, 0) << "the last note came up";
}

INSTANTIATE_TEST_SUITE_P(Layout, DistanceLessonOnAScreen,
                         testing::Values(std::pair{768, 1024}, std::pair{900, 1200}), [](const auto& info) {
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

// The history of the wheel: a row behind each line, in the line's order, with the pip of the line's grade.
TEST(WheelHistory, PutsARowInItsGradesColourBehindEachLine) {
    Pilot pilot({.save = PreparedSave::Named("rich")});
    pilot.Run(
        "home\nwait 1\nrewards wheel\nwait 1.5\ntap bt_roll_ten\nwait 6\ntap ten/ok\nwait 0.5\ntap "
        "history\nwait 0.5");
    const Ref<Node> lines = Sight::Find("history/**/lines");
    const Ref<Node> rows = Sight::Find("history/**/rows");
    ASSERT_TRUE(lines && rows);
    const Label& text = *lines->GetComponent<Label>();
    ASSERT_EQ(rows->ChildCount(), text.LineCount());
    ASSERT_EQ(rows->ChildCount(), 10);

    const Box all = WorldBox(*lines);
    const float pitch = all.Size().y / 10;
    std::size_t start = 0;
    for (int i = 0; i < rows->ChildCount(); ++i) {
        SCOPED_TRACE(i);
        const Ref<Node> row = rows->Children()[i];
        const Ref<Sprite> pip = row->Find("pip")->GetComponent<Sprite>();
        // Each line opens with its grade's colour, "[rrggbb]".
        const std::string colour = text.Text().substr(start + 1, 6);
        start = text.Text().find('\n', start) + 1;
        EXPECT_EQ(pip->GetColor(), Color::Hex(std::stoi(colour, nullptr, 16)));
        const float middle = WorldBox(pip->GetNode()).Center().y;
        EXPECT_NEAR(middle, all.max.y - pitch * (i + 0.5f), pitch / 2);
        EXPECT_EQ(row->Find("band")->IsActiveInTree(), i % 2 == 0);
    }
}

class CouponsInALanguage : public testing::TestWithParam<const char*> {};

// A coupon's worth and its unit stand side by side in the middle of its stub, clear of the notch at its edge
// and of the tear line, which its picture draws 6 units inside its left border (drawn as it is, however wide
// the coupon).
TEST_P(CouponsInALanguage, ShowTheirWorthOnTheStub) {
    constexpr float kStubMargin = 16;
    PilotOptions options{.save = PreparedSave::Named("rich")};
    options.game.language = GetParam();
    Pilot pilot(options);
    pilot.Run("home\nwait 1\ngive Coupon_upgrade\ngive Coupon_box_0004\nwait 0.5\nopen coupons\nwait 1.5");
    for (const char* tab : {"upgrade", "chest"}) {
        SCOPED_TRACE(tab);
        pilot.Tap(fmt::format("ViewTiny_Coupon/**/{}Tab", tab));
        pilot.Wait(0.5);
        const std::string coupon = fmt::format("ViewTiny_Coupon/**/{}List/**/coupon/", tab);
        const Ref<Node> number = Sight::Find(coupon + "worth/number");
        const Ref<Node> unit = Sight::Find(coupon + "worth/unit");
        const Ref<Node> bg = Sight::Find(coupon + "bg");
        ASSERT_TRUE(number && unit && bg);
        const std::optional<Rect> stub = ScreenRect(*bg);
        const SpriteFrame* picture = Atlas::Find(bg->GetComponent<Sprite>()->SpriteName());
        ASSERT_TRUE(stub && picture);
        const float scale = stub->height / bg->GetComponent<Widget>()->Height();
        const float tear = stub->x + (picture->borderMin.x - 6) * scale;
        const float margin = stub->x + kStubMargin * scale;
        const float numberWidth = number->GetComponent<Label>()->PrintedSize().x * scale;
        const float numberMiddle = ScreenRect(*number)->Center().x;
        const float left = numberMiddle - numberWidth / 2;
        const float right = ScreenRect(*unit)->x + unit->GetComponent<Label>()->PrintedSize().x * scale;
        EXPECT_GE(left, margin - 0.5f);
        EXPECT_LE(numberMiddle + numberWidth / 2, ScreenRect(*unit)->x);
        EXPECT_LE(right, tear);
        EXPECT_NEAR((left + right) / 2, (margin + tear) / 2, 2 * scale);  // the two as one, in the middle
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, CouponsInALanguage, testing::Values("zh", "en", "id"));

class NewYearOnAScreen : public testing::TestWithParam<std::tuple<const char*, std::pair<int, int>>> {
protected:
    // The live festival's fourth day, with knots and fireworks to spend.
    PilotOptions Options() const {
        CallBorad_QueueAndData::isignore = true;
        PilotOptions options{.date = {2027, 2, 8, 10, 30, 0}, .save = PreparedSave::Named("late")};
        options.game.language = std::get<0>(GetParam());
        options.game.size = {std::get<1>(GetParam()).first, std::get<1>(GetParam()).second};
        options.game.serverConfig = standin::ServerConfig::ShippedFile();
        return options;
    }
    static void OpenTheHub(Pilot& pilot) {
        pilot.Run(
            "home\nwait 2\ndismiss\nwait 1\nnewyear knots 25\nnewyear fireworks 12\ntap newYear\nwait 1.5");
    }
};

// A packet of a day gone by says that it was missed where today's has its button, clear of the price that
// every card names.
TEST_P(NewYearOnAScreen, AMissedRedPacketSaysSoClearOfItsPrice) {
    Pilot pilot(Options());
    OpenTheHub(pilot);
    pilot.Run("tap RedPackets\nwait 1.5");
    int missed = 0;
    for (int card = 0; card < 9; ++card) {
        const std::string path = fmt::format("ViewTiny_RedpacketActivity/**/packet{:02}/", card);
        const Ref<Node> mark = Sight::Find(path + "missed");
        const Ref<Node> price = Sight::Find(path + "price/text");
        if (!mark || !price || !ScreenRect(*mark) || !ScreenRect(*price)) continue;
        ++missed;
        EXPECT_FALSE(Overlap(*ScreenRect(*mark), *ScreenRect(*price))) << path;
        EXPECT_EQ(Sight::TextOf(path + "missed"), LocalizationFish::Get("_RedPack_Missed"));
    }
    EXPECT_GT(missed, 0) << "the 5th to the 7th are gone by";
}

// The launch scene's night fills the screen of every shape: nothing of home shows beside or above it.
TEST_P(NewYearOnAScreen, TheLaunchSceneCoversTheScreen) {
    Pilot pilot(Options());
    OpenTheHub(pilot);
    pilot.Run("tap Fireworks\nwait 1.5\ntap lightTen\nwait 1");
    const Ref<Node> sky = Sight::Find("ViewTiny_IgniteFireWork/**/sky");
    ASSERT_TRUE(sky);
    const std::optional<Rect> night = ScreenRect(*sky);
    ASSERT_TRUE(night);
    constexpr float kRounding = 0.5f;  // of a pixel
    EXPECT_LE(night->x, kRounding);
    EXPECT_LE(night->y, kRounding);
    EXPECT_GE(night->Max().x, static_cast<float>(Screen::Width()) - kRounding);
    EXPECT_GE(night->Max().y, static_cast<float>(Screen::Height()) - kRounding);
}

INSTANTIATE_TEST_SUITE_P(Layout, NewYearOnAScreen,
                         testing::Combine(testing::Values("en", "zh"),
                                          testing::Values(std::pair{640, 1136}, std::pair{640, 1386},
                                                          std::pair{640, 960}, std::pair{768, 1024})),
                         [](const auto& info) {
                             return fmt::format("{}_{}x{}", std::get<0>(info.param),
                                                std::get<1>(info.param).first,
                                                std::get<1>(info.param).second);
                         });

// ---- The shop

// The pixels of the screen that a node draws, with what it holds: those that change when it is hidden.
class Footprint {
public:
    Footprint(Pilot& pilot, Node& node) {
        const Image shown = Picture(pilot);
        node.SetActive(false);
        const Image hidden = Picture(pilot);
        node.SetActive(true);
        m_width = shown.width;
        m_drawn.resize(std::size_t(shown.width) * shown.height);
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                const std::uint8_t* a = shown.At(x, y);
                const std::uint8_t* b = hidden.At(x, y);
                int change = 0;
                for (int c = 0; c < 3; ++c) change = std::max(change, std::abs(a[c] - b[c]));
                m_drawn[std::size_t(y) * m_width + x] = change > kNoise;
            }
        }
    }

    // How many pixels both draw.
    int Shared(const Footprint& other) const {
        int shared = 0;
        for (std::size_t i = 0; i < m_drawn.size(); ++i) shared += m_drawn[i] && other.m_drawn[i];
        return shared;
    }

    int Size() const { return int(std::count(m_drawn.begin(), m_drawn.end(), true)); }

private:
    static constexpr int kNoise = 24;  // of 255: the edges that a neighbour's smoothing tints

    static Image Picture(Pilot& pilot) {
        const TemporaryFolder folder;
        pilot.Shot(folder.Path() / "shot.png");
        return *Image::Decode(*Files::Read(folder.Path() / "shot.png"));
    }

    int m_width = 0;
    std::vector<bool> m_drawn;
};

class JewelShopOnAScreen : public testing::TestWithParam<std::tuple<const char*, std::pair<int, int>>> {};

// The live configuration's offer on the 60-yuan pack runs for years: its count-down, days and all, covers
// none of the pack's jewels, and its seal covers none of the count-down.
TEST_P(JewelShopOnAScreen, KeepsTheCountdownOfAnOfferOffTheJewelsAndTheSeal) {
    PilotOptions options{.date = DateTime(2027, 5, 11, 10, 0, 0), .save = PreparedSave::Named("returning")};
    options.game.language = std::get<0>(GetParam());
    options.game.size = {std::get<1>(GetParam()).first, std::get<1>(GetParam()).second};
    options.game.serverConfig = standin::ServerConfig::ShippedFile();
    Pilot pilot(options);
    pilot.Run("callboard off\nhome\nwait 3\ndismiss\nopen jewels\nwait 1.5");
    const std::string card = "ViewTiny_BuyJewel/**/Item4/bgBtn/";
    const Ref<Node> plate = Sight::Find(card + "FristPayDoubleSign/countDown");
    const Ref<Node> seal = Sight::Find(card + "FristPayDoubleSign");
    const Ref<Node> heap = Sight::Find(card + "jewel/heap");
    ASSERT_TRUE(plate && seal && heap);
    // What glows in and out would change between two pictures.
    for (const char* glow : {"EffectObj", "FristPayDoubleSign/FristPayDoubleSignEff"})
        Sight::Find(card + glow)->SetActive(false);
    const Footprint countdown(pilot, *plate);
    plate->SetActive(false);  // so that what it covers shows
    const Footprint jewels(pilot, *heap);
    const Footprint sealAlone(pilot, *seal);
    plate->SetActive(true);
    ASSERT_GT(countdown.Size(), 0);
    ASSERT_GT(jewels.Size(), 0);
    ASSERT_GT(sealAlone.Size(), 0);
    EXPECT_EQ(countdown.Shared(jewels), 0) << "pixels of the jewels under the count-down";
    EXPECT_EQ(countdown.Shared(sealAlone), 0) << "pixels of the count-down under the seal";
    EXPECT_TRUE(Within(*ScreenRect(*Sight::Find(card + "FristPayDoubleSign/countDown/plate")),
                       *ScreenRect(*Sight::Find("ViewTiny_BuyJewel/**/Item4/bgBtn"))));
    EXPECT_TRUE(Sight::TextFaults().empty()) << Sight::TextFaults().front();
}

INSTANTIATE_TEST_SUITE_P(Layout, JewelShopOnAScreen,
                         testing::Combine(testing::Values("en", "zh"),
                                          testing::Values(std::pair{640, 1136}, std::pair{768, 1024})),
                         [](const auto& info) {
                             const auto size = std::get<1>(info.param);
                             return fmt::format("{}_{}x{}", std::get<0>(info.param), size.first, size.second);
                         });

}  // namespace
}  // namespace nv
