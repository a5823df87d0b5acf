/*
 * Clones the button template, then sizes, places, captions and wires the copy from a rectangle in
 * screen pixels.
 */
#include "game/devtools/DevGui.h"

#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "game/shell/framework/ClickDad.h"

namespace nv::DevGui {

namespace {

const NeededTemplates kTemplates({"Dev/Button"}, "the developer's button");

}  // namespace

Ref<Node> Button(const std::string& text, PixelRect rect, Action onClick) {
    if (UiRoot::All().empty()) return nullptr;
    const Ref<Node> panel = Instantiate("Dev/Button", UiRoot::All().front()->GetNode());
    const Ref<Node> button = panel->Find("button");
    const float perPixel = 1 / UiRoot::PixelsPerUnit();
    const Vec2 screen = UiRoot::ScreenSize();
    button->GetComponent<Widget>()->SetSize({rect.width * perPixel, rect.height * perPixel});
    // Local positions count from the screen's centre with y upwards, to the button's middle. At
    // one pixel per unit on 1280 x 720, {0, 0, 100, 40} gives (-590, 340).
    button->SetLocalPosition({(rect.x + rect.width / 2) * perPixel - screen.x / 2,
                              screen.y / 2 - (rect.y + rect.height / 2) * perPixel, 0});
    button->Find<Label>("text")->SetText(text);
    button->SetName(text);  // the pilot taps it by its caption
    button->GetComponent<ClickDad>()->onClick.Set(std::move(onClick));
    // The caller gets the whole panel, so hiding or destroying it takes the button along.
    return panel;
}

}  // namespace nv::DevGui
