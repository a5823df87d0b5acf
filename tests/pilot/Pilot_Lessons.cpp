// While a lesson runs, what it puts up (its notes, its panels, its prompts' words and arrows) never stands
// over what a fight is read by: the fish's distance, the line's length and the fight's warnings, at whatever
// size they are drawn (the distance grows while a helpless fish is reeled in, the warnings pulse). Nor do the
// fish's pin and strength bar meet them. Each frame of a lesson is looked at, so every journey and tour that
// plays one checks it on the screen it plays on.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/ui/Box.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/tutorial/Tut_Switch.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

// The parts of the fighting screen that a player reads for the fight itself, besides the warnings of a line
// too slack or too tight (the ribbons under "caution", with their words).
constexpr std::array<std::string_view, 2> kRead{"line/figure", "line/length"};

// The groups that a lesson puts up: notes by the gauges, the stops' panels, the hints and the prompts.
constexpr std::array<std::string_view, 8> kLessons{"needleNotes", "stunNotes", "stopNotes", "lesson",
                                                   "notes",       "hints",     "prompts",   "guideBubble"};

bool IsLessonOn() {
    return Tut_Switch::sm_bTutHP || Tut_Switch::sm_bTutDistance || Tut_Switch::sm_bTutTension ||
           Tut_Switch::sm_bTutBreakLine || Tut_Switch::sm_bTutUnHook || Tut_Switch::sm_bTutorialAnger ||
           Tut_Switch::sm_bTutorialDrag;
}

// The path from the fighting screen down, "UI_InGame(Clone)/.../figure", or empty for a node outside it.
std::string InFight(const Node& node) {
    std::string path;
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (at->Name().starts_with("UI_InGame")) return path;
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    }
    return {};
}

bool EndsWith(std::string_view path, std::string_view tail) {
    return path == tail || (path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/');
}

bool HasGroup(std::string_view path, std::string_view group) {
    for (size_t at = path.find(group); at != std::string_view::npos; at = path.find(group, at + 1)) {
        const bool starts = at == 0 || path[at - 1] == '/';
        const size_t end = at + group.size();
        if (starts && (end == path.size() || path[end] == '/')) return true;
    }
    return false;
}

// What a widget draws, in world space: a label by its printed words, which its box may be far wider than.
Box DrawnBox(const Widget& widget) {
    const Box box = widget.Bounds().Transformed(widget.GetNode().WorldMatrix());
    const auto* label = dynamic_cast<const Label*>(&widget);
    if (!label || label->Width() <= 0 || label->Height() <= 0) return box;
    const Vec2 scale = box.Size() / widget.Size();
    const Vec2 printed = glm::min(label->PrintedSize() * scale, box.Size());
    // The words stand at the pivot's side of the box, and in its middle for a centred one.
    const Vec2 share = PivotShare(widget.GetPivot());
    const Vec2 min = box.min + (box.Size() - printed) * share;
    return {min, min + printed};
}

struct Drawn {
    std::string path;
    Box box;
};

std::string Describe(const Drawn& drawn) {
    constexpr float kRootHeight = 1000;  // where the interface's root stands, two units high
    return fmt::format("{} ({:.0f}..{:.0f} across, {:.0f}..{:.0f} up)", drawn.path, drawn.box.min.x * 500,
                       drawn.box.max.x * 500, (drawn.box.min.y - kRootHeight) * 500,
                       (drawn.box.max.y - kRootHeight) * 500);
}

void WatchLessons() {
    if (!IsLessonOn()) return;
    std::vector<Drawn> read;
    std::vector<Drawn> lessons;
    std::vector<Drawn> fish;  // the fish's pin and strength bar, which keep clear of them too
    for (const Ref<Widget>& widget : VisibleWidgets()) {
        const std::string path = InFight(widget->GetNode());
        if (path.empty() || widget->GetColor().a <= 0) continue;
        if (dynamic_cast<const Label*>(widget.Get()) && static_cast<const Label&>(*widget).Text().empty())
            continue;
        const Box box = DrawnBox(*widget);
        if (box.IsEmpty() || box.Size().x <= 0 || box.Size().y <= 0) continue;
        const bool isRead =
            std::ranges::any_of(kRead, [&](std::string_view tail) { return EndsWith(path, tail); }) ||
            (HasGroup(path, "caution") && (HasGroup(path, "tooLow") || HasGroup(path, "tooHigh")));
        if (isRead) {
            read.push_back({path, box});
            continue;
        }
        if (HasGroup(path, "strength") && (HasGroup(path, "pin") || HasGroup(path, "bar"))) {
            fish.push_back({path, box});
            continue;
        }
        for (const std::string_view group : kLessons) {
            if (!HasGroup(path, group)) continue;
            lessons.push_back({path, box});
            break;
        }
    }
    for (const Drawn& lesson : lessons)
        for (const Drawn& shown : read)
            if (lesson.box.Overlaps(shown.box))
                throw PilotDefect(
                    fmt::format("a lesson covers what the fight is read by: {} over {} (from the "
                                "screen's middle, in thousandths of its height)",
                                Describe(lesson), Describe(shown)));
    for (const Drawn& part : fish)
        for (const Drawn& shown : read)
            if (part.box.Overlaps(shown.box))
                throw PilotDefect(
                    fmt::format("the fish's pin or strength meets what the fight is read by: {} "
                                "and {} (from the screen's middle, in thousandths of its height)",
                                Describe(part), Describe(shown)));
}

const PilotWatch kWatch(&WatchLessons);

}  // namespace
}  // namespace nv
