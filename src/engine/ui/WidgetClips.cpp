// Lets clips fade and colour the interface.

#include "engine/render/ClipProperty.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace nv {
namespace {

// A panel's alpha wins over the widget's, so a node that has both is read through its panel. A
// node without a panel must have a widget.
Vec4 GetAlpha(Node& node) {
    const Ref<Panel> panel = node.GetComponent<Panel>();
    return Vec4(panel ? panel->Alpha() : node.GetComponent<Widget>()->Alpha());
}

// Takes the same branch as GetAlpha, so a clip writes back to the object it read. Only x counts.
void SetAlpha(Node& node, Vec4 value) {
    if (const Ref<Panel> panel = node.GetComponent<Panel>()) {
        panel->SetAlpha(value.x);
    } else {
        node.GetComponent<Widget>()->SetAlpha(value.x);
    }
}

Vec4 GetColor(Node& node) {
    const Color color = node.GetComponent<Widget>()->GetColor();
    return {color.r, color.g, color.b, color.a};
}

void SetColor(Node& node, Vec4 value) {
    node.GetComponent<Widget>()->SetColor({value.r, value.g, value.b, value.a});
}

// The initialiser runs Register at start-up. "color" is registered only if the first call returns
// true.
[[maybe_unused]] const bool kRegistered = ClipProperty::Register("alpha", {GetAlpha, SetAlpha}) &&
                                          ClipProperty::Register("color", {GetColor, SetColor});

}  // namespace
}  // namespace nv
