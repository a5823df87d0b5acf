// build/pilot: plays a script against the whole game. See docs/pilot.md.

#include <iterator>
#include <mutex>
#include <set>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "game/items/PropCommon.h"
#include "game/player/GeneralProp.h"
#include "game/player/SaveData_UserInfo.h"
#include "pilot/Pilot.h"

namespace {

// Fixed uids for the two starter entries, kept apart from the spares, which count up from
// kFirstSpareUid.
constexpr int64_t kStarterLineUid = -2;  // see GeneralProp
constexpr int64_t kStarterLureUid = -3;
constexpr int64_t kFirstSpareUid = 3'000'001;

// `count` of every lure and every line, for an angler that does not shop.
void AddConsumables(nv::SaveData_UserInfo& main, int count) {
    // One counter for lures and lines together, so no two spares share a uid. The loops read
    // PropCommon's lists, which must be loaded by then.
    int64_t uid = kFirstSpareUid;
    const auto add = [&](const std::string& id, const char* starter, int64_t starterUid) {
        // The counter moves only for a spare: with the starter second of three lures, the uids are
        // 3000001, -3 and 3000002, and the first spare line gets the next one.
        main.m_listProp.emplace_back(id, count, id == starter ? starterUid : uid++);
    };
    for (const nv::PropData_Lure* lure : nv::PropCommon::m_listPropLure)
        add(lure->m_strID, "Bait_0001_01", kStarterLureUid);
    for (const nv::PropData_Line* line : nv::PropCommon::m_listPropLine)
        add(line->m_strID, "Line_0001_01", kStarterLineUid);
}

std::string ReadScript(const std::string& file) {
    // Reads standard input up to its end, so nothing is played before the whole script has
    // arrived.
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    const std::optional<std::string> script = nv::Files::Read(file);
    if (!script) throw nv::PilotFailure("cannot read " + file);
    return *script;
}

// The pilot lives only within this call, so it is gone before main writes the list of asked paths.
// A failure in End is pictured like one in Run; an exception of another type passes straight
// through.
void Play(const nv::PilotOptions& options, const std::string& script, const std::string& failureShot) {
    nv::Pilot pilot(options);
    try {
        pilot.Run(script);
        pilot.End();
    } catch (const nv::PilotFailure&) {
        // The failure is the first one: the picture may fail too (the same fault, no descriptor left), and
        // says so beside it.
        if (!failureShot.empty() && pilot.HasGame()) {
            try {
                // The shot comes last, so the state and the tree have had their turn if the
                // picture fails.
                pilot.Run("state\ntree\nshot " + failureShot);
            } catch (const std::exception& later) {
                std::cerr << "pilot: the failure's picture failed as well: " << later.what() << "\n";
            }
        }
        // Rethrows the script's failure: the later exception was handled in its own block and does
        // not replace it.
        throw;
    }
}

// Every path that the game asks of its assets, for a check that each is one the bake looks for.
class AskedAssets {
public:
    // The recorder keeps a bare `this`, and nothing here takes it back, so the object must stay
    // where it is for as long as assets may be asked for.
    AskedAssets() {
        nv::Assets::Record([this](std::string_view path) {
            const std::scoped_lock lock(m_mutex);
            // The set drops repeats and sorts, so the order in which threads ask does not change
            // the file.
            m_paths.emplace(path);
        });
    }

    bool WriteTo(const std::string& file) {
        // The lock is held until the file is written; another thread's ask waits, and what it adds
        // is not in this file.
        const std::scoped_lock lock(m_mutex);
        std::string lines;
        for (const std::string& path : m_paths) lines += path + "\n";
        return nv::Files::WriteAtomic(file, lines);
    }

private:
    std::mutex m_mutex;
    std::set<std::string, std::less<>> m_paths;
};

}  // namespace

// Returns 0 when the script passes, 2 for a fault of the data folder and EXIT_FAILURE for any
// other exception caught below.
int main(int argc, char** argv) {
    using namespace nv;

    PilotOptions options;
    std::string script;
    std::string failureShot;
    std::string askedFile;
    bool verbose = false;
    int consumables = 0;
    std::optional<int> spareItems;
    CLI::App commandLine("Plays Nuvifin from a script, without a window.", "pilot");
    options.game.AddTo(commandLine);
    // The option must already be there, added by AddTo: get_option throws for a name it does not
    // know.
    commandLine.get_option("--phone-dir")
        ->description(
            "Where the stand-in phone keeps what it owes the game's servers (the notices of payments it "
            "took); without it, phone in the data directory, so that a run's folder holds all that its game "
            "made");
    commandLine.add_option("--scene", options.game.firstScene, "The first scene")->capture_default_str();
    commandLine.add_option("--seed", options.seed, "For every random draw")->capture_default_str();
    commandLine.add_option_function<std::string>(
        "--date",
        [&](const std::string& text) {
            const std::optional<DateTime> date = DateTime::Parse(text);
            if (!date)
                throw CLI::ValidationError("--date", text + " is no date like \"2027-03-01 12:00:00\"");
            options.date = *date;
        },
        "The calendar at the start");
    // The check runs before the callback, so an unknown name ends as a usage error and does not
    // reach the throw in Named.
    commandLine
        .add_option_function<std::string>(
            "--save", [&](const std::string& name) { options.save = PreparedSave::Named(name); },
            "Starts from a prepared save, in place of the data directory's")
        ->check(CLI::IsMember(PreparedSave::Names()));
    commandLine
        .add_option("--consumables", consumables,
                    "Gives the prepared save this many of every lure and line, for long runs")
        ->check(CLI::PositiveNumber);
    // Optional, so that a given 0, which empties the bag, differs from no option at all, which
    // leaves the prepared save's own number.
    commandLine.add_option("--spare-items", spareItems, "Replaces the prepared save's spare rods and reels")
        ->check(CLI::NonNegativeNumber);
    commandLine.add_option("--failure-shot", failureShot,
                           "At a failure, prints the tree and saves this picture");
    commandLine.add_option("--asked", askedFile,
                           "Writes every path that the game asked of its assets to this file, one a line");
    commandLine.add_flag("--verbose", verbose, "Prints the whole log");
    commandLine.add_option("script", script, "A file, or - for standard input")->required();
    ParseOrExit(commandLine, argc, argv);
    Log::SetPrintLevel(verbose ? Log::Level::Info : Log::Level::Warning);
    Pilot::QuitAtTermination();
    // Applied only after parsing, so --save may stand before or after the options that change it.
    // Without --save, neither of the two has any effect.
    if (spareItems && options.save) options.save->spareItems = *spareItems;
    if (consumables > 0 && options.save) {
        // The count is captured by value, since the function is kept in the save and called later,
        // when the save is written.
        options.save->adjust = [consumables](SaveData_UserInfo& main, FishingPlayData&) {
            AddConsumables(main, consumables);
        };
    }

    // Loaders may ask on their threads while the program ends, so it is never destroyed.
    AskedAssets* const asked = askedFile.empty() ? nullptr : new AskedAssets;
    try {
        const std::string lines = ReadScript(script);
        Play(options, lines, failureShot);
        // Reached only when the script has passed: a failed run writes no list.
        if (asked && !asked->WriteTo(askedFile)) throw PilotFailure("cannot write " + askedFile);
    } catch (const DataFolderError& error) {
        // This handler stands before the one for std::exception, which would otherwise take every
        // error derived from it, and the separate exit code would be lost.
        std::cerr << "pilot: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "pilot: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
