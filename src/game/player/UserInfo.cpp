#include "game/player/UserInfo.h"

#include "engine/core/NotYet.h"
#include "game/player/RecordKeys.h"

namespace nv {

UserInfo& UserInfo::Instance() {
    static UserInfo& instance = *new UserInfo;
    return instance;
}

GeneralProp* UserInfo::GetProp(int64_t) {
    NotYet("UserInfo::GetProp");
    return nullptr;
}

void SaveData_UserInfo::DataSetFromJson(const JSONObject&) {
    NotYet("SaveData_UserInfo::DataSetFromJson");
}
void SaveData_UserInfo::CompatibleHistoryJson(const JSONObject&) {
    NotYet("SaveData_UserInfo::CompatibleHistoryJson");
}
void SaveData_UserInfo::DataToJson(JSONObject&) const {
    NotYet("SaveData_UserInfo::DataToJson");
}
void SaveData_UserInfo::SetLevel(int level) {
    m_nLevel = level;
}
void SaveData_TimeQuest::DataSetFromJson(const JSONObject&) {
    NotYet("SaveData_TimeQuest::DataSetFromJson");
}
void SaveData_TimeQuest::DataToJson(JSONObject&) const {
    NotYet("SaveData_TimeQuest::DataToJson");
}

}  // namespace nv
