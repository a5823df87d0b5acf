#include <gtest/gtest.h>

#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/scene/Template.h"

namespace nv {
namespace {

// The bake cannot know the game's classes, so their names, attributes and slots are checked here.
TEST(EveryTemplate, BuildsWithItsSlotsFilled) {
    int count = 0;
    for (const char* folder : {"templates", "scenes"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::PathOf(folder))) {
            if (entry.is_directory()) continue;
            const Template source(Element::Parse(Files::Read(entry.path()).value(), entry.path()));
            try {
                source.Build()->DestroyNow();
            } catch (const TemplateError& error) {
                ADD_FAILURE() << error.what();
            }
            ++count;
        }
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace nv
