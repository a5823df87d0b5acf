// The texts files, whose keys the game's code shows by name, which no other source names. Without this list a
// file deleted by mistake would bake without a word, and the game would show raw keys. The other files that
// the code asks for by name it declares beside itself, and the bake's checks look for them.

#include <filesystem>
#include <string_view>

#include <fmt/format.h>

#include "bake/Step.h"

namespace nv::bake {
namespace {

struct Needed {
    std::string_view folder;
    std::string_view what;  // what the game takes from each, for the fault's cause
    std::initializer_list<std::string_view> files;
};

const Needed kNeeded[] = {
    {"texts",
     "the game shows the texts of its features by key",
     {"accounts.csv", "achievements.csv", "activities.csv", "aquarium.csv", "bag.csv",
      "fish.csv",     "fishing.csv",      "foundation.csv", "goals.csv",    "handbook.csv",
      "home.csv",     "hud.csv",          "items.csv",      "net.csv",      "notices.csv",
      "payment.csv",  "phone.csv",        "placelist.csv",  "places.csv",   "platform.csv",
      "quests.csv",   "questwindows.csv", "received.csv",   "results.csv",  "rewards.csv",
      "saves.csv",    "shell.csv",        "shop.csv",       "social.csv",   "tanks.csv",
      "trades.csv",   "tutorial.csv"}},
};

// Planning runs at every bake, so a file deleted since the last is named at once, and nothing is baked.
void PlanNeeds(Plan& plan) {
    for (const auto& [folder, what, files] : kNeeded) {
        for (const std::string_view name : files) {
            const Path file = plan.Content() / folder / name;
            if (!std::filesystem::exists(file)) {
                throw Fault(file, 0,
                            fmt::format("is missing: {} (tools/bake/needs/NeedsStep.cpp lists what "
                                        "the game asks for)",
                                        what));
            }
        }
    }
}

const StepRegistration kStep({.folder = "needs", .plan = PlanNeeds});

}  // namespace
}  // namespace nv::bake
