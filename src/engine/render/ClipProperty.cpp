/*
 * Keeps the table that links a property's name to the functions that read and write it on a node.
 * Curves look their property up once with Find, keep the pointer, and later use it to blend
 * values. The table is a static inside Properties, built at first use, so Register may run while
 * other files' statics are still being set up.
 */
#include "engine/render/ClipProperty.h"

#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace nv {
namespace {

using PropertyTable = std::map<std::string, ClipProperty, std::less<>>;

// The four numbers are stored as x, y, z, w, while Quat's constructor takes w first; the setter
// and Blend reorder them to match.
Vec4 GetQuaternion(Node& node) {
    const Quat rotation = node.LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vec4 GetTint(Node& node) {
    const Color color = node.GetComponent<Renderer>()->GetMaterial()->GetColor();
    return {color.r, color.g, color.b, color.a};
}

void SetTint(Node& node, Vec4 value) {
    node.GetComponent<Renderer>()->GetMaterial()->SetColor({value.r, value.g, value.b, value.a});
}

// A property of one number has it in x whatever its name, so the setter of "y" reads v.x.
// "rotation" blends each angle as a plain number: halfway from 350 to 10 is 180.
PropertyTable& Properties() {
    static PropertyTable properties = {
        {"position",
         {[](Node& n) { return Vec4(n.LocalPosition(), 0); },
          [](Node& n, Vec4 v) { n.SetLocalPosition(v); }}},
        {"x", {[](Node& n) { return Vec4(n.LocalPosition().x); }, [](Node& n, Vec4 v) { n.SetLocalX(v.x); }}},
        {"y", {[](Node& n) { return Vec4(n.LocalPosition().y); }, [](Node& n, Vec4 v) { n.SetLocalY(v.x); }}},
        {"z", {[](Node& n) { return Vec4(n.LocalPosition().z); }, [](Node& n, Vec4 v) { n.SetLocalZ(v.x); }}},
        {"rotation",
         {[](Node& n) { return Vec4(n.LocalEuler(), 0); }, [](Node& n, Vec4 v) { n.SetLocalEuler(v); }}},
        {"quaternion",
         {GetQuaternion, [](Node& n, Vec4 v) { n.SetLocalRotation(Quat(v.w, v.x, v.y, v.z)); }, true}},
        {"scale",
         {[](Node& n) { return Vec4(n.LocalScale(), 0); },
          [](Node& n, Vec4 v) { n.SetLocalScale(Vec3(v)); }}},
        {"active",
         {[](Node& n) { return Vec4(n.IsActive()); }, [](Node& n, Vec4 v) { n.SetActive(v.x > 0.5f); }}},
        {"tint", {GetTint, SetTint}},
        {"fov",
         {[](Node& n) { return Vec4(n.GetComponent<Camera>()->fieldOfView); },
          [](Node& n, Vec4 v) { n.GetComponent<Camera>()->fieldOfView = v.x; }}},
    };
    return properties;
}

}  // namespace

// The first registration of a name wins; a second changes nothing and returns false.
bool ClipProperty::Register(std::string_view name, ClipProperty property) {
    return Properties().emplace(name, property).second;
}

// The pointer stays good as more properties are registered, since a map does not move its entries
// and none are removed.
const ClipProperty* ClipProperty::Find(std::string_view name) {
    const auto found = Properties().find(name);
    return found != Properties().end() ? &found->second : nullptr;
}

const ClipProperty& ClipProperty::Get(std::string_view name) {
    if (const ClipProperty* property = Find(name)) return *property;
    throw std::runtime_error(fmt::format("clips cannot animate \"{}\"", name));
}

Vec4 ClipProperty::Blend(Vec4 from, Vec4 to, float share) const {
    // Shares beyond 1 carry on past the end: from 0 to 10, a share of 1.2 gives 12.
    if (!isQuaternion) return from + (to - from) * share;
    const Quat blended = Slerp(Quat(from.w, from.x, from.y, from.z), Quat(to.w, to.x, to.y, to.z), share);
    return {blended.x, blended.y, blended.z, blended.w};
}

}  // namespace nv
