/*
 * Stores the shown tank's id and looks up its row in the same call, so that the two stay in step.
 */
#include "game/aquarium/Data_AquaCur.h"

#include <utility>

#include "game/foundation/tables/GameData.h"

namespace nv {

void Data_AquaCur::SetCurAquaID(std::string id) {
    m_strCurAquaID = std::move(id);
    m_CurrData = GameData::GetAquarium(m_strCurAquaID);
}

}  // namespace nv
