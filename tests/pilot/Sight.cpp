/*
 * Answers from the live scene what a player sees and can press; nothing is cached, so an answer
 * holds only for the moment of the call. Paths go through FindAll, which keeps the active nodes
 * that Matches accepts and that have a rectangle on the screen. Presses are judged by HitTest.
 * Inside, points have the engine's origin at the bottom, and Flipped turns them into screenshot
 * pixels as they are handed out or printed.
 */
#include "pilot/Sight.h"

#include <span>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/host/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace nv::Sight {
namespace {

// Where in a rectangle a finger tries its luck, as shares of the size.
constexpr Vec2 kAims[] = {{.5f, .5f}, {.25f, .5f}, {.75f, .5f}, {.5f, .25f}, {.5f, .75f},
                          {.1f, .1f}, {.9f, .1f},  {.1f, .9f},  {.9f, .9f}};

constexpr float kSmallestReadableFont = 11;

// Compares from the tail: the last step with this node, the steps before it with the parents.
// "Shop/Buy" accepts Root/Shop(Clone)/Buy, since no step is left once Shop is matched. The test
// for no steps comes before the one for no node, or a path that reaches up to a root would fail.
bool Matches(const Node* node, std::span<const std::string> steps) {
    if (steps.empty()) return true;
    if (!node) return false;
    const std::string& last = steps.back();
    const std::span<const std::string> rest = steps.first(steps.size() - 1);
    if (last == "**") return Matches(node, rest) || Matches(node->Parent().Get(), steps);
    const std::string_view name = node->Name();
    const bool named =
        name.starts_with(last) && (name.size() == last.size() || name.substr(last.size()) == "(Clone)");
    return named && Matches(node->Parent().Get(), rest);
}

// The latest in the tree first, which as a rule is the topmost.
std::vector<Ref<Node>> FindAll(std::string_view path) {
    const std::vector<std::string> steps = Split(path, '/');
    std::vector<Ref<Node>> found;
    for (Node* node : Scene::ActiveNodes()) {
        // Inserting at the front turns the tree's order round. Since a node without a rectangle is
        // dropped here, WhyNotPressable may use ScreenRect of a found node unchecked.
        if (Matches(node, steps) && ScreenRect(*node)) found.insert(found.begin(), node);
    }
    return found;
}

// A press on a button's label or on a cell's button counts as one on the node.
std::optional<Vec2> PointOn(const Node& node) {
    const std::optional<Rect> rect = ScreenRect(node);
    if (!rect) return std::nullopt;
    const Ref<HitArea> around = node.GetComponentInParents<HitArea>();
    // The centre comes first, so a free control is pressed in its middle and a partly covered one
    // where it is still open. A 100x40 rectangle at (200, 300) is tried at (250, 320), then at
    // (225, 320).
    for (const Vec2 aim : kAims) {
        const Vec2 point = rect->Min() + rect->Size() * aim;
        const Ref<Node> hit = HitTest(point);
        if (hit && (hit->IsWithin(node) || (around && hit == &around->GetNode()))) return Flipped(point);
    }
    return std::nullopt;
}

// A label shows its key as it is where no texts are loaded, as in a test scene that loads none: as much a
// defect as a key that the texts lack, which the translator logs.
void NoteRawKey(const Label& label) {
    if (!label.Key().empty() && !Label::Translates())
        Log::Error("missing text: \"{}\" at {}: no texts are loaded, and it shows as it is", label.Key(),
                   label.GetNode().Path());
}

std::string Describe(const Node& node) {
    std::string line = node.Name();
    if (const Ref<Label> label = node.GetComponent<Label>()) {
        NoteRawKey(*label);
        // A line break is written as \n, so that each node keeps to one line of the tree.
        line += fmt::format(" \"{}\"", Replace(label->PlainText(), "\n", "\\n"));
    }
    if (const Ref<Sprite> sprite = node.GetComponent<Sprite>())
        line += fmt::format(" <{}>", sprite->SpriteName());
    const Ref<HitArea> area = node.GetComponent<HitArea>();
    // "covered" means that none of the aims reaches the node; a disabled area gets neither word.
    if (area && area->IsEnabled()) line += PointOn(node) ? " tappable" : " covered";
    return line;
}

void Print(const Node& node, int indent, std::string& out) {
    if (!node.IsActiveInTree()) return;
    std::string below;
    // The children are printed first, into a buffer, because a node with no rectangle of its own
    // is left out only if nothing below it shows.
    for (const Ref<Node>& child : node.Children()) Print(*child, indent + 1, below);
    const bool hasOwnRect = node.GetComponent<Widget>() || node.GetComponent<HitArea>();
    const std::optional<Rect> rect = hasOwnRect ? ScreenRect(node) : std::nullopt;
    if (!rect && below.empty()) return;
    out += std::string(2 * indent, ' ') + Describe(node);
    if (rect) {
        // The top left corner on the screenshot is the engine's upper edge: on a screen 720 high,
        // a rectangle at y 100 and 50 high prints 570.
        const Vec2 corner = Flipped({rect->x, rect->Max().y});
        out += fmt::format(" [{} {} {}x{}]", RoundToInt(corner.x), RoundToInt(corner.y),
                           RoundToInt(rect->width), RoundToInt(rect->height));
    }
    out += "\n" + below;
}

}  // namespace

std::string FaultOf(const Label& label) {
    if (!label.MissingGlyphs().empty()) return "no glyph for " + label.MissingGlyphs();
    if (label.Overflows()) return "overflows its box";
    // The limit gives way to a label designed smaller: size 9 printed at 9 passes, size 20 printed
    // at 10 does not.
    if (label.PrintedFontSize() < std::min(kSmallestReadableFont, label.FontSize()))
        return "has shrunk too far to read";
    return {};
}

Ref<Node> Find(std::string_view path) {
    const std::vector<Ref<Node>> nodes = FindAll(path);
    return nodes.empty() ? nullptr : nodes.front();
}

std::string TextOf(std::string_view path) {
    const Ref<Node> node = Find(path);
    const Ref<Label> label = node ? node->GetComponentInChildren<Label>() : nullptr;
    return label ? label->PlainText() : "";
}

std::optional<Vec2> PointToPress(std::string_view path) {
    // Goes through every match, where Find stops at the first, so a covered node on top does not
    // hide a reachable one of the same path.
    for (const Ref<Node>& node : FindAll(path)) {
        if (const std::optional<Vec2> point = PointOn(*node)) return point;
    }
    return std::nullopt;
}

// For use once PointToPress has found nothing: it looks at the centre alone and does not ask
// whether the node hit is the one sought.
std::string WhyNotPressable(std::string_view path) {
    const Ref<Node> node = Find(path);
    if (!node) return fmt::format("{} is not on the screen", path);
    const Ref<Node> hit = HitTest(ScreenRect(*node)->Center());
    return hit ? fmt::format("{} is covered by {}", path, hit->Path())
               : fmt::format("{} takes no taps", path);
}

std::vector<Vec2> PressablePoints() {
    std::vector<Vec2> points;
    for (const Ref<HitArea>& area : VisibleHitAreas()) {
        const Vec2 center = ScreenRect(area->GetNode())->Center();
        // The control itself must be hit at its centre, so each point returned can be pressed as
        // it is.
        if (HitTest(center) == &area->GetNode()) points.push_back(Flipped(center));
    }
    return points;
}

std::string Tree(std::string_view path) {
    std::string out;
    if (path.empty()) {
        for (const Node* root : Node::Roots()) Print(*root, 0, out);
    } else {
        for (const Ref<Node>& node : FindAll(path)) Print(*node, 0, out);
    }
    return out;
}

std::vector<std::string> TextFaults() {
    std::vector<std::string> faults;
    for (const Ref<Widget>& widget : VisibleWidgets()) {
        const Ref<Label> label = widget.As<Label>();
        if (label) NoteRawKey(*label);
        const std::string fault = label ? FaultOf(*label) : "";
        if (!fault.empty())
            faults.push_back(
                fmt::format("{}: \"{}\" {}", label->GetNode().Path(), label->PlainText(), fault));
    }
    return faults;
}

// Its own inverse: at height 720, 570 becomes 150 and 150 becomes 570, so it serves both
// directions.
Vec2 Flipped(Vec2 point) {
    return {point.x, Screen::Height() - point.y};
}

}  // namespace nv::Sight
