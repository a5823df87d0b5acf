#pragma once

#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/player/StandardDataBase.h"

namespace nv {

struct ResData_TimeQuest;

// The timed quests by place. Its JSON form is an array. No feature fills it at present.
struct SaveData_TimeQuest : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;

    OrderedMap<std::string, std::shared_ptr<ResData_TimeQuest>> m_dicTimeQuest;
};

}  // namespace nv
