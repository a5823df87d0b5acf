// Weak seams for the platform services; the real bodies win, and this file can then go.

#include "engine/core/NotYet.h"
#include "game/platform/DataCollect.h"
#include "game/platform/JGPlugin.h"

namespace nv {

using Text = const std::string&;

// A weak definition yields at link time to an ordinary one with the same signature, without a
// duplicate symbol error. Text is only an alias, so a body written with const std::string& matches
// it.
[[gnu::weak]] void DataCollect::OnFightingResult(const FightingResult&) {
    NotYet("DataCollect::OnFightingResult");
}

// Parameter types are part of the symbol: a body taking other types would be a separate overload
// and would leave this one in place.
[[gnu::weak]] void DataCollect::OnMoneyChange(int, int, Text) {
    NotYet("DataCollect::OnMoneyChange");
}

[[gnu::weak]] void DataCollect::OnPaySuccess(int, Text) {
    NotYet("DataCollect::OnPaySuccess");
}

[[gnu::weak]] void DataCollect::sendGiftStatis(Text, Text, int) {
    NotYet("DataCollect::sendGiftStatis");
}

[[gnu::weak]] void DataCollect::LevelUp() {
    NotYet("DataCollect::LevelUp");
}

[[gnu::weak]] void DataCollect::RecordStepByStep(Text, int) {
    NotYet("DataCollect::RecordStepByStep");
}

[[gnu::weak]] void DataCollect::DailyQuestStatistic(Text, int) {
    NotYet("DataCollect::DailyQuestStatistic");
}

[[gnu::weak]] void DataCollect::DataOfLotteryTable(Text, Text, int, int) {
    NotYet("DataCollect::DataOfLotteryTable");
}

[[gnu::weak]] void DataCollect::DefeatTable(Text, int) {
    NotYet("DataCollect::DefeatTable");
}

[[gnu::weak]] void DataCollect::ChargingTable(Text, int) {
    NotYet("DataCollect::ChargingTable");
}

[[gnu::weak]] void DataCollect::Evt(Text, Text) {
    NotYet("DataCollect::Evt");
}

// Takes its string by value, unlike the functions above, so Text would not match here.
[[gnu::weak]] void JGPlugin::AddTag(std::string) {
    NotYet("JGPlugin::AddTag");
}

}  // namespace nv
