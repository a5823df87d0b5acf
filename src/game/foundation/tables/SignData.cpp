/*
 * Fills the sign-in and jewel calendar records from table rows, one column key per field. Only the
 * sign-in row needs parsing, since its day arrives as text behind a prefix.
 */
#include "game/foundation/tables/SignData.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"
#include "game/foundation/tables/ColumnReader.h"

namespace nv {

namespace {

// "Day_7" is day 7, whatever its first four characters are.
int ParseDay(const std::string& text) {
    constexpr size_t kPrefixLength = 4;
    if (text.size() > kPrefixLength) {
        int16_t day = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + kPrefixLength, end, day);
        // The number must fill the rest of the text and fit 16 bits: "Day_12" gives 12, while
        // "Day_7x" or "Day_40000" is logged and becomes day 0.
        if (error == std::errc() && stop == end) {
            return day;
        }
    }
    Log::Error("SignData: \"{}\" names no day", text);
    return 0;
}

}  // namespace

SignData::SignData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_RewardId);
    read("t2", m_RewardCount);
    read("t4", m_Level);
    m_iDay = ParseDay(read.Text("t3"));
}

SignJewelData::SignJewelData(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_id);
    read("t2", m_iDay);
    read("t3", m_jewel);
}

SignJewelData7::SignJewelData7(const Json::Value& row) {
    const ColumnReader read(row);
    read("t1", m_id);
    read("t2", m_iDay);
    read("t3", m_jewel);
}

}  // namespace nv
