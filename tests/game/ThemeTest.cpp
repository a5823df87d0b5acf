/*
 * Loads the theme gallery under an orthographic camera on a screen of fixed size, then checks that
 * no label overflows its box and that three buttons can be hit.
 */
#include <gtest/gtest.h>

#include "engine/host/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "support/Frames.h"

namespace nv {
namespace {

TEST(Theme, TheGalleryLoadsWithEveryTextFittingAndThePopupsButtonsInReach) {
    Screen::SetSize(640, 1136);
    const Ref<Node> root = Template::Parse(R"(
        <UiRoot name="root"><Camera name="camera" orthographic="true" size="1" near="-10" far="10"/></UiRoot>)")
                               .Instantiate();
    const Ref<Node> gallery = Instantiate("Theme/Gallery", root);
    RunFrames(2);

    for (const Ref<Label>& label : gallery->GetComponentsInChildren<Label>(Search::All)) {
        EXPECT_FALSE(label->Overflows()) << label->Text();
    }
    for (const char* path : {"frame/close", "frame/sell", "header/back"}) {
        const Ref<Node> button = gallery->Find<Button>(path)->GetNode();
        // The hit must be the button's own node, so anything that takes the hit over its centre
        // fails here.
        EXPECT_EQ(HitTest(ScreenRect(*button).value().Center()), button) << path;
    }
}

}  // namespace
}  // namespace nv
