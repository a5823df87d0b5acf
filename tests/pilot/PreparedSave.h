#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

class FishingPlayData;
class SaveData_UserInfo;

// A player's state to start from, written as the game's own save files:
//
//   PilotOptions options{.save = PreparedSave::Named("level7")};
//   PilotOptions options{.save = PreparedSave{.level = 12, .gold = 500, .placesEntered = 3}};
//
// The player is past the tutorial, with full energy, the starter gear and the first tank.
struct PreparedSave {
    int level = 1;
    int gold = 0;
    int jewels = 0;
    int catches = 8;
    int species = 3;        // caught, from the top of the fish table
    int placesEntered = 1;  // from the first place on
    int spareItems = 0;     // rods and reels in the bag
    std::function<void(SaveData_UserInfo&, FishingPlayData&)> adjust{};  // for anything else

    // Throws std::invalid_argument for a name that is not one of Names().
    static PreparedSave Named(std::string_view name);
    static std::vector<std::string> Names();

    // Into the current data directory. Loads the tables if they are not loaded; the player in memory is
    // untouched.
    void Write() const;
};

}  // namespace nv
