/*
 * Bakes small model descriptions in a temporary folder and checks the files, atlas entries, counts
 * and faults that come out. The fixture lays down one plan and one fish; a test then overwrites or
 * adds sources, calls Run, and looks at the report or at what lies below out. The folder is the
 * same throughout a test, so a second Run meets the output of the first, and the tests of rebaking
 * and of the last good bake count on that order. Expected faults hold line numbers, so line breaks
 * in the sources matter.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/Baker.h"
#include "bake/Files.h"
#include "bake/models/Catalogue.h"
#include "bake/models/Glb.h"
#include "bake/models/ModelStep.h"
#include "support/TemporaryFolder.h"

namespace nv::bake::models {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr std::string_view kPlan = R"(plan small
  body depth=30 width=14 peak=40 wrist=9
  mouth corner=7 drop=2 gape=1
  eye at=10,36 size=6 iris=#e8c860
  gill at=25
  scales size=3
  swim flex=1
  skin back=#ff0000 flank=#ff0000 belly=#ff0000
  fins color=#ff0000
  tail size=23 span=32 fork=.5 rays=17
)";

class ModelBake : public testing::Test {
protected:
    ModelBake() {
        Write("code/models/Code.cpp", "");
        Write("models/Plans.model", kPlan);
        Write("models/Lake.model", "fish Fish_A like small  # the only one\n");
    }

    void Write(const std::string& path, std::string_view text) const { WriteFile(Root() / path, text); }
    std::string Asset(const std::string& path) const { return ReadFile(Root() / "out" / path); }
    Path Root() const { return m_root.Path(); }

    // Bake gets a list of this one step, so the uses of the local copy are cleared first. Sources,
    // output and code all lie below the temporary folder.
    BakeReport Run() const {
        Step step = ModelStep();
        step.uses.clear();
        return Bake({step}, {.content = Root(), .out = Root() / "out", .code = Root() / "code"});
    }

    // Samples the middle of the whole page, not of a sprite's rectangle, so it tells the colour of
    // the fish only while its icon is the one on that page.
    Pixel MiddleOfIcon() const {
        const Image page = Image::FromPng(Asset("atlases/FishLake.0.png"));
        return page.At(page.Width() / 2, page.Height() / 2);
    }

private:
    TemporaryFolder m_root;
};

TEST_F(ModelBake, AFishIsOneUnitLongAndLendsItsIconToRowsThatShareIt) {
    // Both rows name the model Fish_A, and no description is called Fish_Storm, so its sprite can
    // only come from the model that its row names.
    Write("tables/Fish.csv", "id,model\nFish_A,Fish_A\nFish_Storm,Fish_A\n");
    ASSERT_THAT(Run().faults, IsEmpty());

    const Bounds bounds = ReadGlb(Asset("fish/fish_a.glb"), {}).surfaces.at(0).mesh.Extent();
    EXPECT_NEAR(bounds.low.z, -0.5f, 0.001f);
    EXPECT_NEAR(bounds.high.z, 0.5f, 0.001f);
    const auto sprites = nlohmann::json::parse(Asset("atlases/FishLake.json")).at("sprites");
    EXPECT_EQ(sprites.at("Fish_Storm"), sprites.at("Fish_A"));
    // The plan paints the fish red; a margin of 100 out of 255 leaves room for shading.
    EXPECT_GT(MiddleOfIcon().r, MiddleOfIcon().b + 100);
}

TEST_F(ModelBake, NamesEveryTableRowWithoutModelOrIcon) {
    Write("tables/Fish.csv", "id,model\nFish_A,Fish_A\nFish_B,Fish_B\n");
    Write("tables/Rods.csv", "id,grade\nRod_X,1\n");
    EXPECT_THAT(Run().faults,
                UnorderedElementsAre(AllOf(HasSubstr("Fish.csv:3"), HasSubstr("fish/fish_b.glb")),
                                     AllOf(HasSubstr("Fish.csv:3"), HasSubstr("sprite Fish_B")),
                                     AllOf(HasSubstr("Rods.csv:2"), HasSubstr("Rod_X.glb"))));
}

TEST_F(ModelBake, AFaultInADescriptionNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"fish Fish_A like huge", "Lake.model:1: nothing is called 'huge'"},
        {"fish Fish_A like Fish_A", "Lake.model:1: 'like' leads in a circle"},
        {"whale Fish_A like small", "Lake.model:1: there is no kind of model 'whale'"},
        {"fish Fish_A like small\n  body dept=3", "Lake.model:2: 'body' has no use for 'dept'"},
        {"fish Fish_A like small\n  wings span=3", "Lake.model:2: a fish has no 'wings'"},
        {"fish Fish_A like small\n  skin back=red", "Lake.model:2: 'back' must be a colour"},
        {"fish Fish_A like small\n  skin back=#fff", "Lake.model:2: 'back' must be a colour"},
        {"fish Fish_A like small\n  skin back=#12345g", "Lake.model:2: 'back' must be a colour"},
        {"fish Fish_A like small\n  eye size=big", "Lake.model:2: 'size' must be numbers"},
        {"fish Fish_A like small\n  spots size=1 color=#000000",
         "Lake.model:2: 'spots' needs a value for 'gap'"},
        {"fish Fish_A like small\n  no dorsal", "Lake.model:2: no 'dorsal' is inherited"},
        {"fish Fish_A like small\n  thorns span=9,90 count=200 size=3 color=#ffffff\n"
         "  thorns span=9,90 count=200 size=4 color=#ffffff",
         "a fish may have 3000"},
    };
    for (const auto& [source, fault] : cases) {
        Write("models/Lake.model", source);
        // ElementsAre with a single matcher also demands that the mistake brings no second fault
        // in its wake.
        EXPECT_THAT(Run().faults, ElementsAre(HasSubstr(fault))) << source;
    }
}

// A misspelt statement in the place of one that the model needs is the mistake, on its own line.
TEST_F(ModelBake, AMisspeltStatementThatAModelNeedsIsNamedAtItsLine) {
    std::string plan(kPlan);
    // Cuts the text from 'skin' up to 'fins', which is just the skin line, so that neither the
    // plan nor the fish gives the statement. The second argument of erase is a length, hence the
    // subtraction.
    plan.erase(plan.find("  skin"), plan.find("  fins") - plan.find("  skin"));
    Write("models/Plans.model", plan);
    Write("models/Lake.model",
          "fish Fish_A like small\n  eye size=5\n  skni back=#ff0000 flank=#ff0000 belly=#ff0000\n");
    // The misspelt line stands for the missing one: no further fault may say that a 'skin' line is
    // needed.
    EXPECT_THAT(Run().faults, ElementsAre(HasSubstr("Lake.model:3: a fish has no 'skni': is it 'skin', which "
                                                    "'Fish_A' needs?")));
    // With nothing like it, the block needs the line.
    Write("models/Lake.model", "fish Fish_A like small\n  eye size=5\n");
    EXPECT_THAT(Run().faults, ElementsAre(HasSubstr("Lake.model:1: 'Fish_A' needs a 'skin' line")));
}

// A mistake in what a fish takes on from a plan, or in its palette, is named where it was typed, then at each
// block that used it, the nearest first; one in what the fish itself gives, at the fish alone.
TEST_F(ModelBake, AMistakeInWhatAFishTakesOnIsNamedWhereItWasTypedThenWhatUsedIt) {
    // The first match of 'from' in the plan becomes 'to'. Where both are the same the plan stays
    // as it is, and the mistake lies in the text of 'fish'.
    struct Case {
        std::string_view from, to;  // in the plan
        const char* fish;
        std::vector<std::pair<const char*, int>> chain;  // the place of the mistake, then what used it
        const char* cause;
    };
    // The tail's rays of the plan, a fish that takes it on as it stands, and what a wrong count of them is.
    constexpr std::string_view kRays = "rays=17";
    constexpr const char* kFish = "fish Fish_A like small";
    constexpr const char* kNotARayCount = "'rays' must be numbers, not 'many'";
    const Case cases[] = {
        {kRays, "rays=many", kFish, {{"Plans", 10}, {"Lake", 1}}, kNotARayCount},
        {kRays,
         "rays=many",
         "fish Fish_A like smaller",
         {{"Plans", 10}, {"Plans", 12}, {"Lake", 1}},
         kNotARayCount},
        {kRays, "rays=17 blnt=.1", kFish, {{"Plans", 10}, {"Lake", 1}}, "'tail' has no use for 'blnt'"},
        {"  fins", "  wings span=3\n  fins", kFish, {{"Plans", 9}, {"Lake", 1}}, "a fish has no 'wings'"},
        {"fins color=#ff0000",
         "fins color=$paint",
         "fish Fish_A like small\n  palette paint=#ff00zz",
         {{"Lake", 2}, {"Plans", 9}, {"Lake", 1}},
         "'color' must be a colour #rrggbb, not '#ff00zz'"},
        {kRays,
         kRays,
         "plan plainRod\n  blank pattern=$pattern color=#ff0000 second=#ff0000\n  grip color=#ff0000\n"
         "  guides color=#ff0000 wraps=#ff0000\nrod Rod_A like plainRod\n  palette pattern=knotz",
         {{"Lake", 6}, {"Lake", 2}, {"Lake", 5}},
         "there is no pattern 'knotz'"},
        {kRays, kRays, "fish Fish_A like small\n  tail rays=many", {{"Lake", 2}}, kNotARayCount},
    };
    for (const Case& test : cases) {
        std::string plan(kPlan);
        // The searched text must occur in the plan: otherwise find returns npos and replace
        // throws.
        plan.replace(plan.find(test.from), test.from.size(), test.to);
        Write("models/Plans.model", plan + "\nplan smaller like small\n  body depth=20\n");
        Write("models/Lake.model", test.fish);
        std::string fault;
        for (const auto& [file, line] : test.chain) {
            const std::string place =
                Place{Root() / "models" / (std::string(file) + ".model"), line}.ToString();
            // The first place carries the cause, and the later ones are appended as users in the
            // order of the chain.
            fault += fault.empty() ? fmt::format("{}: {}", place, test.cause) : "; used by " + place;
        }
        EXPECT_THAT(Run().faults, ElementsAre(fault)) << test.fish;
    }
}

TEST_F(ModelBake, AChangeRebakesOnlyTheFilesThatItTouches) {
    Write("models/Sea.model", "fish Fish_B like small\n");
    // The first bake makes both fish. Then a change in Fish_B's own block costs one bake, and a
    // change in the plan that both take on costs two. The three steps build on each other, so they
    // can't be reordered.
    EXPECT_EQ(Run().baked, 2);
    Write("models/Sea.model", "fish Fish_B like small\n  body depth=40\n");
    EXPECT_EQ(Run().baked, 1);
    Write("models/Plans.model", std::string(kPlan) + "  wash color=#00ff00\n");
    EXPECT_EQ(Run().baked, 2);
}

// A model renamed away from the row that names it makes its new files, but the bake fails, and the model and
// icon that the game reads stay as the last good bake made them.
TEST_F(ModelBake, AModelRenamedAwayFromItsRowLeavesTheLastGoodModelAndIcon) {
    Write("tables/Fish.csv", "id,model\nFish_A,Fish_A\n");
    ASSERT_THAT(Run().faults, IsEmpty());
    // Kept as text before the next bake, to be compared with what lies in the output after it.
    const std::string model = Asset("fish/fish_a.glb");
    const std::string atlas = Asset("atlases/FishLake.json");

    Write("models/Lake.model", "fish Fish_B like small\n");
    EXPECT_THAT(Run().faults, UnorderedElementsAre(HasSubstr("fish/fish_a.glb"), HasSubstr("sprite Fish_A")));
    EXPECT_EQ(Asset("fish/fish_a.glb"), model);
    EXPECT_EQ(Asset("atlases/FishLake.json"), atlas);
    // Fish_B is described without a mistake, yet its file must not reach the output of a bake that
    // failed.
    EXPECT_FALSE(std::filesystem::exists(Root() / "out/fish/fish_b.glb"));
}

TEST_F(ModelBake, AnArtistsFileTakesTheModelsPlaceIfItHasTheClips) {
    // Building the file from the fixture's own description gives it the clips that the step asks
    // for, and the blue texture tells it from the red fish that would be baked otherwise.
    Model own = Build(ReadDescriptions(Root()).at(0));
    own.texture = Image(2, 2, {0, 0, 255, 255});
    Write("models/Fish_A.glb", WriteGlb(own));
    ASSERT_THAT(Run().faults, IsEmpty());
    // Compared inside EXPECT_TRUE, so that a failure doesn't print two binary files.
    EXPECT_TRUE(Asset("fish/fish_a.glb") == WriteGlb(own));
    EXPECT_GT(MiddleOfIcon().b, MiddleOfIcon().r + 100);

    // Takes the last clip away, and the fault expected next names it: if the order of the clips
    // that Build makes changes, so must that name.
    own.clips.pop_back();
    Write("models/Fish_A.glb", WriteGlb(own));
    EXPECT_THAT(Run().faults, ElementsAre(HasSubstr("no clip 'dd01'")));
    // The cut file still lacks the clip, but the one fault expected is that it can't be read at
    // all.
    Write("models/Fish_A.glb", WriteGlb(own).substr(0, 500));
    EXPECT_THAT(Run().faults, ElementsAre(HasSubstr("not a binary glTF file")));
}

}  // namespace
}  // namespace nv::bake::models
