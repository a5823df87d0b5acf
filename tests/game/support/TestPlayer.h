#pragma once

#include <optional>

#include "../foundation/tables/ShippedTables.h"
#include "../shell/LoadedTexts.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "game/aquarium/UserAquaData.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/BuildManager.h"
#include "pilot/PreparedSave.h"
#include "support/TemporaryFolder.h"

namespace nv {

// A loaded player without a screen: the shipped tables and English texts, a temporary data directory, a
// simulated calendar and seeded draws.
//
//   TestPlayer player;                               // a new one
//   TestPlayer player(PreparedSave::Named("rich"));
class TestPlayer {
public:
    static inline const DateTime kStart{2027, 3, 1, 12, 0, 0};

    explicit TestPlayer(const std::optional<PreparedSave>& save = std::nullopt) {
        Files::SetDataDirectory(m_folder.Path());
        Calendar::Simulate(kStart);
        Random::Seed(1);
        BuildManager::InitConfig("", "", "1.5", "1", "1");
        LoadShippedTables();
        LoadShippedTexts(Language::Lan_English);
        if (save) save->Write();
        Restart();
    }

    // Loads from disk as start-up does. What was not saved is lost.
    static void Restart() {
        UserInfo& user = UserInfo::Instance();
        UserInfo::LoadSettingData();
        user.LoadX();
        user.LoadChallengState();
        user.LoadFishState();
        user.LoadPassReset();
        user.LoadAllResetTime();
        user.LoadLevelOpenChallenge();
    }

    // Every kind of tank at its largest, and full: the largest save that the game writes.
    static void FillEveryTank() {
        UserAquaData& tanks = UserInfo::AquaData();
        for (const Data_Aquarium* row : GameData::ListAquarium) {
            if (!tanks.IsUserInclude(row->m_strAquaID)) tanks.BuyAqua(row->m_strAquaID);
        }
        for (std::string tank : std::vector(tanks.GetUserAqua())) {
            while (GameData::dicAquarium.Contains(UserAquaData::GetNextAquaID(tank)))
                tank = tanks.IncreaseAquaSize(tank);
            while (!tanks.IsFullCurAqua(tank)) tanks.AddFish(tank, std::make_shared<FishingAquaFish>());
        }
    }

    UserInfo& user = UserInfo::Instance();
    SaveData_UserInfo& data = UserInfo::UserData();
    FishingPlayData& play = UserInfo::PlayData();

private:
    TemporaryFolder m_folder;
};

}  // namespace nv
