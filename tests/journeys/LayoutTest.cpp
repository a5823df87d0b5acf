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

#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/social/CallBoardItemData.h"
#include "pilot/Pilot.h"
#include "pilot/PreparedSave.h"
#include "pilot/Sight.h"
#include "standin/server/ServerConfig.h"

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

}  // namespace
}  // namespace nv
