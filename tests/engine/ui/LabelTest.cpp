/*
 * Checks text from markup to mesh: which tags are hidden, where lines break, how a label fits its
 * text to its size, and when it follows the translator. The markup and wrapping tests work on
 * plain data, while the label tests build widgets on a stage.
 */
#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "support/UiStage.h"

namespace nv {
namespace {

using testing::ElementsAre;

std::vector<std::string> Lines(std::string_view text, float width) {
    const std::vector<StyledChar> characters = ParseMarkup(text);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line :
         TextLayout::Wrap(characters, {.fontSize = 20, .width = width}).lines) {
        std::string& shown = lines.emplace_back();
        for (size_t i = line.begin; i < line.end; ++i) AppendChar(shown, characters[i].code);
    }
    return lines;
}

TEST(Markup, HidesTagsAndKeepsOtherBrackets) {
    EXPECT_THAT(Lines("[b][68fe3f]a[-][/b] [A92C680]b[-][-] [x] [12] [", 1000),
                ElementsAre("a b [x] [12] ["));

    // Colours nest: [-] returns to the one before, so c is red again and d has none. Six digits
    // get full opacity, and eight bring their own.
    const std::vector<StyledChar> text = ParseMarkup("[ff0000]a[00ff0080][i]b[/i][-]c[-]d");
    EXPECT_EQ(text[0].rgba, 0xff0000ff);
    EXPECT_EQ(text[1].rgba, 0x00ff0080u);
    EXPECT_TRUE(text[1].italic && !text[2].italic);
    EXPECT_EQ(text[2].rgba, 0xff0000ff);
    EXPECT_FALSE(text[3].rgba);
}

TEST(TextLayout, BreaksLatinAtSpacesAndChineseAroundItsPunctuation) {
    EXPECT_THAT(Lines("one big  river perch\n\nend", 80),
                ElementsAre("one big", "river", "perch", "", "end"));
    // Four characters of size 20 fit into 80, but a comma may not begin a line, so the fish moves
    // down with it; an opening bracket may not end one.
    EXPECT_THAT(Lines("钓到大鱼，卖（金币）", 80), ElementsAre("钓到大", "鱼，卖", "（金币）"));
    // Even a width too small for one letter takes one per line, so wrapping always moves on.
    EXPECT_THAT(Lines("www", 1), ElementsAre("w", "w", "w"));
}

TEST(Label, ShrinksOrGrowsToItsText) {
    UiStage stage(R"(
        <Label name="free" text="A rather long caption"/>
        <Label name="line" text="A rather long caption" width="180"/>
        <Label name="box" text="A rather long caption" size="180 60"/>
        <Label name="tall" text="A rather long caption" width="100" overflow="ResizeHeight"/>
        <Label name="tiny" text="A rather long caption&#x1F41F;" width="30"/>)");
    EXPECT_GT(stage.Get<Label>("free").Width(), 200);

    // With a width alone the text shrinks to stay on one line, and a shorter text gets the full
    // size of 24 back. With a height too, it wraps at full size instead.
    Label& line = stage.Get<Label>("line");
    EXPECT_EQ(line.LineCount(), 1);
    EXPECT_LE(line.PrintedSize().x, 180);
    EXPECT_FALSE(line.Overflows());
    line.SetText("Short");
    EXPECT_EQ(line.PrintedFontSize(), 24);

    EXPECT_EQ(stage.Get<Label>("box").LineCount(), 2);
    EXPECT_EQ(stage.Get<Label>("box").PrintedFontSize(), 24);
    EXPECT_EQ(stage.Get<Label>("tall").Height(), 87);
    EXPECT_TRUE(stage.Get<Label>("tiny").Overflows());
    EXPECT_EQ(stage.Get<Label>("tiny").MissingGlyphs(), "\U0001F41F");
}

TEST(Label, FollowsTheLanguageUntilItIsGivenAText) {
    UiStage stage(R"(<Label name="title" key="_Sell"/>)");
    Label& label = stage.Get<Label>("title");
    Label::SetTranslator([](const std::string&) { return "Sell"; });
    // Each character is a quad of four vertices, so the count shows which translation was laid
    // out.
    EXPECT_EQ(label.GetMesh(1).vertices.size(), 4u * 4);

    Label::SetTranslator([](const std::string&) { return "出售"; });
    EXPECT_EQ(label.GetMesh(1).vertices.size(), 2u * 4);
    EXPECT_EQ(label.Width(), 48);

    label.SetText("12");
    // The translator is shared by all labels, so it is taken away again here; the text set by hand
    // must outlast that.
    Label::SetTranslator(nullptr);
    EXPECT_EQ(label.Text(), "12");
}

}  // namespace
}  // namespace nv
