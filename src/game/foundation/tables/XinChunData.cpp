/*
 * Each constructor reads its row's columns by key into typed fields, so a key must stay paired
 * with the field that its column is meant for.
 */
#include "game/foundation/tables/XinChunData.h"

#include "game/foundation/tables/ColumnReader.h"

namespace nv {

XinChunData::XinChunData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", XC_id);
    read("t2", XC_des);
    read("t3", XC_rewardCount);
}

RedPackData::RedPackData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", RP_date);
    read("t2", RP_ConsumeCount);
    read("t3", RP_Des);
    read("t4", RP_CoinCount);
    read("t5", RP_JewelCount);
    read("t6", RP_FireworkCount);
}

}  // namespace nv
