// The stun lesson of a new player's fifth fight, as it lies on screens of both shapes: its panels, its notes,
// the fight's messages and the fish's distance each stand where nothing else is drawn, and one tip speaks at
// a time. The drag lesson's panel, which asks for a sideways flick, keeps clear of its prompt too.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Box.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "game/fishing/FirstCatches.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/player/UserInfo.h"
#include "pilot/Angler.h"
#include "pilot/Pilot.h"
#include "pilot/PreparedSave.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// In world space, by the widget's own size: a panel that takes taps on the whole screen is drawn smaller.
std::optional<Box> WorldBox(const char* path) {
    const Ref<Node> node = Sight::Find(path);
    const Ref<Widget> widget = node && ScreenRect(*node) ? node->GetComponent<Widget>() : nullptr;
    if (!widget) return std::nullopt;
    return widget->Bounds().Transformed(node->WorldMatrix());
}

std::optional<Rect> Drawn(const char* path) {
    const Ref<Node> node = Sight::Find(path);
    return node ? ScreenRect(*node) : std::nullopt;
}

// Where a label's words are, within a box that may be wider: a message begins at the left of its box.
std::optional<Rect> Printed(const char* path) {
    const Ref<Node> node = Sight::Find(path);
    std::optional<Rect> rect = node ? ScreenRect(*node) : std::nullopt;
    const Ref<Label> label = node ? node->GetComponent<Label>() : nullptr;
    if (!rect || !label || label->Width() <= 0) return rect;
    rect->width = std::min(rect->width, label->PrintedSize().x * rect->width / label->Width());
    return rect;
}

std::string Describe(const Box& box) {
    return fmt::format("{:.3f}..{:.3f} high, {:.3f}..{:.3f} across", box.min.y, box.max.y, box.min.x,
                       box.max.x);
}

// The tension gauge's panel, by its own size (it takes taps on the whole screen), which holds its words.
Box LessonPanelHoldingItsWords() {
    const Box panel = *WorldBox("Tension/lesson/tap");
    const Ref<Label> words = Sight::Find("Tension/lesson/tap/hint")->GetComponent<Label>();
    const Box printed = Box::Around(WorldBox("Tension/lesson/tap/hint")->Center(),
                                    words->PrintedSize() * panel.Size().x / 600.0f);
    EXPECT_TRUE(panel.Contains(printed.min) && panel.Contains(printed.max))
        << "panel " << Describe(panel) << ", words " << Describe(printed) << ": " << words->Text();
    return panel;
}

// A flick's prompt's words at the largest of their pulse.
Box PromptWords(const std::string& prompt) {
    const std::string path = prompt + "/text";
    const Box pulsing = *WorldBox(path.c_str());
    return Box::Around(pulsing.Center(), pulsing.Size() * 1.08f / Sight::Find(path)->LocalScale().y);
}

class StunLessonOnAScreen : public testing::TestWithParam<std::pair<int, int>> {
protected:
    // The docs' folder of the lesson: four fish landed by a fair player, and the fifth on the line.
    StunLessonOnAScreen() {
        pilot.Run("fish 4");
        angler.Cast();
    }

    static PilotOptions Options() {
        PilotOptions options{.seed = 2};
        options.game.size = {GetParam().first, GetParam().second};
        return options;
    }

    Pilot pilot{Options()};
    Angler angler{pilot};
};

// The distance keeps its size through the lesson (the game stops at its panels, and a growing figure would
// stop over the water with it), and neither tip of the stun bar stands over the other.
TEST_P(StunLessonOnAScreen, DrawsItsPanelsNotesAndTheDistanceApart) {
    int frame = 0;
    int checked = 0;
    angler.Fight([&] {
        if (++frame % 5) return false;
        const std::optional<Rect> figure = Drawn("line/figure");
        if (!figure) return false;
        ++checked;
        // The stop's panel by its words: the panel takes taps on the whole screen.
        for (const char* other :
             {"lesson/tap/hint", "lesson/tap/continue", "notes/skillNote", "messages/**/text"}) {
            const std::optional<Rect> rect = Printed(other);
            if (rect)
                EXPECT_FALSE(Overlap(*figure, *rect))
                    << other << " at " << rect->x << "," << rect->y << " " << rect->width << "x"
                    << rect->height << " and the distance at " << figure->x << "," << figure->y << " "
                    << figure->width << "x" << figure->height << ", frame " << frame;
        }
        EXPECT_FALSE(Drawn("stunNotes/stunPoint") && Drawn("stunNotes/stunValue")) << "frame " << frame;
        return false;
    });
    EXPECT_GT(checked, 100);
}

// A stop that saves the line says to let go: the lesson's "Reel until…" and its stun power wait until it is
// tapped away, and so does the hint to hold the reel, which stands where the stops' panel ends.
TEST_P(StunLessonOnAScreen, LetsAStopThatSavesTheLineSpeakAlone) {
    SubCtrl_Tension& gauge = *InGameUICtrl::GetCtrl_Tension();
    // Past the first of the lesson's stops, the player is to reach the mark again with some power in the bar.
    angler.Fight([&] {
        return InGameStateCtrl::GETCurrent() == STATE_INGAME::Fighting && gauge.PowerValue() > 0 &&
               Drawn("stunNotes/stunPoint") && !Drawn("lesson/tap/hint");
    });
    ASSERT_TRUE(Drawn("stunNotes/stunPoint")) << EnumName(InGameStateCtrl::GETCurrent());

    gauge.TutTensionCtrl(false, 1);  // as the fight's check does when the tension stays too high
    pilot.Step(30);
    SubCtrl_Tension::Nooperation();
    pilot.Step();
    EXPECT_TRUE(Drawn("stopNotes/tooHigh"));
    EXPECT_FALSE(Drawn("stunNotes/stunPoint"));
    EXPECT_FALSE(Drawn("stunNotes/stunValue"));
    EXPECT_FALSE(Drawn("hints/reelHint"));

    pilot.Wait(1);
    pilot.Tap("Tension/**/tap");
    pilot.Step(2);
    EXPECT_FALSE(Drawn("stopNotes/tooHigh"));
    EXPECT_NE(static_cast<bool>(Drawn("stunNotes/stunPoint")),
              static_cast<bool>(Drawn("stunNotes/stunValue")));
}

// The stun runs out while a stop that saves the line is up: its note that the fish is stunned goes with it,
// not staying on after the stop as though the fish still were.
TEST_P(StunLessonOnAScreen, TheStunnedNoteGoesWithAStunThatEndsDuringAStop) {
    SubCtrl_Tension& gauge = *InGameUICtrl::GetCtrl_Tension();
    angler.Fight([&] { return gauge.IsStunActive() && Drawn("notes/skillNote"); });
    ASSERT_TRUE(gauge.IsStunActive());

    gauge.TutTensionCtrl(false, 1);  // as the fight's check does when the tension stays too high
    for (int frame = 0; frame < 60 * 30 && gauge.GetDizzyState() != POWER_STATE::Idle; ++frame) pilot.Step();
    ASSERT_EQ(gauge.GetDizzyState(), POWER_STATE::Idle);
    pilot.Wait(1);
    pilot.Tap("Tension/**/tap");
    pilot.Step(2);
    EXPECT_FALSE(Drawn("stopNotes/tooHigh"));
    EXPECT_FALSE(Drawn("notes/skillNote"));
}

// The panel that asks for the flick holds its words and stands clear of what is drawn about it: the flick's
// prompt under it, which keeps to the reel and so comes up towards the middle on a screen shorter than 2:3
// (its words at their largest), the fish's pin and strength, and the stun bar's notes above it.
TEST_P(StunLessonOnAScreen, StandsTheFlicksPanelClearOfItsPromptThePinAndTheNotes) {
    int stops = 0;
    int asked = 0;
    angler.Fight([&] {
        if (!Drawn("Tension/lesson/tap/hint")) return false;
        ++stops;  // each of the lesson's panels, the stops' and the flick's
        const Box panel = LessonPanelHoldingItsWords();
        if (!Drawn("stunPrompt/text")) return false;
        ++asked;
        const Box prompt = PromptWords("stunPrompt");
        EXPECT_FALSE(panel.Overlaps(prompt))
            << "panel " << Describe(panel) << ", prompt " << Describe(prompt);
        for (const char* arrow :
             {"stunPrompt/way/chevron0", "stunPrompt/way/chevron1", "stunPrompt/way/chevron2"})
            EXPECT_FALSE(prompt.Overlaps(*WorldBox(arrow))) << arrow << " " << Describe(*WorldBox(arrow));
        for (const char* other : {"strength/pin/lean/plate", "strength/bar/track",
                                  "stunNotes/stunValue/paper", "stunNotes/stunPoint/paper", "line/figure"}) {
            const std::optional<Box> box = WorldBox(other);
            if (box)
                EXPECT_FALSE(panel.Overlaps(*box))
                    << other << " " << Describe(*box) << ", panel " << Describe(panel);
        }
        return false;
    });
    EXPECT_GT(stops, 0);
    EXPECT_GT(asked, 0);
}

// The pilot looks at every frame of a lesson: a note moved onto the fish's distance, over it and the line's
// length below it, fails the run, naming both.
TEST_P(StunLessonOnAScreen, FailsARunWhoseNoteCoversTheDistance) {
    angler.Fight([] { return Drawn("stunNotes/stunPoint").has_value(); });
    const Ref<Node> note = Sight::Find("stunNotes/stunPoint");
    ASSERT_TRUE(note);
    const Vec3 figure = Sight::Find("line/figure")->Position();
    note->SetPosition({figure.x, figure.y + 0.05f, note->Position().z});  // its paper hangs below its point
    try {
        pilot.Step();
        ADD_FAILURE() << "the run went on";
    } catch (const PilotDefect& defect) {
        EXPECT_THAT(defect.what(), testing::HasSubstr("stunPoint"));
        EXPECT_THAT(defect.what(), testing::HasSubstr("over ViewInner_InGameFighting(Clone)/Panel/line/"));
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, StunLessonOnAScreen,
                         testing::Values(std::pair{540, 960}, std::pair{768, 1024}), [](const auto& info) {
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// The drag lesson, at the second catch of the second place, asks for a sideways flick: its panel holds its
// words and stays clear of the prompt's words over the reel.
class DragLessonOnAScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(DragLessonOnAScreen, StandsItsPanelClearOfThePrompt) {
    PilotOptions options{.save = PreparedSave{.level = 7, .placesEntered = 2}};
    options.game.size = {GetParam().first, GetParam().second};
    Pilot pilot(options);
    pilot.Run("home");
    UserInfo::PlayData().m_nSceneCatchCnt = 1;
    UserInfo::PlayData().m_nCatchCnt = 8;
    Angler angler(pilot);
    angler.GoFishing(FirstCatches::kDragLessonStage);
    angler.Cast();
    int asked = 0;
    angler.Fight([&] {
        TargetFishInfo::m_fCurHP = TargetFishInfo::m_fHP;  // until the fish leaps
        if (InGameStateCtrl::IsFighting()) TargetFishInfo::m_fVirDist = 30;
        const char* prompt = Drawn("leftPrompt/text")    ? "leftPrompt"
                             : Drawn("rightPrompt/text") ? "rightPrompt"
                                                         : nullptr;
        if (!prompt || !Drawn("Tension/lesson/tap/hint")) return InGameInfo::m_bUseDargOk;
        ++asked;
        const Box panel = LessonPanelHoldingItsWords();
        const Box words = PromptWords(prompt);
        EXPECT_FALSE(panel.Overlaps(words)) << "panel " << Describe(panel) << ", prompt " << Describe(words);
        return InGameInfo::m_bUseDargOk;
    });
    EXPECT_GT(asked, 0);
}

INSTANTIATE_TEST_SUITE_P(Layout, DragLessonOnAScreen,
                         testing::Values(std::pair{540, 960}, std::pair{768, 1024}), [](const auto& info) {
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

}  // namespace
}  // namespace nv
