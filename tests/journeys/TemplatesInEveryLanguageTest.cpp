// Every template that the game can open, copied in every language as the game runs: each text is there, each
// character has a glyph, each label holds its text, and each sprite, picture and sound that it names exists.
// The copies stay inactive, so that no window's code runs outside the scene it belongs to.
// Beside them: the texts that windows fill in by code, and the sounds that they play.

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "engine/scene/Template.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Font.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/resources/OtherBundle.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "support/ExpectedErrors.h"

namespace nv {
namespace {

// As the bake left them: a template that can only be included has no file of its own there.
std::vector<std::string> BakedTemplates() {
    const std::filesystem::path folder = Assets::PathOf("templates");
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            paths.push_back(
                std::filesystem::relative(entry.path(), folder).replace_extension().generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

// What is amiss in a copy, beyond what the log says: a missing text or sound is logged as it is met, and
// a picture when it is first drawn.
std::vector<std::string> FaultsIn(const Node& copy) {
    std::vector<std::string> faults;
    for (const Ref<Sprite>& sprite : copy.GetComponentsInChildren<Sprite>(Search::All)) {
        if (!sprite->SpriteName().empty() && !Atlas::Find(sprite->SpriteName()))
            faults.push_back(fmt::format("{}: no sprite {}", sprite->GetNode().Path(), sprite->SpriteName()));
    }
    for (const Ref<Label>& label : copy.GetComponentsInChildren<Label>(Search::All)) {
        const std::string fault = Sight::FaultOf(*label);
        if (!fault.empty())
            faults.push_back(
                fmt::format("{}: \"{}\" {}", label->GetNode().Path(), label->PlainText(), fault));
    }
    for (const Ref<Picture>& picture : copy.GetComponentsInChildren<Picture>(Search::All))
        picture->GetTexture();
    return faults;
}

class TemplatesInEveryLanguage : public testing::TestWithParam<const char*> {};

TEST_P(TemplatesInEveryLanguage, OpenWithEveryTextGlyphPictureAndSound) {
    Pilot pilot({.game{.language = GetParam()}, .save = PreparedSave::Named("returning")});
    pilot.Run("home");

    std::vector<std::string> faults;
    ExpectedErrors logged;
    const std::vector<std::string> paths = BakedTemplates();
    for (const std::string& path : paths) {
        const Ref<Node> copy = Template::At(path).Build();
        std::vector<std::string> found = FaultsIn(*copy);
        for (std::string& line : logged.Take()) found.push_back(std::move(line));
        for (const std::string& fault : found) faults.push_back(path + ": " + fault);
        copy->DestroyNow();
    }
    EXPECT_GT(paths.size(), 100u);
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

std::string TestName(const testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Languages, TemplatesInEveryLanguage, testing::Values("zh", "zh-Hant", "en", "id"),
                         TestName);

// The windows' own sounds are played by name from one list; a clip missing from it is only a warning.
TEST(EveryWindowSound, IsLoadedAtStartUp) {
    Pilot pilot;
    pilot.AwaitThat("the sounds", [] { return VoiceCtrl_UI::Instance()->CheckSoundLoaded(); }, 5);
}

// Windows fill many labels from the texts by code, so every text must be printable in the game's faces.
TEST(EveryText, HasAGlyphForEachCharacterInEachLanguage) {
    std::vector<std::string> faults;
    OtherBundle::TryFontData([&](const std::string& json) {
        const nlohmann::json table = nlohmann::json::parse(json);
        for (const nlohmann::json& row : table.at("StringData")) {
            for (const char* language : {"t2", "t3", "t5"}) {
                const std::string text = row.value(language, "");
                std::string missing;
                for (const char32_t code : ToUtf32(text)) {
                    if (code != '\n' && Font::Default().Find(code).index == 0) AppendChar(missing, code);
                }
                if (!missing.empty())
                    faults.push_back(
                        fmt::format("{} ({}): no glyph for {}", row.value("t1", ""), language, missing));
            }
        }
    });
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace nv
