#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "pilot/PreparedSave.h"
#include "support/TemporaryFolder.h"

namespace nv {

class Application;
class Window;

// A line that could not be carried out, or a defect that the game showed meanwhile.
class PilotFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A defect that the game showed: a logged error (an escaped exception among them), or input locked for good.
class PilotDefect : public PilotFailure {
public:
    using PilotFailure::PilotFailure;
};

struct PilotOptions {
    Options game{};  // a data directory or size left out is a temporary one, and 640 x 1136
    std::uint64_t seed = 1;
    DateTime date{2027, 3, 1, 12, 0, 0};
    bool failOnErrors = true;            // off for a test that collects them with ExpectedErrors
    std::optional<PreparedSave> save{};  // written before the game starts
    // Each frame lets the disk writer finish what it was handed before the next, as a fast disk would: a
    // script plays the same every time. Off where the frames are timed, so that the writer works beside them.
    bool diskKeepsUp = true;
};

// The whole game without a window, on a simulated clock, driven through real input events.
// docs/pilot.md describes its script lines; each is also a method here. One to a process.
// Points are pixels of the screenshot, from its top left.
class Pilot {
public:
    explicit Pilot(PilotOptions options = {});
    ~Pilot();

    // Runs script lines, printing to `out`. A failure names its line.
    void Run(std::string_view script, std::ostream& out = std::cout);

    void Step(int frames = 1);
    void Wait(float seconds);
    Ref<Node> Await(std::string_view path, float seconds = kPatience);
    void AwaitThat(std::string_view what, const std::function<bool()>& condition, float seconds = kPatience);

    // These wait a moment for the node to be there and uncovered, as a player would.
    void Tap(std::string_view path);
    void Press(std::string_view path);

    void Tap(Vec2 point);
    void Press(Vec2 point);
    void Drag(Vec2 offset);  // in one frame
    void Release();
    void Back();
    void Type(std::string text);
    void Monkey(int inputs);

    // Plays on at the pace of the machine's clock, a frame each 1/60 s, until `file` exists: a game left
    // running while other processes act on their own time (another copy of the player starts and buys). Fails
    // after `seconds` of that.
    void Hold(const std::filesystem::path& file, float seconds);

    void Skip(double seconds);
    void Pause(bool paused);
    void Quit();
    bool HasQuit() const { return m_hasQuit; }

    // For the pilot program: from now on SIGTERM ends the game as the game's own window ends it, saving and
    // quitting at the next frame; the script stops there and the run counts as passed. A second SIGTERM
    // ends the process at once.
    static void QuitAtTermination();

    void Shot(const std::filesystem::path& file);

    const std::filesystem::path& DataDirectory() const { return m_options.game.dataDirectory; }
    std::uint64_t Seed() const { return m_options.seed; }
    Application& Game() { return *m_application; }

    // A benchmark puts its own here, to time or to draw each frame.
    std::function<void()> runFrame = [] { Frame::Run(); };

    static constexpr float kPatience = 30;

    // Throws a PilotDefect for an error that the game has logged since the last look.
    void FailOnDefects();

    // For the pilot program, after its script: looks at the last screen as a window would draw it, and ends
    // the game. Throws a PilotDefect for an error that the game logged meanwhile.
    void End();
    bool HasGame() const { return m_application != nullptr; }

private:
    void QuitIfTerminated();

    PilotOptions m_options;
    std::optional<TemporaryFolder> m_temporary;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Application> m_application;
    int m_logListener = 0;
    std::string m_firstError;
    Vec2 m_finger{};
    bool m_hasQuit = false;
    bool m_quitAtTermination = false;
    bool m_ignoresQuitRequests = false;
};

// The words of a script line after its first.
struct PilotWords {
    std::vector<std::string> words;
    std::string rest;  // the same as one text

    const std::string& Text(std::size_t index) const;
    double Number(std::size_t index) const;
    double Number(std::size_t index, double fallback) const;
};

// Adds a script line:  const PilotLine kBack("back", [](Pilot& pilot, const PilotWords&, std::ostream&)
// {...});
struct PilotLine {
    using Work = std::function<void(Pilot&, const PilotWords&, std::ostream& out)>;
    PilotLine(std::string name, Work work);
};

// Adds a test that runs after every frame, and throws a PilotFailure when it finds a defect.
struct PilotWatch {
    explicit PilotWatch(void (*check)());
};

// Runs build/pilot in a process of its own, for journeys that restart the game.
struct PilotRun {
    int exitCode = 0;
    std::string output;  // what it printed and what it logged

    static PilotRun Of(const std::vector<std::string>& arguments, std::string_view script);
};

}  // namespace nv
