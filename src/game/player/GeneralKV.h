/*
 * Defines two small save records, a name with a text and a name with a number. Both offer Key(),
 * by which FindByKey and RemoveByKey pick them out of a list; where a name occurs twice, these
 * take the first.
 */
#pragma once

#include <string>
#include <utility>

#include "game/player/StandardDataBase.h"

namespace nv {

// A named text in a save list.
struct GeneralKV : StandardDataBase {
    // Has to be asked for, since the constructor below suppresses the implicit one. StoredObjects,
    // for one, appends an empty record to its list and then fills it.
    GeneralKV() = default;
    GeneralKV(std::string id, std::string value) : m_strID(std::move(id)), m_strValue(std::move(value)) {}

    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    void CompatibleHistoryJson(const JSONObject& json) override;
    const std::string& Key() const { return m_strID; }

    std::string m_strID;
    std::string m_strValue;
};

// A named counter in a save list.
struct GeneralKVI : StandardDataBase {
    GeneralKVI() = default;
    GeneralKVI(std::string id, int value) : ID(std::move(id)), Val(value) {}

    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    const std::string& Key() const { return ID; }

    std::string ID;
    int Val = 0;
};

}  // namespace nv
