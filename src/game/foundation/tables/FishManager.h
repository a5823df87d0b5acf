#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Singleton.h"

namespace nv {

// What can bite at each place, gathered from the habitats of the fish table when a fishing scene loads.
class FishManager : public Singleton<FishManager> {
public:
    struct ResData {
        std::string m_strModel;
        std::string m_strID;
    };

    // Gathers the lists of the ten places, or of the ten challenge places while that mode is on.
    void Init();

    // These answer for the place selected in ScenePlaceData.
    const std::vector<ResData>* GetCurListData() const;  // null past the last place
    std::vector<std::string> GetFishList() const;
    std::vector<std::string> GetOnlyFishList() const;  // without keys and litter

    std::string GetStrModel(std::string_view fishId) const;

private:
    static constexpr int NCHILDCOUNT = 3;

    void InitData(int mapIndex, int childIndex);

    std::vector<std::vector<ResData>> m_MultipData;
};

}  // namespace nv
