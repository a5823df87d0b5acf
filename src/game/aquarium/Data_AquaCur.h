#pragma once

#include <string>

#include "game/shell/startup/UISceneManager.h"

namespace nv {

struct Data_Aquarium;

// Which tank the aquarium shows, which fish is selected, and where leaving leads. Nothing resets it: each
// way into the aquarium sets what it needs.
class Data_AquaCur {
public:
    static const std::string& CurAquaID() { return m_strCurAquaID; }
    static void SetCurAquaID(std::string id);

    static inline const Data_Aquarium* m_CurrData = nullptr;  // that tank's row, if the table has it
    static inline int m_nCurSel = 0;
    static inline SCENEType m_eLastType = SCENEType::UI_Main;
    static inline bool m_bShowArrow = false;  // the tank list points the way when it opens

private:
    static inline std::string m_strCurAquaID;
};

}  // namespace nv
