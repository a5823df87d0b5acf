// While a lesson runs, what it puts up (its notes, its panels, its prompts' words and arrows) never stands
// over what a fight is read by: the fish's distance, the line's length and the fight's warnings, at whatever
// size they are drawn (the distance grows while a helpless fish is reeled in, the warnings pulse). Nor do the
// fish's pin and strength bar meet them; nor does a note stand over the pin, the bar or the reel, nor a
// message of the fight meet the pin, the bar or a note, nor a note another note or the reel's hint. While a
// bubble of the pin speaks of the fish, the pin and the bar are in sight. Each frame of a lesson is looked
// at, while anything of it can be seen (a note fading in at a third of its alpha is read), so every journey
// and tour that plays one checks it on the screen it plays on.

#include <algorithm>
#include <array>
#include <optional>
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

// What a frame of a lesson shows, by what it is to the player.
enum class Kind { Read, Fish, Reel, Lesson, Hint, Message };

struct Drawn {
    std::string path;
    Box box;
    Kind kind;
};

// Which of them may not meet, and how a failure names the pair.
struct Apart {
    Kind over;
    Kind under;
    std::string_view says;
    std::string_view joins = "over";
};
constexpr std::array<Apart, 11> kApart{{
    {Kind::Lesson, Kind::Read, "a lesson covers what the fight is read by"},
    {Kind::Hint, Kind::Read, "a lesson covers what the fight is read by"},
    {Kind::Fish, Kind::Read, "the fish's pin or strength meets what the fight is read by", "and"},
    {Kind::Lesson, Kind::Fish, "a lesson covers the fish's pin or strength"},
    {Kind::Hint, Kind::Fish, "a lesson covers the fish's pin or strength"},
    {Kind::Lesson, Kind::Reel, "a lesson covers the reel"},
    {Kind::Lesson, Kind::Hint, "a lesson's note and the reel's hint meet", "and"},
    {Kind::Message, Kind::Read, "a message of the fight covers what the fight is read by"},
    {Kind::Message, Kind::Fish, "a message of the fight meets the fish's pin or strength", "and"},
    {Kind::Message, Kind::Lesson, "a message of the fight and a lesson's note meet", "and"},
    {Kind::Lesson, Kind::Lesson, "two notes of a lesson meet", "and"},
}};

std::string Describe(const Drawn& drawn) {
    constexpr float kRootHeight = 1000;  // where the interface's root stands, two units high
    return fmt::format("{} ({:.0f}..{:.0f} across, {:.0f}..{:.0f} up)", drawn.path, drawn.box.min.x * 500,
                       drawn.box.max.x * 500, (drawn.box.min.y - kRootHeight) * 500,
                       (drawn.box.max.y - kRootHeight) * 500);
}

// The alpha that it is drawn with: its own, times that of every widget above it.
float DrawnAlpha(const Widget& widget) {
    float alpha = widget.Alpha();
    for (const Node* at = widget.GetNode().Parent().Get(); at; at = at->Parent().Get())
        if (const Ref<Widget> above = at->GetComponent<Widget>())
            alpha *= std::clamp(above->Alpha(), 0.f, 1.f);
    return std::clamp(alpha, 0.f, 1.f);
}

std::optional<Kind> KindOf(std::string_view path) {
    if (std::ranges::any_of(kRead, [&](std::string_view tail) { return EndsWith(path, tail); }) ||
        (HasGroup(path, "caution") && (HasGroup(path, "tooLow") || HasGroup(path, "tooHigh"))))
        return Kind::Read;
    if (HasGroup(path, "strength") && (HasGroup(path, "pin") || HasGroup(path, "bar"))) return Kind::Fish;
    if (EndsWith(path, "m_sprReelIcon")) return Kind::Reel;
    if (HasGroup(path, "messages") && HasGroup(path, "column")) return Kind::Message;
    if (HasGroup(path, "Reel") && HasGroup(path, "hints")) return Kind::Hint;
    for (const std::string_view group : kLessons)
        if (HasGroup(path, group)) return Kind::Lesson;
    return std::nullopt;
}

// The note that a part of a lesson belongs to: the path down to the child of its group.
std::string_view NoteOf(std::string_view path) {
    for (size_t end = path.find('/'); end != std::string_view::npos; end = path.find('/', end + 1)) {
        const std::string_view head = path.substr(0, end);
        const std::string_view last = head.substr(head.rfind('/') + 1);
        if (std::ranges::find(kLessons, last) == kLessons.end()) continue;
        const size_t next = path.find('/', end + 1);
        return next == std::string_view::npos ? path : path.substr(0, next);
    }
    return path;
}

// A bubble of the pin, which points at the fish's mood and strength.
bool IsPinBubble(std::string_view path) {
    return HasGroup(path, "strength") && HasGroup(path, "notes");
}

// What is about the thing it meets: the pin's own bubbles point at it, and the bar's glow is a halo around it
// that a lesson lights.
bool IsExcused(const Drawn& over, const Drawn& under) {
    // The parts of one note (its paper, words and arrow) lie on one another.
    if (over.kind == Kind::Lesson && under.kind == Kind::Lesson)
        return NoteOf(over.path) == NoteOf(under.path);
    // A flick's prompt lies on the reel, and what the reel puts up itself (its hints, the cast meter's note)
    // stands by it about it.
    if (over.kind == Kind::Lesson && under.kind == Kind::Reel)
        return HasGroup(over.path, "prompts") || HasGroup(over.path, "Reel");
    if (over.kind != Kind::Lesson || under.kind != Kind::Fish) return false;
    const bool pointsAtThePin = HasGroup(over.path, "strength") && EndsWith(over.path, "arrow");
    return pointsAtThePin || EndsWith(under.path, "bar/light");
}

void WatchLessons() {
    if (!IsLessonOn()) return;
    std::vector<Drawn> drawn;
    for (const Ref<Widget>& widget : VisibleWidgets()) {
        const std::string path = InFight(widget->GetNode());
        if (path.empty() || DrawnAlpha(*widget) <= 0) continue;
        if (dynamic_cast<const Label*>(widget.Get()) && static_cast<const Label&>(*widget).Text().empty())
            continue;
        Box box = DrawnBox(*widget);
        if (box.IsEmpty() || box.Size().x <= 0 || box.Size().y <= 0) continue;
        const std::optional<Kind> kind = KindOf(path);
        if (!kind) continue;
        // The reel is read at its place, not where a flick swings it or the fight's end slides it for a
        // moment.
        if (*kind == Kind::Reel) {
            const Node& place = *widget->GetNode().Parent()->Parent()->Parent();  // the button's, the slide's
            const Vec2 away = Vec2(widget->GetNode().Position()) - Vec2(place.Position());
            box = {box.min - away, box.max - away};
        }
        drawn.push_back({path, box, *kind});
    }
    for (const Apart& apart : kApart)
        for (const Drawn& over : drawn)
            for (const Drawn& under : drawn)
                if (over.kind == apart.over && under.kind == apart.under && !IsExcused(over, under) &&
                    over.box.Overlaps(under.box))
                    throw PilotDefect(
                        fmt::format("{}: {} {} {} (from the screen's middle, in thousandths of "
                                    "its height)",
                                    apart.says, Describe(over), apart.joins, Describe(under)));
    const auto bubble = std::ranges::find_if(drawn, [](const Drawn& it) { return IsPinBubble(it.path); });
    if (bubble != drawn.end() &&
        std::ranges::none_of(drawn, [](const Drawn& it) { return it.kind == Kind::Fish; })) {
        throw PilotDefect(
            fmt::format("a bubble of the fish's pin is up while the pin and its strength are out of "
                        "sight: {} (from the screen's middle, in thousandths of its height)",
                        Describe(*bubble)));
    }
}

const PilotWatch kWatch(&WatchLessons);

}  // namespace
}  // namespace nv
