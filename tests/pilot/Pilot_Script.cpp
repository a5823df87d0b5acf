// The script language, and the lines that need no knowledge of the game.

#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/host/Lifecycle.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

// The map lives inside the function because the PilotLine objects of other source files register
// while static objects are still being built, in no fixed order between files. The first caller
// constructs it, whichever file that is.
std::map<std::string, PilotLine::Work>& Lines() {
    static std::map<std::string, PilotLine::Work> lines;
    return lines;
}

// The line must start with its name, without leading blanks, since the rest is cut off by the
// name's length. Run trims it, and `try` passes on a rest that is trimmed already: "try tap
// Shop/ok" gives the rest "tap Shop/ok", which comes back here as the name "tap" with the rest
// "Shop/ok".
void RunLine(Pilot& pilot, const std::string& line, std::ostream& out) {
    std::istringstream stream(line);
    std::string name;
    stream >> name;
    PilotWords words{.rest = Trim(line.substr(name.size()))};
    for (std::string word; stream >> word;) words.words.push_back(word);

    // The name is looked up before the game's end is checked, so a misspelt line is reported as
    // such even after `quit`.
    const auto found = Lines().find(name);
    if (found == Lines().end()) throw PilotFailure("there is no such line");
    if (pilot.HasQuit()) throw PilotFailure("the game has ended");
    found->second(pilot, words, out);
}

bool IsPoint(const PilotWords& words) {
    return words.words.size() == 2 && ParseDouble(words.Text(0));
}

Vec2 PointOf(const PilotWords& words) {
    return {words.Number(0), words.Number(1)};
}

using Words = const PilotWords&;
using Out = std::ostream&;

// Constructing this array is what registers the lines. Each entry's name must be unique among all
// the pilot's files.
const PilotLine kLines[] = {
    {"wait", [](Pilot& pilot, Words words, Out) { pilot.Wait(words.Number(0)); }},
    {"await",
     [](Pilot& pilot, Words words, Out) { pilot.Await(words.Text(0), words.Number(1, Pilot::kPatience)); }},
    {"tap", [](Pilot& pilot, Words words,
               Out) { IsPoint(words) ? pilot.Tap(PointOf(words)) : pilot.Tap(words.rest); }},
    {"press", [](Pilot& pilot, Words words,
                 Out) { IsPoint(words) ? pilot.Press(PointOf(words)) : pilot.Press(words.rest); }},
    {"drag", [](Pilot& pilot, Words words, Out) { pilot.Drag(PointOf(words)); }},
    {"release", [](Pilot& pilot, Words, Out) { pilot.Release(); }},
    {"back", [](Pilot& pilot, Words, Out) { pilot.Back(); }},
    {"type", [](Pilot& pilot, Words words, Out) { pilot.Type(words.rest); }},
    {"monkey", [](Pilot& pilot, Words words, Out) { pilot.Monkey(TruncToInt(words.Number(0))); }},
    {"hold",
     [](Pilot& pilot, Words words, Out out) {
         // Run flushes only after a line is done, so this one flushes by itself: whoever waits for
         // the message has to see it before Hold begins.
         out << "holding until " << words.Text(0) << '\n';
         out.flush();
         pilot.Hold(words.Text(0), static_cast<float>(words.Number(1, Pilot::kPatience)));
     }},
    {"skip", [](Pilot& pilot, Words words, Out) { pilot.Skip(words.Number(0)); }},
    {"pause", [](Pilot& pilot, Words, Out) { pilot.Pause(true); }},
    {"resume", [](Pilot& pilot, Words, Out) { pilot.Pause(false); }},
    {"quit", [](Pilot& pilot, Words, Out) { pilot.Quit(); }},
    {"kill", [](Pilot&, Words, Out) { Lifecycle::Kill(); }},
    // For long runs, where a server that drops out may leave a window shut: a line that cannot be carried
    // out is passed over, but not a defect that the game shows meanwhile.
    {"try",
     [](Pilot& pilot, Words words, Out out) {
         // Only a PilotFailure is passed over. Another exception, such as a JSON parse error from
         // `expect`, goes through to Run and ends the script.
         try {
             RunLine(pilot, words.rest, out);
         } catch (const PilotDefect&) {
             throw;
         } catch (const PilotFailure& failure) {
             // Checked before the failure is passed over, since a defect may be what made the line
             // fail. What this throws leaves the handler and reaches Run.
             pilot.FailOnDefects();
             out << "passed over: " << failure.what() << '\n';
         }
     }},
    {"tree", [](Pilot&, Words words, Out out) { out << Sight::Tree(words.rest); }},
    {"shot", [](Pilot& pilot, Words words, Out) { pilot.Shot(words.Text(0)); }},
};

}  // namespace

// emplace keeps an entry that is already there, so a second line of the same name is dropped
// without a word.
PilotLine::PilotLine(std::string name, Work work) {
    Lines().emplace(std::move(name), std::move(work));
}

// Index 0 is the first word after the line's name. Lines count on the throw here to check that
// they were given enough words.
const std::string& PilotWords::Text(std::size_t index) const {
    if (index >= words.size()) throw PilotFailure("a word is missing");
    return words[index];
}

double PilotWords::Number(std::size_t index) const {
    const std::optional<double> number = ParseDouble(Text(index));
    if (!number) throw PilotFailure(fmt::format("\"{}\" is no number", Text(index)));
    return *number;
}

// The fallback stands in only for a word that is absent. One that is there but is no number still
// throws: "await Shop/ok" uses the default, "await Shop/ok soon" fails.
double PilotWords::Number(std::size_t index, double fallback) const {
    return index < words.size() ? Number(index) : fallback;
}

// Stops at the first line that fails, with an exception that names it. An end by SIGTERM is a
// normal return instead, with a note on the error stream.
void Pilot::Run(std::string_view script, std::ostream& out) {
    int number = 0;
    for (const std::string& text : Split(script, '\n')) {
        // Blank lines and remarks are counted too, so that the number in a message is the one an
        // editor shows.
        ++number;
        const std::string line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        // A line that plays no frame (tree, state) sees SIGTERM before it, and a defect that it showed after
        // it.
        QuitIfTerminated();
        if (m_quitAtTermination) break;
        try {
            // The output is flushed before the check for defects, so that what the line printed is
            // out even if the check throws.
            RunLine(*this, line, out);
            out.flush();
            FailOnDefects();
        } catch (const std::exception& error) {
            // What the game's end cut short is no failure; a defect that the game showed as it ended is.
            if (m_quitAtTermination && !dynamic_cast<const PilotDefect*>(&error)) break;
            throw PilotFailure(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
        // Leaves before the next line is counted, so that the note below names the line during
        // which the game ended.
        if (m_quitAtTermination) break;
    }
    if (m_quitAtTermination) std::cerr << fmt::format("pilot: ended by SIGTERM at line {}, saved\n", number);
}

}  // namespace nv
