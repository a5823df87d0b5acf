#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/foundation/tables/PropData.h"

namespace nv {

// The item catalogue. GameData::LoadData fills it and owns its rows.
class PropCommon {
public:
    // -1, 0 or 1: lines of a smaller priority come first.
    static int SortLinePriority(const PropData_Line& a, const PropData_Line& b) {
        return (a.m_nPriority > b.m_nPriority) - (a.m_nPriority < b.m_nPriority);
    }

    static inline OrderedMap<std::string, PropData_Line*> m_dicPropLine;
    static inline OrderedMap<std::string, PropData_Rod*> m_dicPropRod;
    static inline OrderedMap<std::string, PropData_Reel*> m_dicPropReel;
    static inline OrderedMap<std::string, PropData_Lure*> m_dicPropLure;
    static inline OrderedMap<std::string, PropData_Other*> m_dicPropOther;
    static inline std::vector<PropData_Line*>
        m_listPropLine;  // by priority; the other lists are in file order
    static inline std::vector<PropData_Rod*> m_listPropRod;
    static inline std::vector<PropData_Reel*> m_listPropReel;
    static inline std::vector<PropData_Lure*> m_listPropLure;
    static inline std::vector<PropData_Other*> m_listPropOther;
    static inline std::vector<PropData_Other*> m_listPropCouponBox;  // entry 0 is null
    static inline std::vector<PropData_Other*> m_listPropCouponUpgrade;
    static inline OrderedMap<int, const UpgradeData*> m_dicUPG;  // by stage
    static inline std::vector<const RodOptionData*> m_listRodOption;
};

}  // namespace nv
