// Every tour of tests/tour, played through the pilot in English and in Chinese: each presses the buttons of a
// group of windows one after another, so a button that leads to no window, a window that stalls, a label that
// overflows or lacks a glyph, or a text left untranslated fails its run. scripts/tour plays the same scripts
// in every screen shape and keeps their pictures for looking at. Each run also notes every path that the game
// asks of its assets, and fails on one that the bake does not look for: a file that the code asks for by a
// name of its own is declared beside that code (Assets::Needed), so that the bake fails without it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/render/PixelFile.h"
#include "pilot/Pilot.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

namespace fs = std::filesystem;

struct Tour {
    std::string name;
    std::string language;
    std::string size = "640x1136";
};

std::vector<Tour> Tours() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(NUVIFIN_TOURS))
        if (entry.path().extension() == ".pilot") names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    std::vector<Tour> tours;
    for (const std::string& name : names)
        for (const char* language : {"en", "zh"}) tours.push_back({name, language});
    return tours;
}

// The pilot's options that a tour names in its lines "#: ...", with "live" for the live server configuration.
std::vector<std::string> Options(const std::string& script) {
    std::vector<std::string> options;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("#:")) continue;
        std::istringstream words(line.substr(2));
        for (std::string word; words >> word;) {
            if (word != "live") {
                options.push_back(word);
                continue;
            }
            options.push_back("--server-config");
            options.push_back((Files::ProgramDirectory() / "assets/config/server.jsonc").string());
        }
    }
    return options;
}

std::set<std::string, std::less<>> Lines(const std::string& text) {
    std::set<std::string, std::less<>> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        if (!line.empty()) lines.insert(line);
    return lines;
}

// The paths of the assets that the last good bake looked for, with the file that it bakes beside each
// picture.
const std::set<std::string, std::less<>>& LookedFor() {
    static const std::set<std::string, std::less<>> paths = [] {
        std::set<std::string, std::less<>> lines =
            Lines(Files::Read(Files::ProgramDirectory() / "assets/.bake-looked-for").value_or(""));
        for (const std::string& path : std::vector(lines.begin(), lines.end()))
            if (path.ends_with(".png")) lines.insert(PixelFile::PathBeside(path));
        return lines;
    }();
    return paths;
}

// The reads by names of the code's own that are not declared yet, from tests/journeys/data/Undeclared.txt:
// one that is declared since is to leave it, and no new one is to join it.
const std::set<std::string, std::less<>>& Undeclared() {
    static const std::set<std::string, std::less<>> paths = [] {
        std::set<std::string, std::less<>> lines =
            Lines(Files::Read(fs::path(NUVIFIN_JOURNEY_DATA) / "Undeclared.txt").value_or(""));
        std::erase_if(lines, [](const std::string& line) { return line.starts_with('#'); });
        return lines;
    }();
    return paths;
}

// A path that the bake looks for, one below a folder that it looks for, whose files the game finds by listing
// it or as the content names them, or a folder that holds one that it looks for.
bool IsLookedFor(std::string_view path) {
    const auto& lookedFor = LookedFor();
    const std::string folder = std::string(path) + "/";
    if (lookedFor.contains(path) || lookedFor.contains(folder)) return true;
    if (const auto next = lookedFor.lower_bound(folder); next != lookedFor.end() && next->starts_with(folder))
        return true;
    for (fs::path folder = fs::path(path).parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (lookedFor.contains(folder.generic_string() + "/")) return true;
    }
    return false;
}

// What the game reads of the bake and the bake does not look for. A path that the bake does not make at all
// is left out: the game looks for it and does without, as for the end of a numbered series of pictures (one
// that it cannot do without logs its absence, which fails the run).
std::string NotLookedFor(const std::string& asked) {
    const fs::path assets = Files::ProgramDirectory() / "assets";
    std::string paths;
    for (const std::string& path : Lines(asked)) {
        if (!fs::exists(assets / path)) continue;
        if (!IsLookedFor(path) && !Undeclared().contains(path)) paths += "\n  " + path;
    }
    return paths;
}

class TourTest : public testing::TestWithParam<Tour> {};

TEST_P(TourTest, PlaysThroughWithoutAFault) {
    const Tour& tour = GetParam();
    std::ifstream file(fs::path(NUVIFIN_TOURS) / (tour.name + ".pilot"));
    std::stringstream script;
    script << file.rdbuf();
    ASSERT_FALSE(script.str().empty());

    const TemporaryFolder folder;
    // Its shots go to the working folder, which is the folder's while the tour plays.
    struct InFolder {
        fs::path before = fs::current_path();
        ~InFolder() { fs::current_path(before); }
    } const inFolder;
    fs::current_path(folder.Path());
    const fs::path asked = folder.Path() / "asked";
    std::vector<std::string> arguments{"--data-dir", (folder.Path() / "data").string(),
                                       "--language", tour.language,
                                       "--size",     tour.size,
                                       "--asked",    asked.string()};
    for (std::string& option : Options(script.str())) arguments.push_back(std::move(option));
    const PilotRun run = PilotRun::Of(arguments, script.str());
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    if (run.exitCode != 0) return;
    ASSERT_FALSE(LookedFor().empty()) << "the bake has noted no paths that it looks for";
    EXPECT_EQ(NotLookedFor(Files::Read(asked).value_or("")), "")
        << "the game asked for these, and the bake does not look for them: declare each beside the code that "
           "asks for it by name (Assets::Needed), or name it in the content that the bake checks";
}

// The tours that play the lessons, on screens of other shapes too: the pilot looks at each frame of a lesson,
// and fails a run in which a note, a panel or a prompt stands over the distance, the line's length or a
// warning of the line.
std::vector<Tour> LessonTours() {
    std::vector<Tour> tours;
    for (const char* name : {"tutorial", "lessons"})
        for (const char* language : {"en", "zh"})
            for (const char* size : {"540x960", "768x1024", "480x1000", "900x1200"})
                tours.push_back({name, language, size});
    return tours;
}

std::string NameOf(const testing::TestParamInfo<Tour>& info) {
    std::string name = info.param.name + "_" + info.param.language;
    if (info.param.size != Tour{}.size) name += "_" + info.param.size;
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

TEST(Reads, NoneListedAsUndeclaredIsLookedForOrGone) {
    ASSERT_FALSE(LookedFor().empty()) << "the bake has noted no paths that it looks for";
    const fs::path assets = Files::ProgramDirectory() / "assets";
    std::string declared;
    for (const std::string& path : Undeclared())
        if (IsLookedFor(path) || !fs::exists(assets / path)) declared += "\n  " + path;
    EXPECT_EQ(declared, "") << "these are declared now, or no longer made: take them out of "
                               "tests/journeys/data/Undeclared.txt";
}

INSTANTIATE_TEST_SUITE_P(EveryTour, TourTest, testing::ValuesIn(Tours()), NameOf);
INSTANTIATE_TEST_SUITE_P(LessonsOnEveryShape, TourTest, testing::ValuesIn(LessonTours()), NameOf);

}  // namespace
}  // namespace nv
