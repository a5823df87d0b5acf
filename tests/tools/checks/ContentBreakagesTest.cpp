// Mistakes in the checkout's content, each of which once baked without a word and left the game stuck,
// silent or without its server. Each is made in a copy of content/, beside a copy of the last good bake, and
// the bake must name the file and the line, fail, and leave that bake as it was. Mistakes that do not hide
// one another are made together, so that a few bakes do for all.

#include <array>
#include <cstdio>
#include <functional>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "bake/Files.h"
#include "engine/core/Text.h"
#include "support/TemporaryFolder.h"

namespace nv::bake {
namespace {

namespace fs = std::filesystem;

// The checkout's content and its last good bake, copied, with the bake's code where the bake looks for it.
class Copy {
public:
    // Lays out under one temporary root what a bake needs: real copies of the content, links to
    // the checkout's tools and src, and the last good assets. The content is copied and never
    // linked, since the mistakes are written into it and must not reach the checkout.
    Copy() {
        fs::copy(NUVIFIN_CONTENT, Content(), fs::copy_options::recursive);
        for (const char* folder : {"tools", "src"}) {
            // The links stand beside content/ in the root, as the folders themselves stand beside
            // it in the checkout, because the bake is run from that root.
            fs::create_directory_symlink(Path(NUVIFIN_CONTENT).parent_path() / folder,
                                         m_root.Path() / folder);
        }
        // Linked where it can be: the bake replaces a file by renaming another onto it, so the links' files
        // stay as they are.
        fs::create_directory(Assets());
        for (const fs::directory_entry& entry : fs::directory_iterator(NUVIFIN_ASSETS)) {
            const std::string name = entry.path().filename().string();
            // These three entries stay behind, so the bake starts without them. Other dot entries
            // come along, among them .bake-records, which the test reads before and after.
            if (name == ".bake-lock" || name == ".bake-staging" || name == ".bake-view") continue;
            std::error_code failed;
            // copy_symlinks keeps a link in the assets as a link, where the default would copy
            // what it points to.
            const auto options = fs::copy_options::recursive | fs::copy_options::copy_symlinks;
            // Hard links cannot cross file systems, so this fails where the temporary folder lies
            // on another one than the assets. The error code keeps that from throwing, and the
            // plain copy below takes over.
            fs::copy(entry.path(), Assets() / name, options | fs::copy_options::create_hard_links, failed);
            if (failed) fs::copy(entry.path(), Assets() / name, options);
        }
    }

    Path Content() const { return m_root.Path() / "content"; }
    Path Assets() const { return m_root.Path() / "assets"; }

    // Changes the first `from` in a file of the content, and gives its line.
    int Replace(const std::string& file, std::string_view from, std::string_view to) const {
        // Changes the file on disk and no member, which is why this can be const and why a
        // Breakage can do its work through a const Copy.
        std::string text = ReadFile(Content() / file);
        const std::size_t at = text.find(from);
        // Stops the test when the content has moved on and no longer holds the text. Otherwise the
        // bake would run without the mistake, and the failure would seem to be the bake's.
        if (at == std::string::npos) throw std::logic_error(fmt::format("{} has no \"{}\"", file, from));
        text.replace(at, from.size(), to);
        WriteFile(Content() / file, text);
        // The position is where `from` began, and the text before it is untouched, so the line is
        // the same before and after the change. The replacements in the groups add no line breaks
        // either, so lines found earlier in the same file still hold.
        return LineAt(text, static_cast<std::ptrdiff_t>(at));
    }

    // The line of the first `text` in a file of the content.
    int LineOf(const std::string& file, std::string_view text) const { return Replace(file, text, text); }

    void Delete(const std::string& file) const {
        // fs::remove gives false for a file that does not exist, which would leave the mistake
        // unmade without a word.
        if (!fs::remove(Content() / file)) throw std::logic_error(file + " is not there to delete");
    }

    // Puts the content back as the checkout has it.
    void Restore() const {
        // The whole tree goes first, so that edited files are replaced as well as deleted ones
        // brought back: fs::copy refuses to write over a file that exists unless it is told to.
        fs::remove_all(Content());
        fs::copy(NUVIFIN_CONTENT, Content(), fs::copy_options::recursive);
    }

    struct Result {
        int status;
        std::vector<std::string> lines;
    };

    // Runs the real program through the shell and gives its exit status with its output cut into
    // lines, so that the test can match a fault against a whole line.
    Result Bake() const {
        // The folders are given relative to the root, so the faults begin with "content/" as the
        // expected ones do, wherever the temporary folder is. 2>&1 is needed because popen's pipe
        // carries only the standard output.
        const std::string command = fmt::format("cd '{}' && '{}' --content content --out assets 2>&1",
                                                m_root.Path().string(), NUVIFIN_BAKE);
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        std::array<char, 4096> buffer{};
        // Reads until the pipe ends, before pclose waits for the command: a command with more to
        // say than the pipe holds would otherwise not come to its end in the ordinary way.
        for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            output.append(buffer.data(), read);
        const int status = pclose(pipe);
        // The wait status holds an exit code only after a normal exit. Anything else becomes -1,
        // which equals neither the 1 that a failed bake must give nor the 0 of a good one.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Split(output, '\n')};
    }

private:
    TemporaryFolder m_root;
};

// A mistake, made in the copy, and the fault that names it: a regular expression for a line of the bake's
// output, after "error: ".
struct Breakage {
    // Only for the test's own messages, to tell which mistake of a group was not named as
    // expected.
    const char* name;
    // Makes the mistake first and returns the expression afterwards, since many of the expressions
    // hold the line that Replace found. What stands for itself in a regular expression, such as a
    // dot or a bracket, is escaped in it.
    std::function<std::string(const Copy&)> make;
};

// Each group's mistakes are made and baked together.
const std::vector<std::vector<Breakage>> kGroups = {
    // Sources that the game asks for by name, deleted or emptied of what it plays.
    {
        {"home's scenery",
         [](const Copy& copy) {
             // With the drawing deleted there is no file or line to point to, so the fault names
             // the folder that should make the picture. The test looks for this same picture in
             // the old assets after the bake.
             copy.Delete("art/pictures/Home/House.svg");
             return R"(content/art/pictures/Home: nothing in it makes Home/Bg_Morning\.png.*)";
         }},
        {"the places' backdrops",
         [](const Copy& copy) {
             // One fault stands for all the pictures lost with the drawing: the first is named and
             // the rest are counted. The count is left open, so backdrops can be added without
             // touching this.
             copy.Delete("art/pictures/Android/other/Places.svg");
             return R"(content/art/pictures/Android/other: nothing in it makes Android/other/bg_01/stage_01_01\.png and \d+ more, .*)";
         }},
        {"the water's sheets",
         [](const Copy& copy) {
             copy.Delete("art/water.csv");
             return R"(content/art/water\.csv: is missing: the game needs Android/other/water_001/.*)";
         }},
        {"the socket channel's key",
         [](const Copy& copy) {
             // The baked key must outlive the deletion of its source: the test checks that
             // assets/config still has it after the failed bake.
             copy.Delete("config/rsa_public_key.xml");
             return R"(content/config/rsa_public_key\.xml: is missing: .*)";
         }},
        {"the list of shaders",
         [](const Copy& copy) {
             // The list is what names water.frag, so its deletion cannot share a bake with the
             // mistakes made in that shader, which are in the next two groups.
             copy.Delete("shaders/shaders.xml");
             return R"(content/shaders/shaders\.xml: is missing: .*)";
         }},
        {"the ways of drawing",
         [](const Copy& copy) {
             copy.Delete("shaders/draws.txt");
             return R"(content/shaders/draws\.txt: is missing: .*)";
         }},
        {"the shipped server configuration",
         [](const Copy& copy) {
             // Later groups edit this same file, one mistake to a group, because the server's
             // start refuses a configuration with a single message and a second mistake would stay
             // unnamed.
             copy.Delete("config/server.jsonc");
             return R"(content/config/server\.jsonc: is missing: .*)";
         }},
        {"the pilot's server configuration",
         [](const Copy& copy) {
             copy.Delete("config/quiet.jsonc");
             return R"(content/config/quiet\.jsonc: is missing: .*)";
         }},
        {"a scene that the game goes to",
         [](const Copy& copy) {
             copy.Delete("scenes/Aquarium.xml");
             return R"(content/scenes/Aquarium\.xml: is missing: .*)";
         }},
        {"a sound that the game plays",
         [](const Copy& copy) {
             // Only the case of one letter changes, which is enough: the sound is then baked under
             // another name than the one that the game asks for. The fault names the file without
             // a line, as it is about a sound that nothing there makes.
             copy.Replace("sounds/uisound.xml", R"(<Sound name="GoUI" )", R"(<Sound name="GoUi" )");
             return R"(content/sounds/uisound\.xml: makes no Android/sound/uisound/GoUI\.ogg, .*)";
         }},
        {"a window that the game opens by its class's name",
         [](const Copy& copy) {
             copy.Delete("templates/UI/ITiny/ViewTiny_Setting.xml");
             return R"(content/templates/UI/ITiny/ViewTiny_Setting\.xml: is missing: .*a window that the game opens .*)";
         }},
        {"a piece that the code builds by its path",
         [](const Copy& copy) {
             copy.Delete("templates/UI/Common/GameMask.xml");
             return R"(content/templates/UI/Common/GameMask\.xml: is missing: .*)";
         }},
        {"the pictures that the code shows by their paths",
         [](const Copy& copy) {
             // The count is fixed here: 001.png and 14 more are 15 heads. Adding or removing a
             // head that the game asks for means changing this number.
             copy.Delete("art/pictures/Texture/Head/Avatars.svg");
             return R"(content/art/pictures/Texture/Head: nothing in it makes Texture/Head/001\.png and 14 more, .*heads.*)";
         }},
        {"a whole bundle of sounds",
         [](const Copy& copy) {
             copy.Delete("sounds/bgsea.xml");
             return R"(content/sounds/bgsea\.xml: is missing: the game needs Android/sound/bgsea/BGSea\.ogg and \d+ more .*)";
         }},
    },
    // Templates, scenes, shaders and configurations that the game reads and refuses.
    {
        {"a misspelt attribute",
         [](const Copy& copy) {
             const int line = copy.Replace("templates/UI/ITiny/UI_HandBook.xml", R"(name="lblLevel")",
                                           R"(nmae="lblLevel")");
             // The line is filled in by fmt::format, so the dots of the path are escaped for the
             // regular expression while the braces belong to the format.
             return fmt::format(
                 R"(content/templates/UI/ITiny/UI_HandBook\.xml:{}: <Label>: there is no attribute "nmae")",
                 line);
         }},
        {"a mistyped value",
         [](const Copy& copy) {
             // The digit 1 of 18 becomes the letter l, which looks the same in many fonts but
             // makes the size no number.
             const int line =
                 copy.Replace("templates/Phone/SmsBanner.xml", R"(fontSize="18")", R"(fontSize="l8")");
             return fmt::format(
                 R"(content/templates/Phone/SmsBanner\.xml:{}: <Label>: fontSize="l8" is not understood)",
                 line);
         }},
        {"a misspelt slot",
         [](const Copy& copy) {
             const int line = copy.Replace("templates/UI/ITiny/ViewTiny_Upgrade.xml", R"(slot="m_lblLevel")",
                                           R"(slot="m_lblLevl")");
             return fmt::format(
                 R"(content/templates/UI/ITiny/ViewTiny_Upgrade\.xml:{}: <Label>: no component around it has a slot m_lblLevl)",
                 line);
         }},
        {"a misspelt attribute of a scene",
         [](const Copy& copy) {
             // Replace changes the first m_sceneName= in the scene, and the fault is expected at
             // that element.
             const int line = copy.Replace("scenes/UIMain.xml", "m_sceneName=", "m_sceenName=");
             return fmt::format(
                 R"(content/scenes/UIMain\.xml:{}: <SceneType>: there is no attribute "m_sceenName")", line);
         }},
        {"a misspelt text key",
         [](const Copy& copy) {
             const int line = copy.Replace("templates/UI/Shop/GoldWon.xml", R"(key="_Click_AnyPart")",
                                           R"(key="_Click_AnyPrat")");
             return fmt::format(
                 R"(content/templates/UI/Shop/GoldWon\.xml:{}: <Label>: there is no text "_Click_AnyPrat")",
                 line);
         }},
        {"a template that a component of a template names",
         [](const Copy& copy) {
             const int line = copy.Replace("templates/UI/ITiny/ViewTiny_Bag.xml",
                                           R"(cell="UI/Items/BagCell")", R"(cell="UI/Items/BagCel")");
             // The line of the including template comes twice, hence the numbered arguments: the
             // bad value is written on the include, used by the BagList element inside the
             // included template, and reached through that same include.
             return fmt::format(
                 R"(content/templates/UI/ITiny/ViewTiny_Bag\.xml:{0}: <BagList>: cell="UI/Items/BagCel" is not understood; used by content/templates/UI/Items/BagList\.xml:{1}; included from content/templates/UI/ITiny/ViewTiny_Bag\.xml:{0})",
                 line, copy.LineOf("templates/UI/Items/BagList.xml", "<BagList"));
         }},
        {"the clips that a template plays",
         [](const Copy& copy) {
             copy.Delete("clips/ui/chest.xml");
             // The fault belongs to the template that names the clips, as the deleted file has no
             // line of its own. Where in the template it stands is left open.
             return R"(content/templates/UI/Common/ChestRewardItem\.xml:\d+: <Animation>: clips="ui/chest": content/clips/ui/chest\.xml is missing)";
         }},
        {"a misspelt attribute of a clip",
         [](const Copy& copy) {
             const int line =
                 copy.Replace("clips/ui/Handbook.xml", R"(property="scale")", R"(proprety="scale")");
             // A mistake inside a clip is named in the clip, followed by the first template
             // element that plays it. That element is looked up as it is written in the source,
             // with ${i} not yet filled in.
             return fmt::format(
                 R"(content/clips/ui/Handbook\.xml:{}: <Curve>: there is no attribute "proprety"; used by content/templates/UI/Handbook/ViewItem_BookSub\.xml:{} and \d+ more)",
                 line,
                 copy.LineOf("templates/UI/Handbook/ViewItem_BookSub.xml", R"(<Sprite name="star${i}")"));
         }},
        {"half a shader",
         [](const Copy& copy) {
             // Cutting at half the size leaves code that cannot compile. Where the cut falls
             // depends on the shader's length and the wording is the shader compiler's, so the
             // expression fixes only the file and the word "error".
             const std::string text = ReadFile(copy.Content() / "shaders/water.frag");
             WriteFile(copy.Content() / "shaders/water.frag", text.substr(0, text.size() / 2));
             return R"(content/shaders/water\.frag:\d+(:\d+)?: .*error.*)";
         }},
        {"a misspelt attribute on the root of an included template",
         [](const Copy& copy) {
             const int line = copy.Replace("templates/UI/Home/Counter.xml", R"(<Sprite name="counter")",
                                           R"(<Sprite nmae="counter")");
             // The fault stays at the included template's own line, and which of the templates
             // that include it is named first is left open.
             return fmt::format(
                 R"(content/templates/UI/Home/Counter\.xml:{}: <Sprite>: there is no attribute "nmae"; included from content/templates/.*\.xml:\d+.*)",
                 line);
         }},
        {"a misspelt text that an include gives its template",
         [](const Copy& copy) {
             const int line = copy.Replace("templates/Net/PhoneCheck.xml", R"(key="_Phone_Number")",
                                           R"(key="_Phone_Numbr")");
             // The key is written on the include, but the Label that shows it is in the included
             // template. The fault must name the line where the key was typed.
             return fmt::format(
                 R"(content/templates/Net/PhoneCheck\.xml:{}: <Label>: there is no text "_Phone_Numbr".*)",
                 line);
         }},
        {"a place of the ranking that cannot be",
         [](const Copy& copy) {
             const int line = copy.Replace("config/server.jsonc", R"("top": 3)", R"("top": 0)");
             return fmt::format(
                 R"(content/config/server\.jsonc:{}: the server refuses to start on it: rank\.top must be .*)",
                 line);
         }},
    },
    {
        {"a shader's program",
         [](const Copy& copy) {
             // Deletes the file that the group before cuts in half, so the two cannot be made
             // together. The fault names the entry of the list that draws with it.
             copy.Delete("shaders/water.frag");
             return R"(content/shaders/water\.frag: is missing: shaders\.xml draws "Custom/Water" with it)";
         }},
        {"a gift code given twice",
         [](const Copy& copy) {
             // The code is in small letters on purpose: the configuration already has OLDTIDE, and
             // the expected message calls it given twice, so codes that differ only in case count
             // as the same. Index 3 is the fourth code, counted from 0.
             const int line =
                 copy.Replace("config/server.jsonc", R"("code": "FIRSTCAST")", R"("code": "oldtide")");
             return fmt::format(
                 R"(content/config/server\.jsonc:{}: the server refuses to start on it: giftCodes\.codes\[3\]\.code .*OLDTIDE twice)",
                 line);
         }},
    },
    // A style's mistake is named once, at the first element that uses it, and would hide other mistakes of
    // theirs.
    {
        {"a misspelt attribute in a style",
         [](const Copy& copy) {
             const int line =
                 copy.Replace("templates/Theme/Styles.xml", R"(<Style name="heading" fontSize="30")",
                              R"(<Style name="heading" fontSze="30")");
             // The line of the style comes first, then the first element that uses it; the other
             // users are only counted.
             return fmt::format(
                 R"(content/templates/Theme/Styles\.xml:{}: <Label>: there is no attribute "fontSze"; used by content/templates/Theme/Gallery\.xml:{} and \d+ more)",
                 line, copy.LineOf("templates/Theme/Gallery.xml", R"(<Label name="name" style="heading")"));
         }},
    },
    // Faults of the jobs themselves.
    {
        {"a deleted table",
         [](const Copy& copy) {
             copy.Delete("tables/Achievements.csv");
             return R"(content/tables/Achievements\.csv: is missing: .*)";
         }},
        {"a sound named twice",
         [](const Copy& copy) {
             // Looked up before the change below, while only one sound has this name. Afterwards
             // two entries would match, and the search would give whichever comes first.
             const int first =
                 LineAt(ReadFile(copy.Content() / "sounds/uisound.xml"),
                        static_cast<std::ptrdiff_t>(
                            ReadFile(copy.Content() / "sounds/uisound.xml").find(R"(name="PublicIn")")));
             const int line = copy.Replace("sounds/uisound.xml", R"(name="PublicOut")", R"(name="PublicIn")");
             return fmt::format(
                 R"(content/sounds/uisound\.xml:{}: <Sound>: "PublicIn" is already a sound at content/sounds/uisound\.xml:{})",
                 line, first);
         }},
        {"a misspelt statement in the place of one that a model needs",
         [](const Copy& copy) {
             // One misspelling does two things: it adds a statement that a fish does not have and
             // takes away one that it needs. The expected fault puts both into one line, as a
             // question.
             const int line =
                 copy.Replace("models/fish/Amazon.model", "  skin back=#323c44", "  skni back=#323c44");
             return fmt::format(
                 R"(content/models/fish/Amazon\.model:{}: a fish has no 'skni': is it 'skin', which 'Fish_02_01_01' needs\?)",
                 line);
         }},
        {"a misspelt value in a plan that a fish takes on",
         [](const Copy& copy) {
             const int line =
                 copy.Replace("models/fish/Plans.model", "eye at=14,25 size=4.6", "eye at=14,2x size=4.6");
             // The value is wrong in the shared plan, so that line comes first; the fish that
             // takes on the plan follows as its user.
             return fmt::format(
                 R"(content/models/fish/Plans\.model:{}: 'at' must be numbers, not '14,2x'; used by content/models/fish/Reef\.model:{})",
                 line, copy.LineOf("models/fish/Reef.model", "fish Fish_03_02_07 like grouper"));
         }},
        {"a bad colour in a rod's palette",
         [](const Copy& copy) {
             const int line = copy.Replace("models/gear/Rods.model", "palette pattern=knots paint=#d4c45c",
                                           "palette pattern=knots paint=#d4c45z");
             // Follows the value back through three places: the palette that gives paint, the
             // blank that takes it as its colour, and the rod that is built like plainRod. The
             // message speaks of 'color' because that is the name under which the value is read.
             return fmt::format(
                 R"(content/models/gear/Rods\.model:{}: 'color' must be a colour #rrggbb, not '#d4c45z'; used by content/models/gear/Rods\.model:{}; used by content/models/gear/Rods\.model:{})",
                 line, copy.LineOf("models/gear/Rods.model", "blank pattern=$pattern color=$paint"),
                 copy.LineOf("models/gear/Rods.model", "rod Rod_0001_01 like plainRod"));
         }},
        {"a parameter's default that a formula of its template cannot take",
         [](const Copy& copy) {
             // With the default of 220 the formula 16 - width / 2 gives 16 - 110 = -94. A word in
             // its place is only found out when the formula runs, yet the fault must lead back to
             // the Param, then name the Sprite and the include.
             const int line =
                 copy.Replace("templates/UI/Home/Counter.xml", R"(<Param name="width" default="220"/>)",
                              R"(<Param name="width" default="wide"/>)");
             return fmt::format(
                 R"(content/templates/UI/Home/Counter\.xml:{}: <Sprite>: in "16 - width / 2": "wide" is no number; used by content/templates/UI/Home/Counter\.xml:{}; included from content/templates/UI/IInner/ViewInner_CommonTop\.xml:{})",
                 line, copy.LineOf("templates/UI/Home/Counter.xml", R"(<Sprite name="icon")"),
                 copy.LineOf("templates/UI/IInner/ViewInner_CommonTop.xml",
                             R"(<Include template="UI/Home/Counter")"));
         }},
        {"a bad value in a voice that the sounds share",
         [](const Copy& copy) {
             const int line = copy.Replace("sounds/shared.xml", R"(attack="0.7" release="1.4")",
                                           R"(attack="0.7" release="1.4s")");
             // The count is fixed: two uses of the voice in all, one named and 1 more. Another
             // sound with this voice changes the number.
             return fmt::format(
                 R"(content/sounds/shared\.xml:{}: <Voice>: release="1\.4s" is not understood; used by content/sounds/background_main\.xml:{} and 1 more)",
                 line, copy.LineOf("sounds/background_main.xml", R"(voice="pad")"));
         }},
        {"a mistake in a part that drawings share",
         [](const Copy& copy) {
             const int line = copy.Replace("art/shared/Emblems.svg", R"(stroke="${edge}" stroke-width="9")",
                                           R"(stroke="${edge}" stroke-width="${9 * wide}")");
             // The star is escaped because the message quotes the formula, and a bare star would
             // repeat the space before it. The drawing is named too, since one file holds many.
             return fmt::format(
                 R"(content/art/shared/Emblems\.svg:{}: in "9 \* wide": "wide" has no value; used by content/art/pictures/Board/Events\.svg:{} \(drawing Energy\) and \d+ more)",
                 line, copy.LineOf("art/pictures/Board/Events.svg", R"(<draw part="bolt")"));
         }},
        {"a bad colour typed in a part that drawings share",
         [](const Copy& copy) {
             // The z is no hexadecimal digit, so the value has the length of a colour but cannot
             // be read as one.
             const int line =
                 copy.Replace("art/shared/Emblems.svg", R"(<circle cy="3" r="46" fill="#a85a08"/>)",
                              R"(<circle cy="3" r="46" fill="#a85a0z"/>)");
             return fmt::format(
                 R"(content/art/shared/Emblems\.svg:{}: fill: "#a85a0z" is no colour like #rrggbb; used by content/art/pictures/Board/Events\.svg:{} \(drawing GoldDouble\) and \d+ more)",
                 line, copy.LineOf("art/pictures/Board/Events.svg", R"(<draw part="coin")"));
         }},
        {"a bad colour in a family's table",
         [](const Copy& copy) {
             const int line = copy.Replace("art/pictures/Home/Hours.csv", "#1f7fdc", "#1f7fdz");
             // The column is left open, as Replace gives only the line. The name zenith is that of
             // the table's column.
             return fmt::format(
                 R"(content/art/pictures/Home/Hours\.csv:{}:\d+: zenith is "#1f7fdz": .*; used by content/art/pictures/Home/House\.svg:\d+)",
                 line);
         }},
        {"a bad byte in a configuration",
         [](const Copy& copy) {
             // An ordinary string, since a raw one would keep the backslash as text. The escape
             // ends before the T, which is no hexadecimal digit. The byte 0xFF occurs nowhere in
             // UTF-8, and the expected message shows it written out as \xFF.
             const int line =
                 copy.Replace("config/server.jsonc", R"("code": "OLDTIDE")", "\"code\": \"OLD\xFFTIDE\"");
             return fmt::format(R"(content/config/server\.jsonc:{}: is no JSON: .*OLD\\xFF.*)", line);
         }},
    },
    // A colour that no formula reads, read as formulas read one; the gradient would hide the drawings'
    // other mistakes.
    {
        {"a bad colour that a drawing takes from a table as it stands",
         [](const Copy& copy) {
             const int line =
                 copy.Replace("art/shared/Colours.csv", "Gold,gold,#a85a08", "Gold,gold,#a85a0z");
             // Column 11 is where the colour starts: "Gold," fills columns 1 to 5 and "gold," 6 to
             // 10. The two uses that follow are the shape that takes the edge colour and the
             // drawing that asks for that part.
             return fmt::format(
                 R"(content/art/shared/Colours\.csv:{}:11: edge is "#a85a0z": fill: "#a85a0z" is no colour like #rrggbb \(drawing buttonGold\); used by content/art/sprites/Theme/Controls\.svg:{}; used by content/art/sprites/Theme/Controls\.svg:{})",
                 line, copy.LineOf("art/sprites/Theme/Controls.svg", R"(rx="${r}" fill="${edge}")"),
                 copy.LineOf("art/sprites/Theme/Controls.svg", R"(<draw part="buttonFace" w="96" h="80")"));
         }},
        {"a bad colour typed in a gradient that drawings share",
         [](const Copy& copy) {
             const int line = copy.Replace("art/shared/Palette.svg", R"(<stop stop-color="#ffe27a"/>)",
                                           R"(<stop stop-color="#ffe27z"/>)");
             // The text looked up last needs a raw string with its own delimiter, because
             // url(#gold) followed by a quote would end a plain one.
             return fmt::format(
                 R"(content/art/shared/Palette\.svg:{}: stop-color: "#ffe27z" is no colour like #rrggbb; used by content/art/pictures/Board/Events\.svg:{} \(drawing XinChunRedPacket\) and \d+ more)",
                 line,
                 copy.LineOf("art/pictures/Board/Events.svg",
                             R"x(<circle cy="-8" r="9" fill="url(#gold)"/>)x"));
         }},
    },
};

// The groups share one copy, and its assets are never put back between bakes, so a failed bake
// that damaged them would show in the groups after it as well.
TEST(ContentBreakages, EachFailsTheBakeAtItsFileAndLineAndKeepsTheLastGoodBake) {
    const Copy copy;
    const std::string recordsBefore = ReadFile(copy.Assets() / ".bake-records");
    for (const std::vector<Breakage>& group : kGroups) {
        std::vector<std::pair<const char*, std::string>> expected;
        // All of the group's mistakes are in place before the one bake that must name them, and
        // each gives its expected fault as it is made.
        for (const Breakage& breakage : group) expected.emplace_back(breakage.name, breakage.make(copy));
        const Copy::Result result = copy.Bake();
        const std::string output = fmt::format("{}", fmt::join(result.lines, "\n"));
        // Exactly 1, not just anything but 0: a bake that crashes does not count as one that
        // refused the content.
        EXPECT_EQ(result.status, 1) << output;
        for (const auto& [name, fault] : expected) {
            // regex_match takes only a whole line, so a fault with more after its known part must
            // end in an open expression, and a stray word before "error: " makes it fail.
            const std::regex wanted("error: " + fault);
            // Once: a mistake that many things use is one line, with what used it.
            EXPECT_EQ(
                std::ranges::count_if(
                    result.lines, [&](const std::string& line) { return std::regex_match(line, wanted); }),
                1)
                << name << ": not one line is " << fault << "\n"
                << output;
        }
        EXPECT_THAT(output, testing::HasSubstr("assets holds the last good bake, unchanged."));
        // Compared byte for byte with what was read before the first group, so a failed bake may
        // not even rewrite its records with other contents.
        EXPECT_EQ(ReadFile(copy.Assets() / ".bake-records"), recordsBefore);
        // The first group deletes the sources of this key and of the picture below. What the last
        // good bake made of them must stay although nothing makes it any more.
        EXPECT_TRUE(fs::exists(copy.Assets() / "config/rsa_public_key.xml"));
        EXPECT_TRUE(fs::exists(copy.Assets() / "Home/Bg_Morning.png"));
        // Needed before the next group, as several groups change the same files and would not find
        // the text that they replace, or would bake with old mistakes still there.
        copy.Restore();
    }
    // Put right, the content bakes again.
    const Copy::Result result = copy.Bake();
    // Runs on the restored content over the assets that the failed bakes left, so it also fails if
    // one of those left something behind that stops a later bake.
    EXPECT_EQ(result.status, 0) << fmt::format("{}", fmt::join(result.lines, "\n"));
}

}  // namespace
}  // namespace nv::bake
