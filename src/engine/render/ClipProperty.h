#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace nv {

class Node;

// Something about a node that a clip can animate, as up to four numbers. Other parts of the engine add
// theirs:
//
//   const bool kRegistered = ClipProperty::Register("alpha", {GetAlpha, SetAlpha});
struct ClipProperty {
    static bool Register(std::string_view name, ClipProperty property);
    static const ClipProperty* Find(std::string_view name);
    // Throws for an unknown name.
    static const ClipProperty& Get(std::string_view name);

    // `share` may lie outside 0..1, for eases that overshoot.
    Vec4 Blend(Vec4 from, Vec4 to, float share) const;

    Vec4 (*get)(Node& node);
    void (*set)(Node& node, Vec4 value);
    bool isQuaternion = false;
};

}  // namespace nv
