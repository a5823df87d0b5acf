// To whom an activity or an announcement applies.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "engine/io/JsonRecord.h"

namespace nv {

struct LevelLimit {
    int maxLevel = 0;
    int minLevel = 0;
    JSON_FIELDS(maxLevel, minLevel)
};

// A limit's text is a list with commas, except for one type, which names a single value.
inline std::vector<std::string> LimitValues(const std::string& text, int type) {
    constexpr int kSingleValue = 3;
    return type == kSingleValue ? std::vector{text} : Split(text, ',');
}

struct VersionLimit {
    std::string apkVersion;
    int type = 0;
    JSON_FIELDS(apkVersion, type)

    std::vector<std::string> Values() const { return LimitValues(apkVersion, type); }
};

struct ChannelLimit {
    std::string channelIds;
    int type = 0;
    JSON_FIELDS(channelIds, type)

    std::vector<std::string> Values() const { return LimitValues(channelIds, type); }
};

}  // namespace nv
