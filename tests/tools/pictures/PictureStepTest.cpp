/*
 * Bakes drawings, their shared parts and their tables of variants in a temporary folder, and
 * checks pixels, atlas entries, the count of what was baked and the wording of faults. Art writes
 * a source, Run bakes what has been written so far, and Picture or the report gives the result.
 * Sources and output stay from one Run to the next within a test, so the order of writes and runs
 * matters. One test needs no bake and asks the Calculator for the values of formulas directly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/Baker.h"
#include "bake/Files.h"
#include "bake/graphics/Image.h"
#include "bake/pictures/Expression.h"
#include "engine/render/PixelFile.h"
#include "support/TemporaryFolder.h"

namespace nv::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Pictures : public testing::Test {
protected:
    void Art(const std::string& path, std::string_view text) const {
        WriteFile(m_root.Path() / "art" / path, text);
    }
    std::string Asset(const std::string& path) const { return ReadFile(m_root.Path() / "out" / path); }
    Path Root() const { return m_root.Path(); }
    // Each picture is baked twice: as a PNG, and beside it in the form that the game uploads.
    Image Picture(const std::string& png) const {
        // Makes the second form anew from the decoded PNG and compares it with the baked one, so a
        // test that reads a picture through here also checks that the two agree.
        const Image image = Image::FromPng(Asset(png));
        EXPECT_EQ(Asset(PixelFile::PathBeside(png)), image.ToPixelFile()) << png;
        return image;
    }

    // Content and code share one root: the code file goes to pictures/, while the drawings lie in
    // art/pictures/, so the two don't mix.
    BakeReport Run() const {
        Step step = *std::ranges::find(RegisteredSteps(), "pictures", &Step::folder);
        step.uses.clear();
        WriteFile(m_root.Path() / "pictures/Code.cpp", "");
        return Bake({step}, {.content = m_root.Path(), .out = m_root.Path() / "out", .code = m_root.Path()});
    }

private:
    TemporaryFolder m_root;
};

TEST_F(Pictures, FormulasFollowTheRulesOfC) {
    // With n = 3, precedence gives 1 + 6 - 0.5 = 6.5, so division keeps fractions. Subtraction
    // groups from the left: 10 - 3 - 1 is 6, not 8. The remainder takes the sign of its left side:
    // -4 % 3 is -1. An empty text counts as false, and '||' yields the operand itself, not 1.
    // Angles are in degrees. Half way from #000 to #ff0080 is 80, 00 and 40 in hex, with full
    // alpha added.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + n * 2 - 4 / 8", "6.5"},
        {"10 - n - 1", "6"},
        {"-(n + 1) % 3", "-1"},
        {"n >= 3 && !empty", "1"},
        {"empty || 'other'", "other"},
        {"n == 2 ? 1 : n == 3 ? 2 : 3", "2"},
        {"cos(270)", "0"},
        {"pick(n, 'a', 'b')", "b"},
        {"mix(#000, #ff0080, .5)", "#800040ff"},
    };
    for (const auto& [formula, value] : cases) {
        EXPECT_EQ(Calculator().Evaluate(formula, {{"n", "3"}, {"empty", ""}}), value) << formula;
    }
}

TEST_F(Pictures, AFamilyRedrawsOnlyTheMembersThatAChangeTouches) {
    Art("shared/Parts.svg",
        R"(<svg><defs><part id="dot" x="0"><rect x="${x}" width="1" height="1" fill="${paint}"/></part></defs></svg>)");
    Art("pictures/Icon/Dots.svg",
        R"(<svg width="3" height="1" variants="Dots.csv"><draw part="dot" repeat="dots" x="${i}"/></svg>)");
    Art("pictures/Icon/Dots.csv", "name,paint,dots\nred,#ff0000,2\nblue,#0000ff,1");
    Art("pictures/Plain.svg", R"(<svg width="2" height="2"/>)");
    // Two rows of the table and the plain picture make three.
    EXPECT_EQ(Run().baked, 3);
    const Image red = Picture("Icon/red.png");
    EXPECT_EQ(red.At(1, 0), (Pixel{255, 0, 0, 255}));
    // The row red asks for two dots, at x 0 and 1, so pixel 2 is empty. It still holds its
    // neighbour's red at alpha 0, so that sampling between the two does not mix in another colour.
    EXPECT_EQ(red.At(2, 0), (Pixel{255, 0, 0, 0})) << "colour bleeds under the transparent pixel";

    Art("pictures/Icon/Dots.csv", "name,paint,dots\nred,#ff0000,2\nblue,#0000ff,3");
    // Only the row blue has changed, so red and the plain picture are kept.
    EXPECT_EQ(Run().baked, 1);
    Art("shared/Parts.svg", R"(<svg><defs><part id="dot"/></defs></svg>)");
    // The part is used by both members of the family but not by the plain picture.
    EXPECT_EQ(Run().baked, 2);
}

TEST_F(Pictures, SpritesKeepTheirOwnPixelsAcrossPages) {
    // The variant's number goes into its fill, #010000 to #040000, so the red of a pixel tells
    // which sprite it belongs to.
    Art("sprites/Big/Plates.svg", R"(<svg><svg width="${side}" height="${side}" border="3 4">
        <variant name="1" side="600"/><variant name="2" side="600"/><variant name="3" side="300"/><variant name="4" side="9"/>
        <rect width="100%" height="100%" fill="#0${name}0000"/></svg></svg>)");
    ASSERT_THAT(Run().faults, ElementsAre());
    const nlohmann::json atlas = nlohmann::json::parse(Asset("atlases/Big.json"));
    // At two pixels to the unit the sides are 1200, 1200, 600 and 18 pixels, which takes two
    // pages.
    ASSERT_EQ(atlas["pages"].size(), 2U);
    for (const auto& [name, sprite] : atlas["sprites"].items()) {
        const Image page = Picture(atlas["pages"][sprite["page"].get<size_t>()]["file"]);
        const auto [x, y, width, height] = sprite["rect"].get<std::array<int, 4>>();
        const Pixel own{static_cast<uint8_t>(std::stoi(name)), 0, 0, 255};
        // The rectangle leaves out the edge around a sprite. The pixels diagonally outside two
        // opposite corners must repeat the sprite's own colour, or a neighbour would show through
        // when the game samples at the border.
        EXPECT_EQ(page.At(x - 1, y - 1), own);
        EXPECT_EQ(page.At(x + width, y + height), own);
        // The size is in the units of the drawing and the rectangle in pixels, two to the unit:
        // side 600 gives a width of 1200.
        EXPECT_EQ(width, 2 * sprite["size"][0].get<int>());
        // Two values stand for opposite sides, so '3 4' is written out as 3, 4, 3, 4, and unlike
        // the rectangle it is not doubled.
        EXPECT_EQ(sprite["border"], nlohmann::json({3, 4, 3, 4}));
    }
}

TEST_F(Pictures, FaultsNameTheirLine) {
    // Stays in place for all the cases, as the first of them needs an id that is already taken.
    Art("sprites/A/taken.svg", R"(<svg width="8" height="8"/>)");
    // A border of 4 on both sides of a drawing 8 wide leaves a middle of 0. The fourth text holds
    // a parenthesis followed by a quote, which would end a plain raw string, hence the x in its
    // delimiter.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<svg id="taken" width="8" height="8"/>)", "sprite taken is already defined at"},
        {R"(<svg width="8" height="8" border="4"/>)", "the border leaves nothing"},
        {R"(<svg width="8" height="8"><filter><feDropShadow/></filter></svg>)", "librsvg leaves out"},
        {R"x(<svg width="8" height="8"><g fill="url(#nowhere)"/></svg>)x", "\"nowhere\" is not defined"},
        {R"(<svg width="8" height="8"><g x="${y}"/></svg>)", "in \"y\": \"y\" has no value"},
        {R"(<svg width="8" height="8"><g></svg>)", "Start-end tags mismatch"},
    };
    for (const auto& [svg, cause] : cases) {
        Art("sprites/B/Bad.svg", "<svg>\n" + svg + "\n</svg>");
        EXPECT_THAT(Run().faults, ElementsAre(HasSubstr("Bad.svg:2: " + cause)));
    }
}

// A value of a family that its drawing cannot use is the mistake of the cell where it was typed, then of the
// element that used it; one that the drawing itself gets wrong stays at the drawing's line.
TEST_F(Pictures, ABadValueOfAFamilyIsNamedAtItsCellThenWhereItIsUsed) {
    Art("sprites/C/Dots.svg",
        "<svg>\n<svg id=\"${name}\" width=\"3\" height=\"1\" variants=\"Dots.csv\">\n"
        "<rect width=\"${dots + 0}\" height=\"1\" fill=\"${mix(paint, #fff, .5)}\"/>\n</svg>\n</svg>");
    Art("sprites/C/Dots.csv", "name,paint,dots\nred,#ff0000,2\nblue,#00ffzz,1");
    // The place is line and column: 'blue,' takes five characters, so the paint starts at the
    // sixth.
    EXPECT_THAT(Run().faults,
                ElementsAre(AllOf(HasSubstr("Dots.csv:3:6: paint is \"#00ffzz\": "),
                                  HasSubstr("\"#00ffzz\" is no colour like #rrggbb (drawing blue); "
                                            "used by "),
                                  HasSubstr("Dots.svg:3"))));
    Art("sprites/C/Dots.csv", "name,paint,dots\nred,#ff0000,2\nblue,#00ff00,wide");
    // 'blue,#00ff00,' takes thirteen characters, so the dots start at column 14.
    EXPECT_THAT(Run().faults, ElementsAre(HasSubstr("Dots.csv:3:14: dots is \"wide\"")));
    // Mends the table first, so that the colour mistyped in the drawing is the only mistake left.
    // Both members of the family meet it, yet one fault is expected.
    Art("sprites/C/Dots.csv", "name,paint,dots\nred,#ff0000,2\nblue,#00ff00,1");
    Art("sprites/C/Dots.svg",
        "<svg>\n<svg id=\"${name}\" width=\"3\" height=\"1\" variants=\"Dots.csv\">\n"
        "<rect width=\"${dots + 0}\" height=\"1\" fill=\"${mix(paint, #ffq, .5)}\"/>\n</svg>\n</svg>");
    EXPECT_THAT(Run().faults, ElementsAre(HasSubstr("Dots.svg:3: ")));
}

// A mistake in a shared part or definition is named where it was typed, then at each element that used it,
// then at what brought that, up to the drawing; a part that draws itself, once.
TEST_F(Pictures, AMistakeInWhatADrawingSharesIsNamedThereThenWhereItIsUsed) {
    // The places expected below are lines of this text: 'dot' is on 2, 'dots' 3, 'loop' 4, 'sky'
    // 5, 'sun' 6, 'badge' 7, 'moon' 8 and 'lost' 9. The mistakes stand here side by side, and
    // those that a drawing does not use must bring no fault.
    Art("shared/Parts.svg",
        "<svg><defs>\n<part id=\"dot\" x=\"0\"><rect x=\"${x * wide}\" width=\"1\" height=\"1\"/></part>\n"
        "<part id=\"dots\"><draw part=\"dot\" x=\"2\"/></part>\n<part id=\"loop\"><draw "
        "part=\"loop\"/></part>\n"
        "<linearGradient id=\"sky\"><stop stop-color=\"${nothing}\"/></linearGradient>\n"
        "<linearGradient id=\"sun\"><stop stop-color=\"#ffe27z\"/></linearGradient>\n"
        "<part id=\"badge\"><rect width=\"1\" height=\"1\" fill=\"url(#sun)\"/></part>\n"
        "<linearGradient id=\"moon\" href=\"#sun\"/>\n"
        "<part id=\"lost\"><rect width=\"1\" height=\"1\" fill=\"url(#nowhere)\"/></part>\n</defs></svg>");
    struct Case {
        const char* element;
        const char* cause;
        std::vector<int> chain;  // the line of the shared file, then those that used it, the drawing's last
    };
    const Case cases[] = {
        {R"(<draw part="dot"/>)", R"(in "x * wide": "wide" has no value)", {2, 2}},
        {R"(<draw part="dots"/>)", R"(in "x * wide": "wide" has no value)", {2, 3, 2}},
        {R"(<draw part="loop"/>)", "a part draws itself", {4, 4, 2}},
        {R"x(<rect width="1" height="1" fill="url(#sky)"/>)x",
         R"(in "nothing": "nothing" has no value)",
         {5, 2}},
        {R"x(<rect width="1" height="1" fill="url(#sun)"/>)x",
         R"(stop-color: "#ffe27z" is no colour like #rrggbb)",
         {6, 2}},
        {R"(<draw part="badge"/>)", R"(stop-color: "#ffe27z" is no colour like #rrggbb)", {6, 7, 2}},
        {R"x(<rect width="1" height="1" fill="url(#moon)"/>)x",
         R"(stop-color: "#ffe27z" is no colour like #rrggbb)",
         {6, 8, 2}},
        {R"(<draw part="lost"/>)", R"("nowhere" is not defined)", {9, 2}},
    };
    for (const Case& test : cases) {
        Art("sprites/D/Uses.svg",
            fmt::format("<svg>\n<svg id=\"uses\" width=\"4\" height=\"4\">{}</svg>\n</svg>", test.element));
        std::string fault;
        for (std::size_t index = 0; index < test.chain.size(); ++index) {
            // The last link of a chain is the drawing itself; those before it are lines of the
            // shared file.
            const Path file =
                index + 1 < test.chain.size() ? "art/shared/Parts.svg" : "art/sprites/D/Uses.svg";
            const std::string place = Place{Root() / file, test.chain[index]}.ToString();
            fault += index == 0 ? fmt::format("{}: {}", place, test.cause) : "; used by " + place;
        }
        // The whole text is compared, so the drawing is named once, after the full chain.
        EXPECT_THAT(Run().faults, ElementsAre(fault + " (drawing uses)")) << test.element;
    }
}

// A mistake in what many drawings share is told once, at its line, then at the drawing that uses it most
// nearly and a count of the others; a mistake of a drawing's own stays its own.
TEST_F(Pictures, AMistakeThatManyDrawingsShareIsToldOnce) {
    Art("shared/Parts.svg",
        "<svg><defs>\n<linearGradient id=\"sun\"><stop stop-color=\"#ffe27z\"/></linearGradient>\n"
        "<part id=\"badge\"><rect width=\"1\" height=\"1\" fill=\"url(#sun)\"/></part>\n</defs></svg>");
    // Uses the gradient without a part between, which makes it the nearest user; the three
    // drawings below reach it through 'badge'.
    Art("pictures/Direct.svg",
        "<svg width=\"4\" height=\"4\">\n<rect width=\"1\" height=\"1\" fill=\"url(#sun)\"/></svg>");
    Art("pictures/Badges.svg",
        "<svg>\n<svg id=\"one\" width=\"4\" height=\"4\"><draw part=\"badge\"/></svg>\n"
        "<svg id=\"two\" width=\"4\" height=\"4\">\n<draw part=\"badge\"/></svg>\n</svg>");
    Art("sprites/E/Badge.svg", "<svg width=\"4\" height=\"4\">\n\n<draw part=\"badge\"/></svg>");
    Art("pictures/Own.svg",
        "<svg width=\"4\" height=\"4\">\n<rect width=\"1\" height=\"1\" fill=\"#12345z\"/></svg>");
    const auto place = [&](const char* file, int line) {
        return Place{Root() / "art" / file, line}.ToString();
    };
    // ElementsAre fixes the order too: the mistake of Own comes first. Four drawings meet the bad
    // gradient: Direct is named, and one, two and Badge are the 3 more.
    EXPECT_THAT(
        Run().faults,
        ElementsAre(
            place("pictures/Own.svg", 2) + R"(: fill: "#12345z" is no colour like #rrggbb (drawing Own))",
            place("shared/Parts.svg", 2) + R"(: stop-color: "#ffe27z" is no colour like #rrggbb; used by )" +
                place("pictures/Direct.svg", 2) + " (drawing Direct) and 3 more"));
}

}  // namespace
}  // namespace nv::bake
