#include "standin/server/RechargeGift.h"

#include <string>

#include "engine/io/JsonRecord.h"
#include "standin/server/ServerConfig.h"

namespace nv::standin {
namespace {

// A date that cannot be read is 2003-01-01, as the game takes it.
DateTime DateOf(const JsonValue& gift, const char* key) {
    const auto found = gift.find(key);
    const std::string text = found != gift.end() && found->is_string() ? found->get<std::string>() : "";
    return DateTime::Parse(text).value_or(DateTime(2003, 1, 1));
}

}  // namespace

RechargeGift RechargeGift::Of(const ServerConfig& config) {
    RechargeGift gift;
    const JsonValue common = config.activities.value("activityCommon", JsonValue::object());
    if (!common.is_object()) return gift;
    const JsonValue record = common.value("fullGift", JsonValue());
    if (!record.is_object()) return gift;
    int tag = 0;
    try {
        if (const auto found = record.find("tag"); found != record.end()) FromJson(*found, tag);
    } catch (const JsonRecordError&) {
        return gift;  // a record that the game cannot read runs for no one
    }
    gift.m_tag = tag;
    gift.m_start = DateOf(record, "startTime");
    gift.m_end = DateOf(record, "endTime");
    return gift;
}

std::optional<int> RechargeGift::TagAt(DateTime at) const {
    // The configuration writes whole seconds, and the period holds both: from its first second's start to
    // its last second's end.
    if (!m_tag || at < m_start || !(at < m_end.AddSeconds(1))) return std::nullopt;
    return m_tag;
}

}  // namespace nv::standin
