// The game, in a desktop window.

#include <csignal>
#include <random>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Threads.h"
#include "engine/host/Desktop.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Where no display answers, the desktop's message bus library that SDL opens as it looks for one keeps what
// it allocated for the attempt until the process ends; it is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
// The game's one line of why it ends stays its last.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
#endif

int main(int argc, char** argv) {
    using namespace nv;
    // A peer that hangs up (a display that closes its connection while SDL opens it, a server) makes a write
    // to it fail, not end the game without a word.
    std::signal(SIGPIPE, SIG_IGN);

    Options options{.language = LanguageFor(Desktop::PreferredLocales())};
    CLI::App commandLine("Nuvifin, a fishing game. The mouse is the finger and Escape is the back key.",
                         "nuvifin");
    options.AddTo(commandLine);
    // The desktop decides the language where the player does not, so --help names no one language as its own.
    commandLine.get_option("--language")
        ->description("The game's language; without it, the desktop's, or else English")
        ->default_str("");
    commandLine
        .add_option("--scene", options.firstScene, "The first scene, such as a test scene (docs/devtools.md)")
        ->capture_default_str();
    commandLine.add_option_function<std::string>(
        "--date",
        [](const std::string& text) {
            const std::optional<DateTime> date = DateTime::Parse(text);
            if (!date)
                throw CLI::ValidationError("--date", text + " is no date like \"2027-02-06 12:00:00\"");
            Calendar::StartAt(*date);
        },
        "Starts the calendar at this local time, from which it runs on");
    bool verbose = false;
    commandLine.add_flag("--verbose", verbose, "Prints the whole log, not only warnings and errors");
    ParseOrExit(commandLine, argc, argv);
    Log::SetPrintLevel(verbose ? Log::Level::Info : Log::Level::Warning);

    try {
        Application::CheckDataFolder(options);
        if (options.size.x == 0) options.size = Desktop::FittingSize();
        Random::Seed(std::random_device()());
        Desktop desktop("Nuvifin", options.size);
        Application application(options);
        desktop.Run();
        application.Quit();
        return Threads::ExitStatus();
    } catch (const Threads::NotStarted&) {
        return EXIT_FAILURE;  // the log has said which
    } catch (const DataFolderError& error) {
        Log::Error("{}", error.what());
        return 2;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
