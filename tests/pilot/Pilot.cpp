#include "pilot/Pilot.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <sys/wait.h>

#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/host/Input.h"
#include "engine/host/Lifecycle.h"
#include "engine/host/Window.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/scene/Frame.h"
#include "game/activities/Commondata_Activitys.h"
#include "game/activities/TimedEvents.h"
#include "game/activities/windows/ViewTiny_Energy.h"
#include "game/devtools/DevSwitch.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/UserInfo.h"
#include "game/quests/AchievementInfo.h"
#include "pilot/Sight.h"
#include "standin/server/ServerConfig.h"

namespace nv {
namespace {

constexpr glm::ivec2 kUsualSize{640, 1136};
constexpr int kFramesPerSecond = 60;
constexpr int kTapFrames = 3;
constexpr float kTapPatience = 5;

// A server elsewhere may never answer, so a frame gives it only this much of the machine's time.
constexpr std::chrono::milliseconds kFrameShareForRequests{4};

volatile std::sig_atomic_t terminated = 0;

void OnTermination(int) {
    terminated = 1;
}

std::vector<void (*)()>& Watches() {
    static std::vector<void (*)()> watches;
    return watches;
}

std::int64_t TicksAtFrame(std::int64_t frame) {
    return frame * TimeSpan::kTicksPerSecond / kFramesPerSecond;
}

std::string ShellWord(const std::string& text) {
    return "'" + Replace(text, "'", "'\\''") + "'";
}

}  // namespace

PilotWatch::PilotWatch(void (*check)()) {
    Watches().push_back(check);
}

Pilot::Pilot(PilotOptions options) : m_options(std::move(options)) {
    Options& game = m_options.game;
    if (game.dataDirectory.empty()) game.dataDirectory = m_temporary.emplace().Path();
    // So that a test's folder holds all that its game made. A journey of folders put back names another.
    if (game.phoneDirectory.empty()) game.phoneDirectory = game.dataDirectory / "phone";
    if (game.size.x == 0) game.size = kUsualSize;
    if (game.serverConfig.empty()) game.serverConfig = standin::ServerConfig::QuietFile();
    DevSwitch::TurnAllOff();  // what a game that this process played before turned on
    Random::Seed(m_options.seed);
    Calendar::Simulate(m_options.date);
    // What a game that this process played before left: its load, and the time of its day's quests.
    UserInfo::LoadEnd = false;
    Commondata_Activitys::NewActivityData.clear();
    TimedEvents::ResetAll();
    ViewTiny_Energy::IsEnergy = ViewTiny_Energy::IsEnergySS = false;
    UserInfo::Instance().m_strDailyQuestTime.clear();
    // Its tables, and the achievement kinds sorted from their rows: a game reads its tables once a process,
    // and sorts the kinds only after its first daily refresh, which would find the rows that the new game's
    // tables had freed.
    GameData::LoadData({});
    AchievementInfo::ClssifyAchvData();
    // A folder that another copy of the game holds gets no prepared save written over its files.
    Application::CheckDataFolder(game);
    if (m_options.save) {
        Files::SetDataDirectory(game.dataDirectory);
        m_options.save->Write();
    }
    m_logListener = Log::AddListener([this](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error && m_options.failOnErrors && m_firstError.empty()) m_firstError = line;
    });
    try {
        m_application = std::make_unique<Application>(game);
    } catch (...) {
        Log::RemoveListener(m_logListener);
        throw;
    }
}

Pilot::~Pilot() {
    m_application.reset();
    Log::RemoveListener(m_logListener);
}

void Pilot::Step(int frames) {
    // A line that plays on until its own end (a fish landed, a deadline on the frame clock, which stands
    // still once the game has quit) ends at once.
    if (m_quitAtTermination) throw PilotFailure("the game has ended by SIGTERM");
    for (int i = 0; i < frames && !m_hasQuit; ++i) {
        if (Http::InFlight() > 0) {
            Http::WaitForAll(m_options.game.server == "embedded" ? Http::kDefaultTimeLimit
                                                                 : kFrameShareForRequests);
        }
        const int frame = Time::FrameCount();
        Calendar::Advance(TimeSpan::FromTicks(TicksAtFrame(frame + 1) - TicksAtFrame(frame)));
        runFrame();
        if (m_options.diskKeepsUp) DiskWriter::WaitForAll();
        FailOnDefects();
        for (const auto check : Watches()) check();
        if (Lifecycle::TakeQuitRequest() && !m_ignoresQuitRequests) Quit();
        QuitIfTerminated();
    }
}

void Pilot::QuitIfTerminated() {
    if (!terminated || m_hasQuit) return;
    m_quitAtTermination = true;
    Quit();
}

void Pilot::QuitAtTermination() {
    struct sigaction action{};
    action.sa_handler = &OnTermination;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
}

void Pilot::Wait(float seconds) {
    Step(RoundToInt(seconds * kFramesPerSecond));
}

void Pilot::Hold(const std::filesystem::path& file, float seconds) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(1'000'000 / kFramesPerSecond);
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(RoundToInt(seconds * 1000));
    for (Clock::time_point next = Clock::now(); !m_hasQuit; next += frame) {
        std::error_code unknown;
        if (std::filesystem::exists(file, unknown)) return;
        if (Clock::now() >= end)
            throw PilotFailure(fmt::format("{} did not appear within {} s", file.string(), seconds));
        std::this_thread::sleep_until(next);
        Step();
    }
}

void Pilot::AwaitThat(std::string_view what, const std::function<bool()>& condition, float seconds) {
    for (int frames = RoundToInt(seconds * kFramesPerSecond); !condition(); --frames) {
        if (frames <= 0 || m_hasQuit)
            throw PilotFailure(fmt::format("waited {} s in vain for {}", seconds, what));
        Step();
    }
}

Ref<Node> Pilot::Await(std::string_view path, float seconds) {
    AwaitThat(fmt::format("{} to be visible", path), [&] { return bool(Sight::Find(path)); }, seconds);
    return Sight::Find(path);
}

void Pilot::Tap(std::string_view path) {
    Press(path);
    Step(kTapFrames);
    Release();
}

void Pilot::Tap(Vec2 point) {
    Press(point);
    Step(kTapFrames);
    Release();
}

void Pilot::Press(std::string_view path) {
    // The same point in two frames running, so as not to aim at a window that is still sliding in.
    std::optional<Vec2> point;
    for (int frames = RoundToInt(kTapPatience * kFramesPerSecond);; --frames) {
        const std::optional<Vec2> before = std::exchange(point, Sight::PointToPress(path));
        if (point && (point == before || frames <= 0)) break;
        if (frames <= 0 || m_hasQuit) throw PilotFailure(Sight::WhyNotPressable(path));
        Step();
    }
    Press(*point);
}

void Pilot::Press(Vec2 point) {
    m_finger = point;
    Input::PushPress(Sight::Flipped(m_finger));
    Step();
}

void Pilot::Drag(Vec2 offset) {
    m_finger += offset;
    Input::PushMove(Sight::Flipped(m_finger));
    Step();
}

void Pilot::Release() {
    Input::PushRelease(Sight::Flipped(m_finger));
    Step();
}

void Pilot::Back() {
    Input::PushKey(Input::Key::Back);
    Step();
}

void Pilot::Type(std::string text) {
    Input::PushText(std::move(text));
    Step();
}

void Pilot::Skip(double seconds) {
    Calendar::Advance(TimeSpan::FromSeconds(seconds));
}

void Pilot::Pause(bool paused) {
    Lifecycle::Pause(paused);
    FailOnDefects();
}

void Pilot::Quit() {
    if (std::exchange(m_hasQuit, true)) return;
    m_application->Quit();
    FailOnDefects();
}

void Pilot::Shot(const std::filesystem::path& file) {
    const glm::ivec2 size = m_options.game.size;
    if (!m_window) m_window = std::make_unique<Window>(Window::Options{"pilot", size.x, size.y, true});
    m_window->SaveScreenshot(file);
    for (const std::string& fault : Sight::TextFaults()) Log::Warning("{}", fault);
    FailOnDefects();
}

void Pilot::FailOnDefects() {
    if (!m_firstError.empty()) throw PilotDefect(std::exchange(m_firstError, {}));
}

void Pilot::End() {
    try {
        // Reading what the screen shows logs a text key shown raw, or a sprite missing, as drawing it would.
        if (!m_hasQuit) Sight::Tree();
        FailOnDefects();
        m_application.reset();
        FailOnDefects();
    } catch (const PilotDefect& defect) {
        throw PilotDefect(fmt::format("as the script ended: {}", defect.what()));
    }
}

PilotRun PilotRun::Of(const std::vector<std::string>& arguments, std::string_view script) {
    const TemporaryFolder folder;
    const std::filesystem::path input = folder.Path() / "script";
    const std::filesystem::path output = folder.Path() / "output";
    if (!Files::WriteAtomic(input, script)) throw PilotFailure("cannot write the script");
    std::string command = ShellWord(Files::ProgramDirectory() / "pilot");
    for (const std::string& argument : arguments) command += " " + ShellWord(argument);
    // The game of this process waits meanwhile, and lets the other have the folder.
    int status = 0;
    Application::WithoutTheDataFolder([&] {
        status =
            std::system(fmt::format("{} {} >{} 2>&1", command, ShellWord(input), ShellWord(output)).c_str());
    });
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(output).value_or("")};
}

}  // namespace nv
