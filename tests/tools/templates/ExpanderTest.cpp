/*
 * Runs small XML templates through the Expander and compares either the expanded tree, flattened
 * to one line of text, or the exact wording of the fault that comes out. The first tests share the
 * Expand helper, which registers fixed styles and one card template beside the XML under test. The
 * later ones register their own chain, in which Window includes Bar and Bar includes Pill, then
 * write the result to XML, read it back and build it with Template. Line breaks inside the XML
 * strings are part of the tests, since the expected messages count them.
 */
#include <gmock/gmock.h>

#include "bake/templates/Expander.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace nv::bake {
namespace {

// The tree in one line, with sorted attributes.
std::string Outline(Element element) {
    // The element is taken by value, so sorting here leaves the caller's tree alone. Children keep
    // their order, which the tests do check.
    std::ranges::sort(element.attributes);
    std::string text = element.tag + "(";
    for (const auto& [name, value] : element.attributes) text += name + "=" + value + ";";
    for (const Element& child : element.children) text += Outline(child);
    return text + ")";
}

// The text under test is registered as "Window", which is why the expected outlines carry
// name=Window on a root that gives no name of its own.
std::string Expand(std::string_view xml) {
    Expander expander;
    // "red" builds on "big": it takes over size 40 and replaces the color #000 with #f00.
    expander.Add("styles", Element::Parse(R"(<Styles><Style name="big" size="40" color="#000"/>
        <Style name="red" style="big" color="#f00"/></Styles>)",
                                          "styles.xml"));
    // "key" has no default, so an include must give it. "width" falls back to 200, which makes the
    // label 200 - 20 = 180 wide.
    expander.Add("Theme/Card", Element::Parse(R"(<Node><Param name="key"/><Param name="width" default="200"/>
        <Param name="icon" default=""/><Label name="text" key="${key}" width="${width - 20}"/>
        <Sprite name="icon" if="icon" sprite="${icon}"/><Node name="body"><Content/></Node></Node>)",
                                              "Card.xml"));
    expander.Add("Window", Element::Parse(xml, "Window.xml"));
    return Outline(expander.Expand("Window"));
}

// In "big red" the size 40 comes from "big" and the later "red" turns the color to #f00. In the
// second case the label's own size 12 beats the 40 that "red" takes from "big".
TEST(Expander, OwnAttributesWinOverStylesAndLaterStylesOverEarlier) {
    EXPECT_EQ(Expand(R"(<Label style="big red"/>)"), "Label(color=#f00;name=Window;size=40;)");
    EXPECT_EQ(Expand(R"(<Label style="red" size="12"/>)"), "Label(color=#f00;name=Window;size=12;)");
}

// "key" is a declared parameter and goes into the label, while "pos" is not declared and lands on
// the card's root. Node "a" takes the place of Content inside "body", but Blinker joins the root
// after the card's own children. Set finds the label by its name, "text", and adds size 9.
TEST(Expander, IncludesTakeParametersOverridesAndContent) {
    EXPECT_EQ(Expand(R"(<Include template="Theme/Card" key="_Hi" pos="1 2"><Blinker/><Node name="a"/>
                        <Set path="text" size="9"/></Include>)"),
              "Node(name=Window;pos=1 2;Label(key=_Hi;name=text;size=9;width=180;)"
              "Node(name=body;Node(name=a;))Blinker())");
}

// The range includes both ends, so i runs 1, 2, 3 and the condition drops n2. The index of a list
// counts from 0, giving x0 and y1. Repeat itself leaves no element in the result.
TEST(Expander, RepeatsOverRangesAndLists) {
    EXPECT_EQ(Expand(R"(<Node><Repeat var="i" from="1" to="3"><Node name="n${i}" if="i != 2"/></Repeat>
                        <Repeat var="c" in="x y"><Node name="${c}${c_index}"/></Repeat></Node>)"),
              "Node(name=Window;Node(name=n1;)Node(name=n3;)Node(name=x0;)Node(name=y1;))");
}

TEST(Expander, FaultsNameTheLineAndTheCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Label style='huge'/></Node>", "Window.xml:2: <Label>: there is no style \"huge\""},
        {"<Include template='Nothing'/>", "Window.xml:1: <Include>: there is no template \"Nothing\""},
        {"<Include template='Theme/Card'/>", "Window.xml:1: <Include>: needs the attribute \"key\""},
        {"<Node><Include template='Window'/></Node>", "\"Window\" includes itself"},
        {"<Node pos='${nowhere}'/>", "Window.xml:1: <Node>: in \"nowhere\""},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([xml] { Expand(xml); },
                    testing::ThrowsMessage<TemplateError>(testing::HasSubstr(message)));
    }
}

// A mistake in an included template is named where it was typed, then the includes that brought it; one
// typed on the include, at the include. Built as the game builds the baked tree, read back from its XML.
TEST(Expander, AMistakeIsNamedWhereItWasTypedThenTheIncludesThatBroughtIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Sprite\n nmae='pill'/>",
         "Pill.xml:1: <Sprite>: there is no attribute \"nmae\"; included from "
         "Bar.xml:2; included from Window.xml:3"},
        {"<Node name='pill'>\n<Sprite name='dot' colr='#fff'/></Node>",
         "Pill.xml:2: <Sprite>: there is no attribute \"colr\"; included from Bar.xml:2; included from "
         "Window.xml:3"},
    };
    for (const auto& [pill, message] : cases) {
        Expander expander;
        expander.Add("Pill", Element::Parse(pill, "Pill.xml"));
        expander.Add("Bar", Element::Parse("<Node>\n<Include template='Pill' pos='1 2'/></Node>", "Bar.xml"));
        expander.Add("Window", Element::Parse("<Node>\n\n<Include template='Bar'/></Node>", "Window.xml"));
        // Going through XML means that the places must survive being written and read; the
        // expected messages name the typed files and not baked.xml.
        const Element baked = Element::Parse(expander.Expand("Window").ToXml(), "baked.xml");
        // Expand has already run outside this lambda, so the matcher accepts a fault from Template
        // or Build alone.
        EXPECT_THAT([&] { Template(baked).Build()->DestroyNow(); },
                    testing::ThrowsMessage<TemplateError>(testing::StrEq(message)));
    }
    // A value that a parameter takes was typed where the include gave it, and passed on through another.
    {
        // "wide" is typed at Window.xml:3, passed on at Bar.xml:2 and used at Pill.xml:2.
        // Window.xml:3 therefore appears twice in the message, first as the origin of the value
        // and last as an include.
        Expander expander;
        expander.Add(
            "Pill",
            Element::Parse("<Node>\n<Param name='w'/><Sprite name='dot' width='${w}'/></Node>", "Pill.xml"));
        expander.Add(
            "Bar",
            Element::Parse("<Node><Param name='w'/>\n<Include template='Pill' w='${w}'/></Node>", "Bar.xml"));
        expander.Add("Window",
                     Element::Parse("<Node>\n\n<Include template='Bar' w='wide'/></Node>", "Window.xml"));
        const Element baked = Element::Parse(expander.Expand("Window").ToXml(), "baked.xml");
        EXPECT_THAT(
            [&] { Template(baked).Build()->DestroyNow(); },
            testing::ThrowsMessage<TemplateError>(testing::StrEq(
                "Window.xml:3: <Sprite>: width=\"wide\" is not understood; used by Pill.xml:2; included "
                "from Bar.xml:2; included from Window.xml:3")));
    }
    // What the include gives the template's root, it gave at its own line.
    Expander expander;
    // The include's "colr" moves onto the Sprite, so the message names the tag Sprite but the
    // include's line. No chain follows, as that line is already in the outermost template.
    expander.Add("Pill", Element::Parse("<Sprite\n name='pill'/>", "Pill.xml"));
    expander.Add("Window",
                 Element::Parse("<Node>\n<Include template='Pill' colr='#fff'/></Node>", "Window.xml"));
    const Element baked = Element::Parse(expander.Expand("Window").ToXml(), "baked.xml");
    EXPECT_THAT([&] { Template(baked).Build()->DestroyNow(); },
                testing::ThrowsMessage<TemplateError>(
                    testing::StrEq("Window.xml:2: <Sprite>: there is no attribute \"colr\"")));
}

// A mistake typed in a style, or in a value that a parameter takes, is named there, then at the element that
// used it and the includes that brought that; from its expansion or from the game's building of the baked
// tree.
TEST(Expander, AMistakeInAStyleOrAParametersValueIsNamedWhereItWasTypedThenWhatUsedIt) {
    struct Case {
        const char* styles;
        const char* pill;
        const char* bar;
        const char* message;
    };
    // The last three cases register this style without using it, and their messages say nothing of
    // "colr": a mistake in a style shows up through an element that uses it.
    constexpr const char* kWarm = "<Styles>\n<Style name='warm' colr='#f00'/></Styles>";
    constexpr const char* kBar = "<Node>\n<Include template='Pill'/></Node>";
    // A style built on another adds a link of its own: "fontSize" is typed at styles.xml:2, used
    // by "warm" at styles.xml:3 and then by the label at Pill.xml:2. When Bar's include gives the
    // style, Bar.xml:2 is the user and Pill.xml is not named.
    const Case cases[] = {
        {kWarm, "<Node>\n<Label name='a' style='warm'/></Node>", kBar,
         "styles.xml:2: <Label>: there is no attribute \"colr\"; used by Pill.xml:2; included from "
         "Bar.xml:2; "
         "included from Window.xml:3"},
        {"<Styles>\n<Style name='base' fontSize='big'/>\n<Style name='warm' style='base'/></Styles>",
         "<Node>\n<Label name='a' style='warm'/></Node>", kBar,
         "styles.xml:2: <Label>: fontSize=\"big\" is not understood; used by styles.xml:3; used by "
         "Pill.xml:2; "
         "included from Bar.xml:2; included from Window.xml:3"},
        {kWarm, "<Sprite\n name='pill'/>", "<Node>\n<Include template='Pill' style='warm'/></Node>",
         "styles.xml:2: <Sprite>: there is no attribute \"colr\"; used by Bar.xml:2; included from "
         "Window.xml:3"},
        {kWarm, "<Node>\n<Param name='w' default='wide'/>\n<Sprite name='dot' width='${w}'/></Node>", kBar,
         "Pill.xml:2: <Sprite>: width=\"wide\" is not understood; used by Pill.xml:3; included from "
         "Bar.xml:2; "
         "included from Window.xml:3"},
        {kWarm, "<Node>\n<Param name='w' default='wide'/>\n<Sprite name='dot' width='${w + 1}'/></Node>",
         kBar,
         "Pill.xml:2: <Sprite>: in \"w + 1\": \"wide\" is no number; used by Pill.xml:3; included from "
         "Bar.xml:2; "
         "included from Window.xml:3"},
        {kWarm, "<Node>\n<Param name='w'/>\n<Sprite name='dot' width='${w + 1}'/></Node>",
         "<Node>\n<Include template='Pill' w='wide'/></Node>",
         "Bar.xml:2: <Sprite>: in \"w + 1\": \"wide\" is no number; used by Pill.xml:3; included from "
         "Bar.xml:2; "
         "included from Window.xml:3"},
    };
    for (const Case& test : cases) {
        Expander expander;
        expander.Add("styles", Element::Parse(test.styles, "styles.xml"));
        expander.Add("Pill", Element::Parse(test.pill, "Pill.xml"));
        expander.Add("Bar", Element::Parse(test.bar, "Bar.xml"));
        expander.Add("Window", Element::Parse("<Node>\n\n<Include template='Bar'/></Node>", "Window.xml"));
        // Expansion and building both belong inside the lambda: "${w + 1}" fails while expanding,
        // but an unknown attribute comes to light while building.
        EXPECT_THAT(
            [&] {
                const Element baked = Element::Parse(expander.Expand("Window").ToXml(), "baked.xml");
                Template(baked).Build()->DestroyNow();
            },
            testing::ThrowsMessage<TemplateError>(testing::StrEq(test.message)))
            << test.pill;
    }
}

}  // namespace
}  // namespace nv::bake
