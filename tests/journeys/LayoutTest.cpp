// Windows as they lie on screens of every shape and in every language: captions of one row that must print
// alike.

#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

class HomeMenuInALanguage : public testing::TestWithParam<const char*> {};

// At noon the free energy stands beside the feedback; no caption of that row may print smaller than another.
TEST_P(HomeMenuInALanguage, PrintsItsCaptionsAtOneSize) {
    Pilot pilot({.game{.language = GetParam()}, .date{2027, 3, 1, 12, 30, 0}});
    pilot.Run("home\nwait 1");

    const Ref<Node> entries = Sight::Find("topLeft/entries");
    ASSERT_TRUE(entries);
    ASSERT_TRUE(Sight::Find("entries/freeEnergy/text"));
    int captions = 0;
    for (const Ref<Label>& caption : entries->GetComponentsInChildren<Label>()) {
        if (caption->GetNode().Name() != "text") continue;
        SCOPED_TRACE(caption->PlainText());
        EXPECT_EQ(caption->PrintedFontSize(), 18);
        ++captions;
    }
    EXPECT_GE(captions, 2);
}

INSTANTIATE_TEST_SUITE_P(Layout, HomeMenuInALanguage, testing::Values("zh", "zh-Hant", "en", "id"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace nv
