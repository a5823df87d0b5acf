#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ClipProperty.h"
#include "engine/tween/Ease.h"

namespace nv {

struct AnimationClip;
struct Element;
using ClipPtr = std::shared_ptr<const AnimationClip>;

// What a clip does at its end: stop there, start again, turn round, or hold the pose and count as playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

// The ease and the step describe the way to this key from the one before.
struct ClipKey {
    float time = 0;
    Vec4 value{0, 0, 0, 0};
    Ease ease = Ease::Linear;
    bool stepped = false;
};

// One property of one node over time.
struct ClipCurve {
    Vec4 At(float time) const;

    std::string path;  // from the node that plays the clip; empty for that node itself
    const ClipProperty* property = nullptr;
    std::vector<ClipKey> keys;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

// A named set of curves and events, from a model or from a clip file. An Animation plays it.
struct AnimationClip {
    // The clips of content/clips/<path>.xml, read once and kept. A fault throws with the file and the line.
    static const std::vector<ClipPtr>& LoadFile(std::string_view path);
    static ClipPtr Parse(const Element& element);

    // Both lengthen the clip as needed. Keys must be in order of time.
    void AddCurve(ClipCurve curve);
    void AddEvent(ClipEvent event);

    std::string name;
    float length = 0;
    WrapMode wrap = WrapMode::Once;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
};

}  // namespace nv
