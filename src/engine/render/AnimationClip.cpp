/*
 * Turns the XML of clip files into clips, and gives the value of a curve at a time. LoadFile hands
 * each child of the root to Parse, which reads the events itself and the curves through ParseCurve
 * and ParseKey. Both then go in through AddEvent and AddCurve, which lengthen the clip to reach
 * them. Loaded clips stay in a static map inside LoadFile, shared by its callers.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/io/Assets.h"
#include "engine/scene/Element.h"
#include "engine/scene/Fields.h"

namespace nv {
namespace {

// An unknown attribute is a fault, since a misspelt one would otherwise leave a default in force
// unnoticed. A missing attribute passes here.
void AllowOnly(const Element& element, std::string_view tag,
               std::initializer_list<std::string_view> attributes) {
    if (element.tag != tag) element.Fail(fmt::format("expected <{}>", tag));
    for (const auto& [name, text] : element.attributes) {
        if (std::ranges::count(attributes, name) == 0)
            element.Fail(fmt::format("there is no attribute \"{}\"", name));
    }
}

// `value` comes in as the default and goes back as it came if the attribute is absent. A text that
// cannot be read is a fault and does not fall back on the default.
template <class T>
T Attribute(const Element& element, std::string_view name, T value) {
    const std::string* text = element.Find(name);
    if (text && !FromText(*text, value))
        element.Fail(fmt::format("{}=\"{}\" is not understood", name, *text));
    return value;
}

// "time: value [ease]", where the value is up to four numbers, one number for all, or a colour.
bool ParseKey(std::string_view text, ClipKey& key) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || !FromText(text.substr(0, colon), key.time)) return false;
    std::vector<std::string_view> words = ListItems(text.substr(colon + 1));
    if (words.empty()) return false;
    // Or-ing keeps the step that ParseCurve has already set for "active". The last word goes only
    // if it is Step or an ease, so that the value alone is left: "0.5: 2 3 Step" leaves 2 and 3.
    key.stepped |= words.back() == "Step";
    if (words.back() == "Step" || FromText(words.back(), key.ease)) words.pop_back();

    if (Color color; words.size() == 1 && words.front().starts_with('#') && FromText(words.front(), color)) {
        key.value = {color.r, color.g, color.b, color.a};
        return true;
    }
    if (words.empty() || words.size() > 4) return false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!FromText(words[i], key.value[i])) return false;
    }
    // A single number fills all four, so "1: 2" gives (2, 2, 2, 2), while "1: 2 3" gives (2, 3, 0,
    // 0).
    if (words.size() == 1) key.value = Vec4(key.value.x);
    return true;
}

ClipCurve ParseCurve(const Element& element) {
    AllowOnly(element, "Curve", {"path", "property", "keys", "ease"});
    const std::string property = element.Get("property");
    ClipCurve curve{.path = element.Get("path"), .property = ClipProperty::Find(property)};
    if (!curve.property) element.Fail(fmt::format("clips cannot animate \"{}\"", property));

    const std::string keys = element.Get("keys");
    // Without a comma the text is one key and goes whole to ParseKey, which cuts it into words
    // itself.
    const bool several = keys.find(',') != std::string::npos;
    for (const std::string_view text : several ? ListItems(keys) : std::vector<std::string_view>{keys}) {
        // The element's ease holds for each key that does not end in its own. "active" is stepped
        // because its setter switches above 0.5: blended from 0 at time 0 to 1 at time 2, the node
        // would come on just after 1.
        ClipKey key{.ease = Attribute(element, "ease", Ease::Linear), .stepped = property == "active"};
        if (!ParseKey(text, key)) element.Fail(fmt::format("the key \"{}\" is not understood", text));
        if (!curve.keys.empty() && key.time < curve.keys.back().time)
            element.Fail("the keys are not in order of time");
        curve.keys.push_back(key);
    }
    return curve;
}

}  // namespace

// Holds the first value before the first key and the last value after the last; there must be at
// least one key. Where two keys share a time, the later one counts from that time on, which makes
// a jump. The division cannot be by zero, as `next` is later than `time` and `last` is not. With
// linear keys of 0 at time 0 and 10 at time 2, time 0.5 gives a share of 0.25 and so 2.5.
Vec4 ClipCurve::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
    if (next == keys.begin()) return next->value;
    const ClipKey& last = *std::prev(next);
    if (next == keys.end() || next->stepped) return last.value;
    return property->Blend(last.value, next->value,
                           Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

const std::vector<ClipPtr>& AnimationClip::LoadFile(std::string_view path) {
    static std::map<std::string, std::vector<ClipPtr>> files;
    const std::string file = fmt::format("clips/{}.xml", path);
    if (const auto found = files.find(file); found != files.end()) return found->second;
    if (!Assets::Exists(file)) throw TemplateError(file + ": missing asset");
    // One that cannot be opened now throws, and is read again at the next call.
    const Element root = Element::Parse(Assets::Load(file), file);
    std::vector<ClipPtr> clips;
    for (const Element& element : root.children) clips.push_back(Parse(element));
    // Stored only once all the clips have parsed, so a faulty file leaves no entry behind. Entries
    // are never removed and a map does not move them, so the reference returned stays good.
    return files[file] = std::move(clips);
}

ClipPtr AnimationClip::Parse(const Element& element) {
    AllowOnly(element, "Clip", {"name", "length", "wrap"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = element.Get("name");
    // The stated length is a minimum: 1 with a last key at 1.5 becomes 1.5, while 2 stays 2 and
    // leaves a pause at the end.
    clip->length = Attribute(element, "length", 0.0f);
    clip->wrap = Attribute(element, "wrap", WrapMode::Once);
    for (const Element& child : element.children) {
        if (child.tag == "Event") {
            AllowOnly(child, "Event", {"time", "name"});
            clip->AddEvent({Attribute(child, "time", 0.0f), child.Get("name")});
        } else {
            clip->AddCurve(ParseCurve(child));
        }
    }
    return clip;
}

// Dropping a curve without keys lets the code below, and At, count on a first and a last key. Keys
// at equal times pass as sorted.
void AnimationClip::AddCurve(ClipCurve curve) {
    if (curve.keys.empty()) return;
    if (!std::ranges::is_sorted(curve.keys, {}, &ClipKey::time))
        throw std::runtime_error("the keys are not in order of time");
    length = std::max(length, curve.keys.back().time);
    curves.push_back(std::move(curve));
}

void AnimationClip::AddEvent(ClipEvent event) {
    length = std::max(length, event.time);
    events.push_back(std::move(event));
}

}  // namespace nv
