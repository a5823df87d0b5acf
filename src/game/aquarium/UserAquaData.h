#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/aquarium/FishingAquarium.h"

namespace nv {

// The player's tanks and the fish in them: a part of the save, and the rules of growth and room.
// A tank's id names its size too: Aq_0003_02 is the third tank at its second size. Fish grow by the
// device's clock, at the speed of the tank being viewed. Only SetMainAqua saves.
class UserAquaData {
public:
    struct FishMoney {
        bool isCash = false;  // in jewels
        int money = 0;
        int progress = 0;  // percent grown; negative when the clock was set back
    };

    // Both are -1 once the fish is grown.
    struct TimeLeft {
        int minutes = -1;
        int seconds = -1;
    };

    // No id when every tank is full.
    struct Room {
        std::string id;
        int size = 0;
        int capacity = 0;
    };

    // The live list, until the next load; null for a tank without a record.
    AquaFishList* GetAquaData(std::string_view tank);
    const AquaFishList* GetAquaData(std::string_view tank) const;
    AquaFishList* GetLatestFishInfoList() { return GetAquaData(m_strMainAquaID); }
    std::shared_ptr<FishingAquaFish> GetFish(std::string_view tank, int index) const;  // null for none

    const std::vector<std::string>& GetUserAqua() const { return m_ListUser; }
    bool IsUserInclude(std::string_view tank) const;  // at any size
    static int GetAquaMaxSize(std::string_view tank);
    bool IsFullCurAqua(std::string_view tank) const;  // also for a tank without a record
    bool IsFullAqua() const;
    // The main tank if it has room, else the first owned one that has.
    Room GetAquaForLandingFish() const;

    void SetMainAqua(std::string tank);
    void BuyAqua(std::string tank);
    // Gives the new id, or nothing, and changes nothing, for a tank without a record.
    std::string IncreaseAquaSize(std::string tank);
    static std::string GetNextAquaID(std::string_view tank);
    void AddFish(std::string_view tank, std::shared_ptr<FishingAquaFish> fish);
    void RemoveFish(std::string_view tank, std::shared_ptr<FishingAquaFish> fish);

    // What a fish is worth now and when grown, and how long that takes. Nothing for no such fish.
    std::optional<FishMoney> GetFishMoney(std::string_view tank, int index) const;
    std::optional<FishMoney> GetTotalMoney(std::string_view tank, int index) const;
    std::optional<TimeLeft> GetCurTimeLeft(std::string_view tank, int index) const;
    bool IsMaxFish(std::string_view tank, int index) const;
    int GetMaxFishCount(std::string_view tank) const;
    // Seconds until the last fish is grown.
    float GetMaxFishTimeForPushNoti() const;
    static float GetCurAquaData_GrowthSpeed();

    // The save part (UserAquaData_Saving.cpp). Reading repairs it: the player then owns a tank, and every
    // tank has a record.
    void SetDefaultData();
    void Write(JSONObject& json) const;
    void DataSetFromJson(const JSONObject& json);
    void CompatibleHistoryJson(const JSONObject& json);

    std::string m_strMainAquaID;
    std::vector<FishingAquarium> m_ListData;  // one a tank, owned or not
    std::vector<std::string> m_ListUser;

private:
    int FishCount(std::string_view tank) const;
    void ReadRecords(const JSONObject& records);
    void ReadOwned(std::string_view ids);
    void MatchRecordTo(const std::string& owned);
    void FillGaps();
    void AddRecord(const std::string& tank);
};

}  // namespace nv
